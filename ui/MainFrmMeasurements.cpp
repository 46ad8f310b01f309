#include "ui/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

void MainFrm::btAddMeasClick(wxCommandEvent& event)
{
    const wxString prompt = "Podaj wynik pomiaru w [" + chUnit->GetStringSelection() + "]";
    wxTextEntryDialog dialog(this, prompt, "Edycja pomiaru", wxEmptyString,
                             wxOK | wxCANCEL | wxCENTRE, wxDefaultPosition);

    const bool editing = event.GetEventObject() == btEditMeas;
    if (editing)
    {
        if (selectedMeas < 0)
        {
            wxMessageBox("Nie wybrano pomiaru do edycji", "Edycja pomiaru", wxICON_INFORMATION);
            return;
        }
        dialog.SetValue(lstMeas->GetItemText(selectedMeas, 1));
    }

    if (dialog.ShowModal() != wxID_OK)
        return;

    long row = selectedMeas;
    if (!editing)
    {
        row = lstMeas->InsertItem(lstMeas->GetItemCount(), wxEmptyString);
        lstMeas->SetItem(row, 0, FormatInt(row + 1));
    }
    // The reading stays on screen as typed; the engine gets its numeric prefix.
    const wxString typed = dialog.GetValue();
    lstMeas->SetItem(row, 1, typed);
    const double value = ReadNumber(typed).value;

    CCalculation* calculation = wxGetApp().m_pCalculation;
    if (editing)
        calculation->EditResult(row, value);
    else
        calculation->AddResult(value);
    RefreshCalculation();
}

void MainFrm::btDeleteMeasClick(wxCommandEvent&)
{
    if (selectedMeas < 0)
    {
        wxMessageBox(L"Nie wybrano pomiaru do usunięcia.", "Usuwanie pomiaru", wxICON_INFORMATION);
        return;
    }
    if (wxMessageBox(L"Czy na pewno chcesz usunąć pomiar z listy?", "Usuwanie pomiaru",
                     wxYES_NO | wxICON_QUESTION) != wxYES)
        return;

    wxGetApp().m_pCalculation->DeleteResult(selectedMeas);
    lstMeas->DeleteItem(selectedMeas);
    for (long row = 0; row < lstMeas->GetItemCount(); ++row)
        lstMeas->SetItem(row, 0, FormatInt(row + 1));
    RefreshCalculation();
}

void MainFrm::lstMeasItemFocused(wxListEvent& event)
{
    selectedMeas = event.GetIndex();
}
