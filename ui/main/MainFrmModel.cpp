#include "ui/main/MainFrm.h"

#include "ui/BudgetDlg.h"
#include "ui/ScaleTestDlg.h"

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void MainFrm::CalibrationChanged(const CalibrationChange& change)
{
    for (ScaleTestDlg* test : TestWindows())
        if (test)
            test->Follow(change);
    if (m_budget)
        m_budget->Follow(change);
    using Part = CalibrationChange::Part;
    switch (change.part)
    {
    case Part::Identification:
        KeepChange();
        return;
    case Part::Unit:
        ShowUnit();
        // The numbers typed stay as typed, in whatever unit they were meant: said on the page,
        // not in a box, since the change may well be meant. It stays until another calibration
        // is put in place.
        if (m_model.Entered().HoldsData())
            ShowScaleStatus(L"Zmiana jednostki nie przelicza wprowadzonych wartości.");
        KeepChange();
        return;
    case Part::Fields:
        MarkFields();
        RefreshCalculation();
        // Typing reaches the journal within a second, not at every keystroke.
        m_changed = wxDateTime::Now();
        MarkUnsaved();
        if (m_journal && !m_journalTimer.IsRunning())
            m_journalTimer.StartOnce(1000);
        return;
    case Part::Standards:
        ShowStandards(change);
        RefreshCalculation();
        KeepChange();
        return;
    case Part::Readings:
        ShowReadings(change);
        RefreshCalculation();
        KeepChange();
        return;
    case Part::Points:
        ShowPoints(change);
        KeepChange();
        return;
    // The windows of the tests and the results have shown these above.
    case Part::RepeatabilityLoad:
    case Part::RepeatabilityReadings:
    case Part::EccentricityLoad:
    case Part::EccentricityReadings:
    case Part::Components:
    case Part::Range:
        KeepChange();
        return;
    case Part::NewPoint:
        m_agreedExpired.clear();
        ShowFields();
        ShowStandards(change);
        ShowReadings(change);
        RefreshCalculation();
        KeepChange();
        return;
    case Part::Everything:
        m_agreedExpired.clear();
        ShowScaleStatus(wxEmptyString);
        chUnit->SetStringSelection(m_model.Entered().unit);
        ShowUnit();
        ShowFields();
        ShowStandards(change);
        ShowReadings(change);
        ShowPoints(change);
        // Whoever put the calibration in place says whether it is saved.
        RefreshCalculation();
        return;
    }
}

void MainFrm::ShowFields()
{
    const PointFields& fields = m_model.Entered().fields;
    // ChangeValue: the model has the texts already, and a text event would hand them back.
    tcScaleMinLoad->ChangeValue(fields.minLoad);
    tcScaleMaxLoad->ChangeValue(fields.maxLoad);
    tcScaleReadingUnit->ChangeValue(fields.readingUnit);
    tcVerCurrentLoad->ChangeValue(fields.currentLoad);
    tcVerExtCoefficient->ChangeValue(fields.coefficient);
    MarkFields();
}
