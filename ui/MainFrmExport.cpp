/*
 * Exports the table of points as an HTML report or as clipboard text. Both handlers read the rows
 * back from the list control through one helper, so they export what the table holds at the click.
 * The report goes to disk before its window opens.
 */
#include "ui/MainFrm.h"

#include "core/PointRows.h"
#include "core/ReportDocument.h"
#include "ui/ReportFrm.h"

#include <wx/clipbrd.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

namespace
{

// The table of points as it stands on screen: its rows are the only record of them.
PointRows StoredPoints(const wxListCtrl* table)
{
    PointRows rows;
    for (long row = 0; row < table->GetItemCount(); ++row)
        rows.push_back(
            {table->GetItemText(row, 0), table->GetItemText(row, 1), table->GetItemText(row, 2)});
    return rows;
}

} // namespace

void MainFrm::btReportClick(wxCommandEvent&)
{
    std::string document;
    // The file is written only if the document could be built; either failure gives the same
    // message and opens no window.
    if (!BuildReportDocument(StoredPoints(lstVerifPoints), document) ||
        !WriteReportFile("raport.htm", document))
    {
        wxMessageBox(L"Nie można zapisać raportu do pliku raport.htm.", "Raport",
                     wxOK | wxICON_ERROR);
        return;
    }

    ReportFrm* report = new ReportFrm(this, 1, "Raport", wxDefaultPosition, wxDefaultSize,
                                      wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                          wxCLOSE_BOX | wxRESIZE_BORDER);
    report->InitDialog();
    report->Show(true);
}

void MainFrm::btVerCopyToClipboardClick(wxCommandEvent&)
{
    if (!wxTheClipboard->Open())
        return;
    // The clipboard takes ownership of the data object, so nothing is deleted here. The result is
    // held because Close must follow success and failure alike.
    const bool copied =
        wxTheClipboard->SetData(new wxTextDataObject(ClipboardText(StoredPoints(lstVerifPoints))));
    wxTheClipboard->Close();

    if (copied)
        wxMessageBox(L"Dane z tabeli zostały pomyślnie skopiowane do pamięci.",
                     "Kopiowanie do schowka", wxOK | wxICON_INFORMATION);
    else
        wxMessageBox(L"Nie udało się skopiować danych do schowka.", "Kopiowanie do schowka",
                     wxOK | wxICON_ERROR);
}
