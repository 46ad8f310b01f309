#include "ui/main/MainFrm.h"

#include "ui/Keyboard.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>

namespace
{

// Insert and Delete do what the page's add and delete buttons do, in an empty list too; Space and
// the moving keys choose a row in a list where none is chosen (RowForKey); Space never opens a
// row, Enter does.
void ListKeyDown(wxListCtrl* list, wxListEvent& event, wxWindow* addButton, wxWindow* deleteButton)
{
    const int key = event.GetKeyCode();
    if (key == WXK_INSERT || key == WXK_NUMPAD_INSERT)
    {
        PressButton(addButton);
        return;
    }
    if (key == WXK_DELETE || key == WXK_NUMPAD_DELETE)
    {
        PressButton(deleteButton);
        return;
    }
    const long row = RowForKey(list, key);
    if (row >= 0)
        ChooseRow(list, row);
    else if (key != WXK_SPACE)
        event.Skip();
}

} // namespace

// The window appears with the keyboard in the first field of its first page, where Next and Back
// put it on every page: under GTK no control of a window that opens has the focus, and the first
// keys typed would go nowhere. A control takes the focus only once its window is on screen.
void MainFrm::MainFrmShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    if (wxWindow* first = FirstTabStop(pnScale))
        first->SetFocus();
}

// Ctrl+Page Down and Ctrl+Page Up turn the pages from anywhere in the window, as the notebook
// itself does only while its tabs have the focus.
void MainFrm::MainFrmCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (event.GetModifiers() != wxMOD_CONTROL || (key != WXK_PAGEDOWN && key != WXK_PAGEUP))
    {
        event.Skip();
        return;
    }
    const int count = nbWizard->GetPageCount();
    const int page = (nbWizard->GetSelection() + (key == WXK_PAGEDOWN ? 1 : count - 1)) % count;
    ShowPage(page);
}

// Enter in the last field of a page goes on as its Next button does.

void MainFrm::tcVerCurrentLoadEnter(wxCommandEvent&)
{
    PressButton(btScaleNext);
}

void MainFrm::tcVerExtCoefficientEnter(wxCommandEvent&)
{
    PressButton(btVerificationPointNext);
}

void MainFrm::lstWeightKeyDown(wxListEvent& event)
{
    ListKeyDown(lstWeight, event, btNewWeight, btDeleteWeight);
}

// Enter or a double click opens the row as the edit button does.
void MainFrm::lstWeightItemActivated(wxListEvent& event)
{
    ChooseRow(lstWeight, event.GetIndex());
    PressButton(btEditWeight);
}

void MainFrm::lstMeasKeyDown(wxListEvent& event)
{
    ListKeyDown(lstMeas, event, btAddMeas, btDeleteMeas);
}

void MainFrm::lstMeasItemActivated(wxListEvent& event)
{
    ChooseRow(lstMeas, event.GetIndex());
    PressButton(btEditMeas);
}

void MainFrm::lstVerifPointsKeyDown(wxListEvent& event)
{
    ListKeyDown(lstVerifPoints, event, btVerAddPoint, btVerDeletePoint);
}
