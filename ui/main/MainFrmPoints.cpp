/*
 * Stores the current point, lists and deletes the stored ones, and starts the next point. The
 * handlers ask the user first and then call AddPoint or the model; ShowPoints fills the list when
 * CalibrationChanged passes it a change. m_agreedExpired is shared with the handler of the
 * standard's dialog, which adds markings to it, and is cleared when a new point begins.
 */
#include "ui/main/MainFrm.h"

#include "core/library/AddPoint.h"
#include "ui/ListRows.h"
#include "ui/ShowRefusal.h"
#include "ui/look/Accessibility.h"

#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <vector>

void MainFrm::btVerAddPointClick(wxCommandEvent&)
{
    // AddPoint speaks to the user through these two callbacks. Only a Yes gives true in the
    // second, so the flags it is passed must offer that button.
    const Asker asker = {ShowRefusal,
                         [](const wxString& message, const wxString& caption, long flags) {
                             return wxMessageBox(message, caption, flags) == wxYES;
                         }};
    AddPoint(m_model, m_library, wxDateTime::Today(), m_agreedExpired, asker);
}

void MainFrm::ShowPoints(const CalibrationChange& change)
{
    const std::vector<StoredPoint>& points = m_model.Entered().points;
    FollowChange(lstVerifPoints, change, points.size(), [this, &points](long row) {
        const PointRow cells = RowOf(points[row].results);
        lstVerifPoints->SetItem(row, 0, cells.load);
        lstVerifPoints->SetItem(row, 1, cells.error);
        lstVerifPoints->SetItem(row, 2, cells.uncertainty);
    });
}

void MainFrm::btVerDeletePointClick(wxCommandEvent&)
{
    if (!ConfirmDeletion(selectedVerifPoint, "Usuwanie punktu wzorcowania",
                         L"Nie wybrano punktu do usunięcia.",
                         L"Czy na pewno chcesz usunąć punkt wzorcowania z listy?"))
        return;

    // The remembered row stays: until another row takes the focus, the next deletion
    // offers the row that moved into its place.
    m_model.DeletePoint(selectedVerifPoint);
}

void MainFrm::lstVerifPointsItemFocused(wxListEvent& event)
{
    // Row n shows points[n], which is why the row can serve as the model's index on deletion.
    selectedVerifPoint = event.GetIndex();
    DescribeFocusedRow(lstVerifPoints, event.GetIndex());
}

void MainFrm::btNewPointClick(wxCommandEvent&)
{
    if (wxMessageBox(L"Czy na pewno chcesz przejść do następnego punktu wzorcowania?",
                     "Nowy punkt wzorcowania", wxYES_NO | wxICON_QUESTION) != wxYES)
        return;

    m_model.NewPoint();
    // ShowPage would first focus whatever comes first on the page; here the focus goes straight to
    // the load, once its page is in front.
    nbWizard->ChangeSelection(0);
    // The next point begins with its load.
    tcVerCurrentLoad->SetFocus();
}
