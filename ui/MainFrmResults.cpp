/*
 * Carries edits of the scale and load fields into the calculation engine and writes the engine's
 * results back to the window. A text update reads the live fields, hands them to the engine in two
 * groups, redraws the results, then copies the raw texts into m_calibration and stamps the time of
 * the change. Choosing a unit only relabels and stores it: no number is converted. Handlers that
 * change the engine's data call RefreshCalculation afterwards, which also drops the chosen rows of
 * both lists.
 */
#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/LiveField.h"
#include "core/ResultText.h"
#include "ui/CompactTheme.h"
#include "ui/Look.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

// The value a live field hands to the engine; the field says so when it holds no number.
double LiveFieldValue(wxTextCtrl* field)
{
    const LiveValue live = ReadLiveField(field->GetValue());
    // The tooltip doubles as the record of the field's state: if there is one, the field is
    // already marked. Colours and tooltip are touched only when the state changes, not at each
    // keystroke.
    if (live.unreadable != (field->GetToolTip() != nullptr))
    {
        if (live.unreadable)
        {
            // Dark text on the light red, whatever colours the desktop's theme gives fields.
            field->SetBackgroundColour(kUnreadableField);
            field->SetForegroundColour(kInk);
            field->SetToolTip(L"Nieczytelna wartość: wpisz liczbę, np. 0.01 lub 0,01.");
        }
        else
        {
            field->SetBackgroundColour(wxNullColour);
            field->SetForegroundColour(wxNullColour);
            field->UnsetToolTip();
        }
        field->Refresh();
    }
    return live.value;
}

void ClearFocusedRows(wxListCtrl* list)
{
    for (long row = 0; row < list->GetItemCount(); ++row)
        list->SetItemState(row, 0, wxLIST_STATE_FOCUSED);
}

} // namespace

void MainFrm::tcReadingUnitUpdated(wxCommandEvent&)
{
    ReadLiveFields();
    m_calibration.fields = {tcScaleMinLoad->GetValue(), tcScaleMaxLoad->GetValue(),
                            tcScaleReadingUnit->GetValue(), tcVerCurrentLoad->GetValue(),
                            tcVerExtCoefficient->GetValue()};
    // The timer below is started only when it is not running, so further typing does not push it
    // back: it fires one second after the first change of a burst.
    m_changed = wxDateTime::Now();
    if (m_journal && !m_journalTimer.IsRunning())
        m_journalTimer.StartOnce(1000);
}

void MainFrm::ReadLiveFields()
{
    CCalculation* calculation = wxGetApp().m_pCalculation;

    const double readingUnit = LiveFieldValue(tcScaleReadingUnit);
    const double minLoad = LiveFieldValue(tcScaleMinLoad);
    const double maxLoad = LiveFieldValue(tcScaleMaxLoad);
    // The reading unit goes first here, whereas m_calibration.fields begins with the minimum load.
    calculation->SetScaleParams(readingUnit, minLoad, maxLoad);

    const double currentLoad = LiveFieldValue(tcVerCurrentLoad);
    const double coefficient = LiveFieldValue(tcVerExtCoefficient);
    calculation->SetVerParams(currentLoad, coefficient);

    RefreshCalculation();
}

void MainFrm::chUnitSelected(wxCommandEvent&)
{
    ShowUnit();
    m_calibration.unit = chUnit->GetStringSelection();
    m_changed = wxDateTime::Now();
    WriteJournal();
}

void MainFrm::ShowUnit()
{
    wxStaticText* const unitLabels[] = {stMinLoadUnit,        stMaxLoadUnit,
                                        stReadingUnit,        stVerCurrentLoadUnit,
                                        stVerResultErrorUnit, stVerExtUncertainityUnit};
    for (wxStaticText* label : unitLabels)
    {
        label->SetLabel(chUnit->GetStringSelection());
        // Sized in its own font: before the window is first shown, GTK would measure it in the
        // desktop's.
        FitLabel(label);
    }
}

void MainFrm::RefreshCalculation()
{
    const CCalculation* calculation = wxGetApp().m_pCalculation;

    stScaleStdUncertainity->SetLabel(ResultText(calculation->scaleStdUncertainity));

    ClearFocusedRows(lstWeight);
    // A refresh caused by mere typing in a field also ends here, so the next edit needs a row
    // chosen anew.
    selectedWeight = -1;

    const NominalSumMark sum =
        MarkNominalSum(calculation->weightNominalMassSum, calculation->verCurrentLoad);
    stWeightNominalMassSum->SetForegroundColour(sum.matches ? kDarkGreen : kDarkRed);
    stWeightNominalMassSum->SetLabel(sum.text);

    stWeightErrorSum->SetLabel(ResultText(calculation->weightErrorSum));

    ClearFocusedRows(lstMeas);
    selectedMeas = -1;

    stResultCount->SetLabel(FormatInt(calculation->resultCount));
    stResultAverage->SetLabel(ResultText(calculation->resultAverage));
    stResultAverStdDev->SetLabel(ResultText(calculation->resultAverStdDev));

    // SetValue raises a text event: bound to tcReadingUnitUpdated, these two result fields would
    // make the refresh call itself.
    tcVerResultError->SetValue(ResultText(calculation->verResultError));
    tcVerExtUncertainity->SetValue(ResultText(calculation->verExtUncertainity));
}
