#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "calc/Weight.h"
#include "ui/Accessibility.h"
#include "ui/WeightDlg.h"

#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{

// Destroys a dialog when the handler that showed it returns, on every path.
struct DialogDestroyer
{
    void operator()(wxDialog* dialog) const { dialog->Destroy(); }
};

} // namespace

void MainFrm::btNewWeightClick(wxCommandEvent& event)
{
    // A limit that is no number is as missing as an empty one: the dialog's range checks
    // would otherwise pass any standard.
    if (!ReadNumber(tcScaleMinLoad->GetValue()).ok)
    {
        wxMessageBox(L"Nie określono minimalnego obciążenia wagi.", L"Brak wartości",
                     wxOK | wxCENTRE);
        return;
    }
    if (!ReadNumber(tcScaleMaxLoad->GetValue()).ok)
    {
        wxMessageBox(L"Nie określono maksymalnego obciążenia wagi.", L"Brak wartości",
                     wxOK | wxCENTRE);
        return;
    }

    std::unique_ptr<WeightDlg, DialogDestroyer> dialog(new WeightDlg(
        this, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT));

    CWeight* weight = wxGetApp().m_pWeight;
    const bool editing = event.GetEventObject() == btEditWeight;
    if (editing)
    {
        if (selectedWeight < 0)
        {
            wxMessageBox("Nie wybrano wzorca do edycji", "Edycja wzorca", wxICON_INFORMATION);
            return;
        }
        // The dialog starts from the row as shown, so an unchanged edit stores the
        // displayed six decimals.
        weight->SetParams(ReadNumber(lstWeight->GetItemText(selectedWeight, 0)).value,
                          ReadNumber(lstWeight->GetItemText(selectedWeight, 1)).value,
                          ReadNumber(lstWeight->GetItemText(selectedWeight, 2)).value,
                          ReadNumber(lstWeight->GetItemText(selectedWeight, 3)).value);
    }
    else
    {
        weight->SetParams(0, 0, 0, 2);
    }

    if (dialog->ShowModal() == wxID_CANCEL)
        return;

    const double nominalMass = weight->nominalMass;
    const double error = weight->error;
    const double uncertainty = weight->extUncertainity;
    const double coefficient = weight->extCoefficient;

    long row = selectedWeight;
    if (editing)
        lstWeight->SetItem(row, 0, FormatFixed(nominalMass));
    else
        row = lstWeight->InsertItem(lstWeight->GetItemCount(), FormatFixed(nominalMass));
    lstWeight->SetItem(row, 1, FormatFixed(error));
    lstWeight->SetItem(row, 3, FormatFixed(coefficient));
    lstWeight->SetItem(row, 2, FormatFixed(uncertainty));

    CCalculation* calculation = wxGetApp().m_pCalculation;
    if (editing)
        calculation->EditWeight(row, nominalMass, error, coefficient, uncertainty);
    else
        calculation->AddWeight(nominalMass, error, coefficient, uncertainty);

    lstWeight->SetItem(row, 4, FormatFixed(uncertainty / coefficient));
    RefreshCalculation();
}

void MainFrm::btDeleteWeightClick(wxCommandEvent&)
{
    if (selectedWeight < 0)
    {
        wxMessageBox(L"Nie wybrano wzorca do usunięcia.", L"Usuwanie wzorca", wxICON_INFORMATION);
        return;
    }
    if (wxMessageBox(L"Czy na pewno chcesz usunąć wzorzec z listy?", L"Usuwanie wzorca",
                     wxYES_NO | wxICON_QUESTION) != wxYES)
        return;

    wxGetApp().m_pCalculation->DeleteWeight(selectedWeight);
    lstWeight->DeleteItem(selectedWeight);
    RefreshCalculation();
}

void MainFrm::lstWeightItemFocused(wxListEvent& event)
{
    selectedWeight = event.GetIndex();
    DescribeFocusedRow(lstWeight, event.GetIndex());
}
