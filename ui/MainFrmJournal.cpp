/*
 * Keeps the calibration in progress in a journal file and offers a leftover one back. KeepJournal
 * opens the journal and settles the leftover, CalibrationChanged and the timer lead to
 * WriteJournal, and EndJournal closes it. They share m_calibration, the data as typed, which is
 * what gets written; Restore fills the engine and the controls from such a copy.
 */
#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/JournalFile.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

void MainFrm::KeepJournal(const wxString& folder)
{
    m_journal = std::make_unique<JournalFile>(folder);
    if (!m_journal->HasLeftover())
        return;

    const wxString caption = L"Przywracanie wzorcowania";
    const JournalRead read = m_journal->ReadLeftover();
    if (!read.calibration)
    {
        // The journal object stays in place after an unreadable leftover, so later changes are
        // still written.
        const wxString kept = m_journal->KeepLeftoverAside(read.changed);
        wxMessageBox(L"Nie można odczytać zapisanego wzorcowania: " + read.fault +
                         L". Plik zachowano jako " + kept + L".",
                     caption, wxOK | wxICON_INFORMATION);
        return;
    }
    const Calibration& left = *read.calibration;
    // A window closed by a crash before anything was typed has nothing to offer.
    if (left == UntouchedCalibration())
    {
        m_journal->TakeOverLeftover();
        m_journal->Remove();
        return;
    }
    const wxString question = L"Poprzednie wzorcowanie nie zostało zakończone (punkty: " +
                              FormatInt(left.points.size()) + L", wzorce: " +
                              FormatInt(left.standards.size()) + L", pomiary: " +
                              FormatInt(left.readings.size()) + L"). Przywrócić wprowadzone dane?";
    if (wxMessageBox(question, caption, wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION) != wxYES)
    {
        // A refusal sets the old data aside instead of discarding it.
        m_journal->KeepLeftoverAside(read.changed);
        return;
    }
    m_journal->TakeOverLeftover();
    Restore(left);
    // The restored data keeps the time of its own last change, not the time of the restoring.
    m_changed = read.changed;
}

void MainFrm::Restore(const Calibration& calibration)
{
    m_calibration = calibration;
    // Selecting from code sends no choice event, so ShowUnit has to be called by hand.
    chUnit->SetStringSelection(calibration.unit);
    ShowUnit();

    // The fields as typed, an unreadable one included: reading them marks it as it was marked.
    const std::pair<wxTextCtrl*, const wxString&> fields[] = {
        {tcScaleMinLoad, calibration.fields.minLoad},
        {tcScaleMaxLoad, calibration.fields.maxLoad},
        {tcScaleReadingUnit, calibration.fields.readingUnit},
        {tcVerCurrentLoad, calibration.fields.currentLoad},
        {tcVerExtCoefficient, calibration.fields.coefficient},
    };
    // ChangeValue, unlike SetValue, sends no text event, so no handler runs while the form is half
    // filled.
    for (const auto& [field, text] : fields)
        field->ChangeValue(text);

    // Straight into the engine's lists and computed once: a mutator per entry would compute
    // everything again for each one.
    CCalculation* calculation = wxGetApp().m_pCalculation;
    calculation->Initialize();
    lstWeight->DeleteAllItems();
    for (const WeightFields& typed : calibration.standards)
    {
        const StandardValues standard = CheckStandard(typed).values;
        // The last value is the uncertainty divided by its coefficient: 0.2 with a coefficient of
        // 2 gives 0.1.
        calculation->weights.push_back(SWeight{standard.nominalMass, standard.error,
                                               standard.coefficient, standard.uncertainty,
                                               standard.uncertainty / standard.coefficient});
        ShowStandard(wxNOT_FOUND, standard);
    }
    lstMeas->DeleteAllItems();
    for (const wxString& reading : calibration.readings)
    {
        calculation->results.push_back(ReadNumber(reading).value);
        ShowReading(wxNOT_FOUND, reading);
    }
    lstVerifPoints->DeleteAllItems();
    for (const PointRow& point : calibration.points)
        ShowPoint(point);
    // Comes after the fields and the engine's lists are filled, so that it meets no half-restored
    // state.
    ReadLiveFields();
    m_unreported = calibration.HoldsData();
}

// The caller updates m_calibration first, since the write takes its data from there.
void MainFrm::CalibrationChanged()
{
    m_unreported = true;
    m_changed = wxDateTime::Now();
    WriteJournal();
}

void MainFrm::WriteJournal()
{
    // A pending tick is dropped, as this write already carries the current data.
    m_journalTimer.Stop();
    if (!m_journal)
        return;
    wxString reason;
    // The write is tried before the flag is looked at: the flag silences repeated messages, not
    // the attempts.
    if (m_journal->Write(m_calibration, m_changed, reason) || m_journalTroubleTold)
        return;
    m_journalTroubleTold = true;
    wxMessageBox(L"Nie można zapisać wzorcowania w folderze " + m_journal->Folder() + L": " +
                     reason +
                     L". Program działa dalej, a zapis zostanie ponowiony przy następnej zmianie.",
                 L"Zapisywanie wzorcowania", wxOK | wxICON_WARNING);
}

void MainFrm::EndJournal(bool keep)
{
    if (!m_journal)
        return;
    // The session is ending: there is no one left to tell of a failed write.
    wxString reason;
    if (keep)
        (void)m_journal->Write(m_calibration, m_changed, reason);
    else
        m_journal->Remove();
    m_journalTimer.Stop();
    // With the pointer empty, a later WriteJournal returns at its first check.
    m_journal.reset();
}

void MainFrm::journalTimerTick(wxTimerEvent&)
{
    WriteJournal();
}
