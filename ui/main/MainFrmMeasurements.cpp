/*
 * Adds, edits, deletes and lists the readings of the current point. The handlers change only the
 * model; the rows of lstMeas are written by ShowReadings from the change that CalibrationChanged
 * passes on. selectedMeas ties the two together: the focus event sets it, editing and deletion use
 * it, and RefreshCalculation puts it back to -1.
 */
#include "ui/main/MainFrm.h"

#include "calc/Numbers.h"
#include "ui/ListRows.h"
#include "ui/ReadingPrompt.h"
#include "ui/look/Accessibility.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

void MainFrm::btAddMeasClick(wxCommandEvent& event)
{
    const bool editing = event.GetEventObject() == btEditMeas;
    const std::vector<wxString>& readings = m_model.Entered().readings;
    // Both ends are checked: -1 means no row, and a row past the end would index outside the
    // readings. With three readings, rows 0 to 2 pass.
    if (editing && (selectedMeas < 0 || std::size_t(selectedMeas) >= readings.size()))
    {
        wxMessageBox("Nie wybrano pomiaru do edycji", "Edycja pomiaru", wxICON_INFORMATION);
        return;
    }

    // Copied and captured by value, so that the callback edits the row chosen at the click even if
    // selectedMeas has changed by then.
    const int row = selectedMeas;
    AskForReading(this, chUnit->GetStringSelection(), editing ? readings[row] : wxString(), editing,
                  [this, editing, row](const wxString& typed) {
                      return editing ? m_model.EditReading(row, typed) : m_model.AddReading(typed);
                  });
}

// Numbers are rows plus one: when row 2 of five is removed, the rows now at 2 and 3 are renumbered
// 3 and 4.
void MainFrm::ShowReadings(const CalibrationChange& change)
{
    const std::vector<wxString>& readings = m_model.Entered().readings;
    // The reading stays on screen as typed.
    const auto write = [this, &readings](long row) {
        lstMeas->SetItem(row, 0, FormatInt(row + 1));
        lstMeas->SetItem(row, 1, readings[row]);
    };
    FollowChange(lstMeas, change, readings.size(), write);
    // The rows after a removed one move up a number; those before it keep theirs.
    if (change.part == CalibrationChange::Part::Readings &&
        change.kind == CalibrationChange::Kind::Removed)
        for (long row = long(change.index); row < lstMeas->GetItemCount(); ++row)
            lstMeas->SetItem(row, 0, FormatInt(row + 1));
}

void MainFrm::btDeleteMeasClick(wxCommandEvent&)
{
    if (!ConfirmDeletion(selectedMeas, "Usuwanie pomiaru", L"Nie wybrano pomiaru do usunięcia.",
                         L"Czy na pewno chcesz usunąć pomiar z listy?"))
        return;
    m_model.DeleteReading(selectedMeas);
}

void MainFrm::lstMeasItemFocused(wxListEvent& event)
{
    selectedMeas = event.GetIndex();
    DescribeFocusedRow(lstMeas, event.GetIndex());
}
