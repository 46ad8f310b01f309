#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "core/PointCheck.h"
#include "core/PointPlausibility.h"
#include "core/PointRows.h"
#include "ui/Accessibility.h"
#include "ui/ShowRefusal.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <optional>
#include <vector>

namespace
{

// The table's last row, if any.
std::optional<PointRow> LastStoredPoint(const PointRows& points)
{
    if (points.empty())
        return std::nullopt;
    return points.back();
}

} // namespace

void MainFrm::btVerAddPointClick(wxCommandEvent&)
{
    const CCalculation* calculation = wxGetApp().m_pCalculation;
    if (auto refusal = CheckPoint(m_calibration.fields, *calculation))
    {
        ShowRefusal(*refusal);
        return;
    }

    // The unit chosen at this moment is stored with the numbers.
    const wxString unit = chUnit->GetStringSelection();
    const PointRow point = PointRowOf(*calculation, unit);
    const std::vector<wxString> doubts =
        PointDoubts({calculation->verCurrentLoad, calculation->weightNominalMassSum,
                     calculation->resultCount, point, LastStoredPoint(m_calibration.points), unit});
    if (!doubts.empty() &&
        wxMessageBox(StoreDespiteDoubtsQuestion(doubts), "Dodawanie punktu wzorcowania",
                     wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) != wxYES)
        return;

    m_calibration.points.push_back(point);
    ShowPoint(point);
    CalibrationChanged();
}

void MainFrm::ShowPoint(const PointRow& point)
{
    const long row = lstVerifPoints->InsertItem(lstVerifPoints->GetItemCount(), point.load);
    lstVerifPoints->SetItem(row, 1, point.error);
    lstVerifPoints->SetItem(row, 2, point.uncertainty);
}

void MainFrm::btVerDeletePointClick(wxCommandEvent&)
{
    if (!ConfirmDeletion(selectedVerifPoint, "Usuwanie punktu wzorcowania",
                         L"Nie wybrano punktu do usunięcia.",
                         L"Czy na pewno chcesz usunąć punkt wzorcowania z listy?"))
        return;

    // The remembered row stays: until another row takes the focus, the next deletion
    // offers the row that moved into its place.
    PointRows& points = m_calibration.points;
    if (std::size_t(selectedVerifPoint) < points.size())
    {
        points.erase(points.begin() + selectedVerifPoint);
        lstVerifPoints->DeleteItem(selectedVerifPoint);
        CalibrationChanged();
    }
}

void MainFrm::lstVerifPointsItemFocused(wxListEvent& event)
{
    selectedVerifPoint = event.GetIndex();
    DescribeFocusedRow(lstVerifPoints, event.GetIndex());
}

void MainFrm::btNewPointClick(wxCommandEvent&)
{
    if (wxMessageBox(L"Czy na pewno chcesz przejść do następnego punktu wzorcowania?",
                     "Nowy punkt wzorcowania", wxYES_NO | wxICON_QUESTION) != wxYES)
        return;

    wxGetApp().m_pCalculation->Initialize();
    m_calibration.readings.clear();
    m_calibration.standards.clear();
    lstMeas->DeleteAllItems();
    lstWeight->DeleteAllItems();

    // SetValue, not ChangeValue: each assignment hands the fields to the engine again.
    tcVerCurrentLoad->SetValue(wxEmptyString);
    tcVerExtCoefficient->SetValue(kFirstCoefficient);
    RefreshCalculation();
    // What the cleared point held is given up by choice: nothing more for a close to lose.
    m_changed = wxDateTime::Now();
    WriteJournal();
    nbWizard->ChangeSelection(0);
    // The next point begins with its load.
    tcVerCurrentLoad->SetFocus();
}
