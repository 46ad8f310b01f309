/*
 * Carries the typed fields and the unit to the model, and shows the engine's results on the pages.
 * An edit goes out through SetFields, and a change of fields comes back through CalibrationChanged
 * to MarkFields and RefreshCalculation. RefreshCalculation only formats values taken from the
 * engine, but it also drops the selection in the lists of standards and readings;
 * CalibrationChanged updates those lists before calling it.
 */
#include "ui/main/MainFrm.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/calibration/LoadLimits.h"
#include "core/calibration/ResultText.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/Look.h"
#include "ui/look/UnreadableMark.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>

namespace
{

// Only the focused row holds the state: asking each of ten thousand rows would take long.
void ClearFocusedRows(wxListCtrl* list)
{
    // Each search resumes after the row just cleared and ends at -1, which an empty list gives at
    // once.
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED))
        list->SetItemState(row, 0, wxLIST_STATE_FOCUSED);
}

} // namespace

void MainFrm::tcReadingUnitUpdated(wxCommandEvent&)
{
    // All five texts go over together, whichever was edited. The braces fill the fields by
    // position, and since all are strings, two swapped ones would still compile.
    m_model.SetFields({tcScaleMinLoad->GetValue(), tcScaleMaxLoad->GetValue(),
                       tcScaleReadingUnit->GetValue(), tcVerCurrentLoad->GetValue(),
                       tcVerExtCoefficient->GetValue()});
}

void MainFrm::MarkFields()
{
    const PointFields& fields = m_model.Entered().fields;
    // The limits are judged as a pair, so one result marks both fields; the other three are marked
    // one by one.
    const std::optional<wxString> limits = LoadLimitsDoubt(fields.minLoad, fields.maxLoad);
    MarkUnreadable(tcScaleMinLoad, limits);
    MarkUnreadable(tcScaleMaxLoad, limits);
    for (wxTextCtrl* field : {tcScaleReadingUnit, tcVerCurrentLoad, tcVerExtCoefficient})
        MarkUnreadable(field);
}

void MainFrm::ShowScaleStatus(const wxString& status)
{
    // Sized in its own font: before the window is first shown, GTK would measure it in the
    // desktop's.
    ShowStatusLine(stScaleStatus, status);
}

void MainFrm::chUnitSelected(wxCommandEvent&)
{
    m_model.SetUnit(chUnit->GetStringSelection());
}

// The text comes from chUnit, not from the model, so the choice must be set first, as
// CalibrationChanged does for Part::Everything.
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
    const CCalculation* calculation = &m_model.Engine();

    stScaleStdUncertainity->SetLabel(ResultText(calculation->scaleStdUncertainity));

    // The focus state goes together with the index: a row left focused would send no focus event
    // when clicked again, and selectedWeight would stay at -1. The same holds for the readings
    // below.
    ClearFocusedRows(lstWeight);
    selectedWeight = -1;

    // One call gives both the text and the verdict, so the figure and its colour rest on the same
    // comparison.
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

    // SetValue, unlike ChangeValue, raises a text event, so a handler bound to these two fields
    // must not change the model, which would lead back here.
    tcVerResultError->SetValue(ResultText(calculation->verResultError));
    tcVerExtUncertainity->SetValue(ResultText(calculation->verExtUncertainity));
}
