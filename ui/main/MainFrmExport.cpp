#include "ui/main/MainFrm.h"

#include "core/calibration/PointRows.h"
#include "core/files/DurableFile.h"
#include "core/report/ClipboardHtml.h"
#include "core/report/ReportDocument.h"
#include "core/report/ReportPath.h"
#include "ui/HtmlClipboardData.h"
#include "ui/ReportFrm.h"

#include <wx/clipbrd.h>
#include <wx/msgdlg.h>

void MainFrm::btReportClick(wxCommandEvent&)
{
    const Calibration& calibration = m_model.Entered();
    // A report of no points would take the place of the last real one.
    if (calibration.points.empty())
    {
        wxMessageBox(L"Tabela punktów wzorcowania jest pusta.", kReportTitle,
                     wxOK | wxICON_INFORMATION);
        return;
    }
    const wxString path = ReportPathFor(CalibrationFile());
    wxString reason; // the message names the file, which is all the user can act on
    if (!ReplaceFileAtomically(path, BuildReportDocument(calibration), FileReaders::AsAnyNewFile,
                               reason))
    {
        wxMessageBox(ReportNotWritten(path), ReportFrm::kTitle, wxOK | wxICON_ERROR);
        return;
    }

    ReportFrm* report = new ReportFrm(this, 1, ReportFrm::kTitle, wxDefaultPosition, wxDefaultSize,
                                      wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                          wxCLOSE_BOX | wxRESIZE_BORDER);
    report->reportFileName = path;
    report->InitDialog();
    report->Show(true);
}

void MainFrm::btVerCopyToClipboardClick(wxCommandEvent&)
{
    if (!wxTheClipboard->Open())
        return;
    // One item in two forms: editors take the text, spreadsheets the table with its numbers.
    const PointRows rows = RowsOf(m_model.Entered().points);
    auto* data = new wxDataObjectComposite;
    data->Add(new wxTextDataObject(ClipboardText(rows)), true);
    data->Add(new HtmlClipboardData(ClipboardHtml(rows)));
    const bool copied = wxTheClipboard->SetData(data);
    wxTheClipboard->Close();

    const wxString caption = "Kopiowanie do schowka";
    if (copied)
        wxMessageBox(L"Dane z tabeli zostały pomyślnie skopiowane do pamięci.", caption,
                     wxOK | wxICON_INFORMATION);
    else
        wxMessageBox(L"Nie udało się skopiować danych do schowka.", caption, wxOK | wxICON_ERROR);
}
