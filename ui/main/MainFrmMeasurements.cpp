#include "ui/main/MainFrm.h"

#include "calc/Numbers.h"
#include "ui/ListRows.h"
#include "ui/look/Accessibility.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/WindowFrame.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

void MainFrm::btAddMeasClick(wxCommandEvent& event)
{
    const wxString caption = "Edycja pomiaru";
    const wxString prompt = "Podaj wynik pomiaru w [" + chUnit->GetStringSelection() + "]";
    const bool editing = event.GetEventObject() == btEditMeas;
    const std::vector<wxString>& readings = m_model.Entered().readings;
    if (editing && (selectedMeas < 0 || std::size_t(selectedMeas) >= readings.size()))
    {
        wxMessageBox("Nie wybrano pomiaru do edycji", caption, wxICON_INFORMATION);
        return;
    }

    // Asked again, with the text as typed, until it is a number or the user gives up: a reading
    // that is no number must never enter the engine as its prefix or as 0.
    const int row = selectedMeas;
    wxString typed = editing ? readings[row] : wxString();
    for (;;)
    {
        wxTextEntryDialog dialog(this, prompt, caption, typed, wxOK | wxCANCEL | wxCENTRE,
                                 wxDefaultPosition);
        MarkAsDialog(&dialog);
        FitWhenShown(&dialog);
        IgnoreFrameReportsWhileHidden(&dialog);
        if (dialog.ShowModal() != wxID_OK)
            return;
        typed = dialog.GetValue();
        // Kept as it came, the reading is no change: nothing to journal, nothing left unsaved.
        if (editing && typed == readings[row])
            return;
        const ReadingCheck reading =
            editing ? m_model.EditReading(row, typed) : m_model.AddReading(typed);
        if (reading)
            return;
        wxMessageBox(reading.refusal, caption, wxICON_INFORMATION);
    }
}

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
