#include "ui/main/MainFrm.h"

#include "calc/Numbers.h"
#include "core/record/CalibrationFile.h"
#include "core/record/JournalFile.h"

#include <wx/msgdlg.h>

namespace
{

// Whether the calibration file at `path` holds exactly `calibration`.
bool IsHeldByItsFile(const Calibration& calibration, const wxString& path)
{
    if (path.empty())
        return false;
    const CalibrationRead saved = OpenCalibrationFile(path);
    return saved.calibration && *saved.calibration == calibration;
}

} // namespace

void MainFrm::KeepJournal(const wxString& folder)
{
    m_journal = std::make_unique<JournalFile>(folder);
    if (!m_journal->HasLeftover())
        return;

    const wxString caption = L"Przywracanie wzorcowania";
    const JournalRead read = m_journal->ReadLeftover();
    if (!read.calibration)
    {
        const wxString kept = m_journal->KeepLeftoverAside(read.changed);
        wxMessageBox(L"Nie można odczytać zapisanego wzorcowania: " + read.fault +
                         L". Plik zachowano jako " + kept + L".",
                     caption, wxOK | wxICON_INFORMATION);
        return;
    }
    const Calibration& left = *read.calibration;
    // A window closed by a crash before anything was typed has nothing to offer, nor has one
    // ended (at a log-out, say) with nothing changed since its file was opened or saved.
    if (left == UntouchedCalibration() || IsHeldByItsFile(left, read.file))
    {
        m_journal->TakeOverLeftover();
        m_journal->Remove();
        return;
    }
    const wxString question =
        L"Poprzednie wzorcowanie (ostatnia zmiana " + read.changed.Format("%Y-%m-%d %H:%M") +
        L") nie zostało zakończone (punkty: " + FormatInt(left.points.size()) + L", wzorce: " +
        FormatInt(left.standards.size()) + L", pomiary: " + FormatInt(left.readings.size()) +
        L"). Przywrócić wprowadzone dane?";
    if (wxMessageBox(question, caption, wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION) != wxYES)
    {
        const wxString kept = m_journal->KeepLeftoverAside(read.changed);
        wxMessageBox(L"Poprzednie wzorcowanie zachowano w pliku " + kept + L".", caption,
                     wxOK | wxICON_INFORMATION);
        return;
    }
    // The journal's reader accepts only what the model takes: this puts it all in place.
    if (!m_model.Replace(left))
    {
        m_journal->KeepLeftoverAside(read.changed);
        return;
    }
    m_journal->TakeOverLeftover();
    m_changed = read.changed;
    // Whether the calibration is still as in its file, nobody can tell: it is offered for saving.
    m_file = read.file;
    m_unsaved = true;
    ShowTitle();
}

void MainFrm::KeepChange()
{
    m_changed = wxDateTime::Now();
    MarkUnsaved();
    WriteJournal();
}

void MainFrm::MarkUnsaved()
{
    if (m_unsaved)
        return;
    m_unsaved = true;
    ShowTitle();
}

void MainFrm::WriteJournal()
{
    m_journalTimer.Stop();
    if (!m_journal)
        return;
    wxString reason;
    if (m_journal->Write(m_model.Entered(), m_changed, m_file, reason) || m_journalTroubleTold)
        return;
    m_journalTroubleTold = true;
    wxMessageBox(L"Nie można zapisać wzorcowania w folderze " + m_journal->Folder() + L": " +
                     reason +
                     L". Program działa dalej, a zapis zostanie ponowiony przy następnej zmianie.",
                 kSavingCaption, wxOK | wxICON_WARNING);
}

void MainFrm::EndJournal(bool keep)
{
    if (!m_journal)
        return;
    // The session is ending: there is no one left to tell of a failed write.
    wxString reason;
    if (keep)
        (void)m_journal->Write(m_model.Entered(), m_changed, m_file, reason);
    else
        m_journal->Remove();
    m_journalTimer.Stop();
    m_journal.reset();
}

void MainFrm::journalTimerTick(wxTimerEvent&)
{
    WriteJournal();
}
