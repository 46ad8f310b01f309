/*
 * Adds, edits and deletes readings and follows the focused row of their list. A reading exists
 * three times under one index: as a row in lstMeas, as a number in the engine and as typed text in
 * m_calibration.readings. The handlers change all three, then refresh the results and journal the
 * change. selectedMeas names the row to work on, a negative value meaning none.
 */
#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "ui/Accessibility.h"
#include "ui/CompactTheme.h"
#include "ui/WindowFrame.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

// Serves two buttons: an event from btEditMeas edits the selected reading, and one from any other
// source adds a reading.
void MainFrm::btAddMeasClick(wxCommandEvent& event)
{
    const wxString prompt = "Podaj wynik pomiaru w [" + chUnit->GetStringSelection() + "]";
    const bool editing = event.GetEventObject() == btEditMeas;
    if (editing && selectedMeas < 0)
    {
        wxMessageBox("Nie wybrano pomiaru do edycji", "Edycja pomiaru", wxICON_INFORMATION);
        return;
    }

    // Asked again, with the text as typed, until it is a number or the user gives up: a reading
    // that is no number must never enter the engine as its prefix or as 0.
    wxString typed = editing ? m_calibration.readings[selectedMeas] : wxString();
    for (;;)
    {
        wxTextEntryDialog dialog(this, prompt, "Edycja pomiaru", typed, wxOK | wxCANCEL | wxCENTRE,
                                 wxDefaultPosition);
        MarkAsDialog(&dialog);
        FitWhenShown(&dialog);
        IgnoreFrameReportsWhileHidden(&dialog);
        if (dialog.ShowModal() != wxID_OK)
            return;
        typed = dialog.GetValue();
        if (ReadNumber(typed).ok)
            break;
        wxMessageBox(L"Niepoprawna wartość pomiaru.", "Edycja pomiaru", wxICON_INFORMATION);
    }

    // The row comes back from ShowReading: the selected one when editing, the appended one when
    // adding.
    const long row = ShowReading(editing ? selectedMeas : wxNOT_FOUND, typed);
    const double value = ReadNumber(typed).value;

    CCalculation* calculation = wxGetApp().m_pCalculation;
    if (editing)
    {
        calculation->EditResult(row, value);
        m_calibration.readings[row] = typed;
    }
    else
    {
        calculation->AddResult(value);
        m_calibration.readings.push_back(typed);
    }
    RefreshCalculation();
    CalibrationChanged();
}

long MainFrm::ShowReading(long row, const wxString& typed)
{
    if (row == wxNOT_FOUND)
    {
        // With three rows present the new one gets index 3 and shows number 4.
        row = lstMeas->InsertItem(lstMeas->GetItemCount(), wxEmptyString);
        lstMeas->SetItem(row, 0, FormatInt(row + 1));
    }
    // The reading stays on screen as typed.
    lstMeas->SetItem(row, 1, typed);
    return row;
}

void MainFrm::btDeleteMeasClick(wxCommandEvent&)
{
    if (!ConfirmDeletion(selectedMeas, "Usuwanie pomiaru", L"Nie wybrano pomiaru do usunięcia.",
                         L"Czy na pewno chcesz usunąć pomiar z listy?"))
        return;

    // The same index leaves the engine, the texts and the list; missing one would pair later
    // readings with the wrong numbers.
    wxGetApp().m_pCalculation->DeleteResult(selectedMeas);
    std::vector<wxString>& readings = m_calibration.readings;
    if (std::size_t(selectedMeas) < readings.size())
        readings.erase(readings.begin() + selectedMeas);
    // Deleting index 1 of four rows leaves the numbers 1, 3, 4, which the loop turns into 1, 2, 3.
    lstMeas->DeleteItem(selectedMeas);
    // The rows before the deleted one keep their numbers.
    for (long row = selectedMeas; row < lstMeas->GetItemCount(); ++row)
        lstMeas->SetItem(row, 0, FormatInt(row + 1));
    RefreshCalculation();
    CalibrationChanged();
}

void MainFrm::lstMeasItemFocused(wxListEvent& event)
{
    selectedMeas = event.GetIndex();
    DescribeFocusedRow(lstMeas, event.GetIndex());
}
