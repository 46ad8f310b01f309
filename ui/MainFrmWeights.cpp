/*
 * Adds, edits and deletes standards, keeping three lists in step by a common row index: the rows
 * of lstWeight, the engine's weights and m_calibration.standards. Adding and editing share one
 * handler; the values are put into the shared CWeight object before the dialog opens and read back
 * from it afterwards. Each completed change ends with RefreshCalculation and CalibrationChanged.
 * The focused row, remembered in selectedWeight, is the one to be edited or deleted.
 */
#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "core/Refusal.h"
#include "core/WeightRows.h"
#include "ui/Accessibility.h"
#include "ui/ShowRefusal.h"
#include "ui/WeightDlg.h"

#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/windowptr.h>

namespace
{

// The reverse of ShowStandard: an edit starts from the texts the table shows, column by column.
WeightRowCells ShownCells(const wxListCtrl* table, long row)
{
    WeightRowCells cells;
    for (int column = 0; column < int(cells.size()); ++column)
        cells[column] = table->GetItemText(row, column);
    return cells;
}

} // namespace

void MainFrm::btNewWeightClick(wxCommandEvent& event)
{
    // A limit that is no number is as missing as an empty one: the dialog's range checks
    // would otherwise pass any standard.
    if (auto refusal = CheckLoadLimits(LoadLimit(tcScaleMinLoad->GetValue()),
                                       LoadLimit(tcScaleMaxLoad->GetValue())))
    {
        ShowRefusal(*refusal);
        return;
    }

    // An event from any other source than btEditWeight adds a standard.
    const bool editing = event.GetEventObject() == btEditWeight;
    if (editing && selectedWeight < 0)
    {
        wxMessageBox("Nie wybrano wzorca do edycji", "Edycja wzorca", wxICON_INFORMATION);
        return;
    }
    CWeight& weight = *wxGetApp().m_pWeight;
    SetStandard(weight,
                editing ? StandardOfRow(ShownCells(lstWeight, selectedWeight)) : StandardValues());

    const wxWindowPtr<WeightDlg> dialog(new WeightDlg(
        this, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT));
    // After a cancel the table, the engine and m_calibration are as before; only the shared
    // CWeight object has been overwritten.
    if (dialog->ShowModal() == wxID_CANCEL)
        return;

    const StandardValues standard = StandardOf(weight);
    // wxNOT_FOUND asks for a new row; the index that comes back is the one the engine and
    // m_calibration.standards use for an edit.
    const long row = ShowStandard(editing ? selectedWeight : wxNOT_FOUND, standard);

    CCalculation* calculation = wxGetApp().m_pCalculation;
    if (editing)
    {
        calculation->EditWeight(row, standard.nominalMass, standard.error, standard.coefficient,
                                standard.uncertainty);
        m_calibration.standards[row] = dialog->Fields();
    }
    else
    {
        calculation->AddWeight(standard.nominalMass, standard.error, standard.coefficient,
                               standard.uncertainty);
        m_calibration.standards.push_back(dialog->Fields());
    }
    RefreshCalculation();
    CalibrationChanged();
}

long MainFrm::ShowStandard(long row, const StandardValues& standard)
{
    // The new row goes to the end: with three rows the count is 3, which is also the index of the
    // fourth.
    if (row == wxNOT_FOUND)
        row = lstWeight->InsertItem(lstWeight->GetItemCount(), wxEmptyString);
    const WeightRowCells cells = WeightRow(standard);
    for (int column = 0; column < int(cells.size()); ++column)
        lstWeight->SetItem(row, column, cells[column]);
    return row;
}

void MainFrm::btDeleteWeightClick(wxCommandEvent&)
{
    if (!ConfirmDeletion(selectedWeight, L"Usuwanie wzorca", L"Nie wybrano wzorca do usunięcia.",
                         L"Czy na pewno chcesz usunąć wzorzec z listy?"))
        return;

    wxGetApp().m_pCalculation->DeleteWeight(selectedWeight);
    std::vector<WeightFields>& standards = m_calibration.standards;
    if (std::size_t(selectedWeight) < standards.size())
        standards.erase(standards.begin() + selectedWeight);
    lstWeight->DeleteItem(selectedWeight);
    // Must follow the three removals: it sets selectedWeight to -1, and they need the index.
    RefreshCalculation();
    CalibrationChanged();
}

void MainFrm::lstWeightItemFocused(wxListEvent& event)
{
    selectedWeight = event.GetIndex();
    DescribeFocusedRow(lstWeight, event.GetIndex());
}
