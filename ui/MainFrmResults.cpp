#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

// The value of a field's numeric prefix; malformed input is never reported here.
double FieldValue(const wxTextCtrl* field)
{
    return ReadNumber(field->GetValue()).value;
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

    const double readingUnit = FieldValue(tcScaleReadingUnit);
    const double minLoad = FieldValue(tcScaleMinLoad);
    const double maxLoad = FieldValue(tcScaleMaxLoad);
    calculation->SetScaleParams(readingUnit, minLoad, maxLoad);

    const double currentLoad = FieldValue(tcVerCurrentLoad);
    const double coefficient = FieldValue(tcVerExtCoefficient);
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

    stScaleStdUncertainity->SetLabel(FormatFixed(calculation->scaleStdUncertainity));

    ClearFocusedRows(lstWeight);
    selectedWeight = -1;

    // Exact comparison on purpose: the technician must see any difference between
    // the standards on the pan and the load of the point, however small.
    wxString sum = FormatFixed(calculation->weightNominalMassSum);
    stWeightNominalMassSum->SetForegroundColour(*wxRED);
    if (calculation->weightNominalMassSum > calculation->verCurrentLoad)
        sum += L" (za dużo)";
    else if (calculation->verCurrentLoad > calculation->weightNominalMassSum)
        sum += L" (za mało)";
    else
        stWeightNominalMassSum->SetForegroundColour(wxColour(0, 128, 0));
    stWeightNominalMassSum->SetLabel(sum);

    stWeightErrorSum->SetLabel(FormatFixed(calculation->weightErrorSum));

    ClearFocusedRows(lstMeas);
    selectedMeas = -1;

    stResultCount->SetLabel(FormatInt(calculation->resultCount));
    stResultAverage->SetLabel(FormatFixed(calculation->resultAverage));
    stResultAverStdDev->SetLabel(FormatFixed(calculation->resultAverStdDev));

    tcVerResultError->SetValue(FormatFixed(calculation->verResultError));
    tcVerExtUncertainity->SetValue(FormatFixed(calculation->verExtUncertainity));
}
