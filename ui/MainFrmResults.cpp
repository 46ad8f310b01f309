#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "ui/Colours.h"
#include "ui/ResultText.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <limits>

namespace
{

// The value a live field hands to the engine. An empty field counts as 0 while the user is
// still typing; any other text that is no number counts as NaN, so that every result built on
// it is no number either and shows empty, and the field says why.
double LiveFieldValue(wxTextCtrl* field)
{
    const wxString text = field->GetValue();
    const ParsedNumber number = ReadNumber(text);
    const bool unreadable = !text.empty() && !number.ok;
    if (unreadable != (field->GetToolTip() != nullptr))
    {
        if (unreadable)
        {
            // Dark text on the light red, whatever colours the desktop's theme gives fields.
            field->SetBackgroundColour(kUnreadableField);
            field->SetForegroundColour(*wxBLACK);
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
    if (text.empty())
        return 0.0;
    return unreadable ? std::numeric_limits<double>::quiet_NaN() : number.value;
}

void ClearFocusedRows(wxListCtrl* list)
{
    for (long row = 0; row < list->GetItemCount(); ++row)
        list->SetItemState(row, 0, wxLIST_STATE_FOCUSED);
}

} // namespace

void MainFrm::tcReadingUnitUpdated(wxCommandEvent&)
{
    CCalculation* calculation = wxGetApp().m_pCalculation;

    const double readingUnit = LiveFieldValue(tcScaleReadingUnit);
    const double minLoad = LiveFieldValue(tcScaleMinLoad);
    const double maxLoad = LiveFieldValue(tcScaleMaxLoad);
    calculation->SetScaleParams(readingUnit, minLoad, maxLoad);

    const double currentLoad = LiveFieldValue(tcVerCurrentLoad);
    const double coefficient = LiveFieldValue(tcVerExtCoefficient);
    calculation->SetVerParams(currentLoad, coefficient);

    RefreshCalculation();
}

void MainFrm::chUnitSelected(wxCommandEvent&)
{
    wxStaticText* const unitLabels[] = {stMinLoadUnit,        stMaxLoadUnit,
                                        stReadingUnit,        stVerCurrentLoadUnit,
                                        stVerResultErrorUnit, stVerExtUncertainityUnit};
    for (wxStaticText* label : unitLabels)
        label->SetLabel(chUnit->GetStringSelection());
}

void MainFrm::RefreshCalculation()
{
    const CCalculation* calculation = wxGetApp().m_pCalculation;

    stScaleStdUncertainity->SetLabel(ResultText(calculation->scaleStdUncertainity));

    ClearFocusedRows(lstWeight);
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

    tcVerResultError->SetValue(ResultText(calculation->verResultError));
    tcVerExtUncertainity->SetValue(ResultText(calculation->verExtUncertainity));
}
