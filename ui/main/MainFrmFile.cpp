/*
 * Opens, saves and starts calibrations, and keeps the settings with their list of recent files.
 * The commands that would replace the entered data ask OfferToSave first, and a false from it
 * means that nothing may be touched. Saving ends in SaveTo and opening in OpenCalibration; when
 * either succeeds, HoldFile records the path and clears m_unsaved, and WriteJournal then stores
 * the new state. A failed save or open shows a message and leaves m_file and m_unsaved as they
 * were.
 */
#include "ui/main/MainFrm.h"

#include "core/files/FileFaults.h"
#include "core/record/CalibrationFile.h"
#include "core/record/SettingsFile.h"
#include "ui/CalibrationDataDlg.h"
#include "ui/look/ButtonTexts.h"

#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace
{

const wchar_t kOpeningCaption[] = L"Otwieranie wzorcowania";

const wxString kWildcard = wxString(L"Wzorcowanie Gravik (*.") + kCalibrationFileExtension +
                           ")|*." + kCalibrationFileExtension;

// The file's name as the user knows it, without its folder.
wxString NameOf(const wxString& path)
{
    return wxFileName(path).GetFullName();
}

} // namespace

bool MainFrm::OfferToSave(const wxString& caption)
{
    // Data equal to the untouched calibration is nothing to lose, even with m_unsaved set.
    if (!m_unsaved || m_model.Entered() == UntouchedCalibration())
        return true;
    wxMessageDialog question(this,
                             L"Wprowadzone dane wzorcowania nie zostały zapisane. Zapisać je?",
                             caption, wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_QUESTION);
    question.SetYesNoCancelLabels(kSaveButton, L"Nie zapisuj", kCancelButton);
    // Yes passes on the result of Save, so a save that fails or is cancelled stops the caller just
    // as Cancel does, and the data stays in the window.
    switch (question.ShowModal())
    {
    case wxID_YES:
        return Save();
    case wxID_NO:
        return true;
    default:
        return false;
    }
}

bool MainFrm::Save()
{
    return m_file.empty() ? SaveAs() : SaveTo(m_file);
}

bool MainFrm::SaveAs()
{
    const wxString suggested =
        m_file.empty() ? wxString(L"wzorcowanie.") + kCalibrationFileExtension : NameOf(m_file);
    wxFileDialog dialog(this, L"Zapisz wzorcowanie jako", wxFileName(m_file).GetPath(), suggested,
                        kWildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    wxFileName path(dialog.GetPath());
    if (!path.HasExt())
        path.SetExt(kCalibrationFileExtension);
    return SaveTo(path.GetFullPath());
}

bool MainFrm::SaveTo(const wxString& path)
{
    wxString reason;
    if (!SaveCalibrationFile(path, m_model.Entered(), m_changed, reason))
    {
        wxMessageBox(L"Nie można zapisać pliku „" + NameOf(path) + L"”: " + reason + L".",
                     kSavingCaption, wxOK | wxICON_ERROR);
        return false;
    }
    // HoldFile goes first because the journal stores m_file: the other way round it would name the
    // previous file.
    HoldFile(path);
    WriteJournal();
    return true;
}

bool MainFrm::OpenCalibration(const wxString& path)
{
    const CalibrationRead read = OpenCalibrationFile(path);
    if (!read.calibration || !m_model.Replace(*read.calibration))
    {
        // The reader may give no fault when it is the model that refused the data; the message
        // still needs a reason.
        const wxString fault = read.fault.empty() ? wxString(kFileMisshapen) : read.fault;
        wxMessageBox(L"Nie można otworzyć pliku „" + NameOf(path) + L"”: " + fault + L".",
                     kOpeningCaption, wxOK | wxICON_ERROR);
        return false;
    }
    HoldFile(path);
    // The journal stores this as the time of the last change, so it is set before the write.
    m_changed = wxDateTime::Now();
    WriteJournal();
    return true;
}

void MainFrm::HoldFile(const wxString& path)
{
    // An empty path means a calibration with no file yet: the next Save asks for a name, and the
    // recent files stay as they are.
    m_file = path;
    m_unsaved = false;
    ShowTitle();
    if (path.empty())
        return;
    m_recentFiles->AddFileToHistory(path);
    m_settings.AddRecentFile(path);
    // The list of recent files is a convenience: a settings file that cannot be written is tried
    // again with the next file, and costs the user nothing now.
    wxString reason;
    if (!m_settingsPath.empty())
        (void)SaveSettings(m_settingsPath, m_settings, reason);
}

void MainFrm::KeepSettings(const wxString& path)
{
    m_settingsPath = path;
    // Without a settings file nothing is loaded, HoldFile writes no settings, and the balance is
    // not connected from here.
    if (path.empty())
        return;
    const SettingsLoad load = LoadSettings(path, wxDateTime::Now());
    m_settings = load.settings;
    const std::vector<wxString>& recent = m_settings.RecentFiles();
    // AddFileToHistory puts its file on top, so the list is added from its end: a, b, c go in as
    // c, b, a and show as a, b, c.
    for (auto file = recent.rbegin(); file != recent.rend(); ++file)
        m_recentFiles->AddFileToHistory(*file);
    if (!load.notice.empty())
        wxMessageBox(load.notice, L"Ustawienia programu", wxOK | wxICON_INFORMATION);
    ConnectBalanceAtStart();
}

void MainFrm::OpenAtStart(const wxString& path)
{
    if (OfferToSave(kOpeningCaption))
        OpenCalibration(path);
}

void MainFrm::MenuFileNew(wxCommandEvent&)
{
    if (!OfferToSave(L"Nowe wzorcowanie"))
        return;
    (void)m_model.Replace(UntouchedCalibration());
    HoldFile(wxString());
    m_changed = wxDateTime::Now();
    WriteJournal();
    ShowPage(0);
}

void MainFrm::MenuFileOpen(wxCommandEvent&)
{
    if (!OfferToSave(kOpeningCaption))
        return;
    wxFileDialog dialog(this, L"Otwórz wzorcowanie", wxFileName(m_file).GetPath(), wxEmptyString,
                        kWildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK)
        OpenCalibration(dialog.GetPath());
}

void MainFrm::MenuFileRecent(wxCommandEvent& event)
{
    // The path is fetched before the question, because a save made there puts its own file on top
    // of the history and the same index could then mean another file.
    const wxString path = m_recentFiles->GetHistoryFile(event.GetId() - wxID_FILE1);
    if (OfferToSave(kOpeningCaption))
        OpenCalibration(path);
}

void MainFrm::MenuFileSave(wxCommandEvent&)
{
    Save();
}

void MainFrm::MenuFileSaveAs(wxCommandEvent&)
{
    SaveAs();
}

void MainFrm::MenuCalibrationData(wxCommandEvent&)
{
    CalibrationDataDlg dialog(this, m_model.Entered().identification);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const Identification entered = dialog.Entered();
    // OK without an edit leaves the model alone.
    if (entered != m_model.Entered().identification)
        m_model.SetIdentification(entered);
}

void MainFrm::MenuFileQuit(wxCommandEvent&)
{
    Close();
}
