#include "ui/Keyboard.h"

#include <wx/listctrl.h>
#include <wx/window.h>

void SetTabOrder(std::initializer_list<wxWindow*> order)
{
    wxWindow* previous = nullptr;
    for (wxWindow* window : order)
    {
        if (previous)
            window->MoveAfterInTabOrder(previous);
        else
            window->MoveBeforeInTabOrder(window->GetParent()->GetChildren().front());
        previous = window;
    }
}

wxWindow* FirstTabStop(const wxWindow* page)
{
    for (wxWindow* child : page->GetChildren())
        if (child->CanAcceptFocusFromKeyboard())
            return child;
    return nullptr;
}

void PressButton(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

void ChooseRow(wxListCtrl* list, long row)
{
    const long both = wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED;
    list->SetItemState(row, both, both);
    list->EnsureVisible(row);
}

long RowForKey(const wxListCtrl* list, int key)
{
    const long count = list->GetItemCount();
    if (count == 0 || list->GetSelectedItemCount() > 0)
        return -1;

    // The generic list control (GTK's) puts its focus frame on the first row, unreported,
    // when it gains the keyboard focus, and loses its current row when a refresh clears the
    // focus: then it does not move with the arrows at all. Up, Down and Space choose the row
    // under the frame; Home, End and the page keys go where they lead, which the list does
    // itself only while it has a current row.
    const long current = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    switch (key)
    {
    case WXK_UP:
    case WXK_DOWN:
    case WXK_SPACE:
        return current >= 0 ? current : 0;
    case WXK_HOME:
    case WXK_PAGEUP:
        return current >= 0 ? -1 : 0;
    case WXK_END:
    case WXK_PAGEDOWN:
        return current >= 0 ? -1 : count - 1;
    default:
        return -1;
    }
}
