/*
 * Keeps m_library in step with the library file and fills the current point with standards chosen
 * from it. ReadStandardsLibrary does nothing until KeepStandardsLibrary has been given a path; the
 * library window and the automatic choice both read the file again before they use m_library. A
 * chosen set goes to the model in a single ReplaceStandards call, and a refusal is shown to the
 * user.
 */
#include "ui/main/MainFrm.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/calibration/PointCheck.h"
#include "core/library/LibraryPick.h"
#include "core/library/LoadMakeUp.h"
#include "ui/ShowRefusal.h"
#include "ui/StandardsLibraryDlg.h"

#include <wx/msgdlg.h>
#include <wx/windowptr.h>

#include <vector>

void MainFrm::KeepStandardsLibrary(const wxString& path)
{
    m_libraryPath = path;
    ReadStandardsLibrary();
}

void MainFrm::ReadStandardsLibrary()
{
    if (m_libraryPath.empty())
        return;
    const StandardsLibraryLoad load = LoadStandardsLibrary(m_libraryPath, wxDateTime::Now());
    m_library = load.library;
    // The assignment above replaces m_library whole, so the changes held in m_libraryUnwritten are
    // put on it afterwards.
    MakeChanges(m_libraryUnwritten, m_library);
    if (!load.notice.empty())
        wxMessageBox(load.notice, StandardsLibraryDlg::kCaption, wxOK | wxICON_INFORMATION);
}

void MainFrm::MenuStandardsLibrary(wxCommandEvent&)
{
    ReadStandardsLibrary();
    const wxWindowPtr<StandardsLibraryDlg> dialog(
        new StandardsLibraryDlg(this, m_library, m_libraryUnwritten, m_libraryPath));
    dialog->ShowModal();
}

void MainFrm::btMakeUpLoadClick(wxCommandEvent&)
{
    const wxString caption = L"Dobieranie wzorców";
    const Calibration& entered = m_model.Entered();
    const ParsedNumber load = ReadNumber(entered.fields.currentLoad);
    // Zero and negative loads get the same message as text that is no number. Written as a negated
    // comparison, the test refuses a NaN too.
    if (!load.ok || !(load.value > 0.0))
    {
        wxMessageBox(kCurrentLoadUnclear, caption, wxICON_INFORMATION);
        return;
    }
    ReadStandardsLibrary();
    // The pieces are indexes into m_library.Standards() as just read, so the library must not be
    // read again before the loop below has used them.
    const std::vector<std::size_t> pieces =
        MakeUpLoad(m_library.Standards(), entered.fields.currentLoad, entered.unit);
    if (pieces.empty())
    {
        wxMessageBox(L"Żaden zestaw z biblioteki nie składa się na obciążenie " +
                         FormatFixed(m_model.Engine().verCurrentLoad) + " " + entered.unit + ".",
                     caption, wxICON_INFORMATION);
        return;
    }
    if (!entered.standards.empty() &&
        wxMessageBox(L"Czy zastąpić wzorce aktualnego punktu wzorcami dobranymi z biblioteki?",
                     caption, wxYES_NO | wxICON_QUESTION) != wxYES)
        return;

    std::vector<WeightFields> pan;
    for (std::size_t index : pieces)
        if (const std::optional<WeightFields> picked =
                Picked(m_library.Standards()[index], entered.unit))
            pan.push_back(*picked);
    if (auto refusal = m_model.ReplaceStandards(pan))
        ShowRefusal(*refusal);
}
