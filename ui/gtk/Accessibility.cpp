// GTK publishes its widgets to screen readers through ATK: each widget has an AtkObject whose
// name, role, description and relations the AT-SPI bridge hands on.

#include "ui/look/Accessibility.h"

#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

namespace
{

AtkObject* Accessible(wxWindow* window)
{
    return gtk_widget_get_accessible(GTK_WIDGET(window->GetHandle()));
}

// The first widget at or under `widget` that can take the keyboard focus, or null.
GtkWidget* FocusWidget(GtkWidget* widget)
{
    if (gtk_widget_get_can_focus(widget))
        return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer result) {
                GtkWidget*& first = *static_cast<GtkWidget**>(result);
                if (!first)
                    first = FocusWidget(child);
            },
            &found);
    return found;
}

// The object that GTK announces when the control takes the keyboard focus. Mostly the control's
// own (an entry, a button), but a choice is a combo box that gives the focus to the button inside
// it, and the list (GTK uses wx's generic one) is a scrolled window around the window that draws
// the rows and takes the focus.
AtkObject* FocusAccessible(wxWindow* window)
{
    GtkWidget* widget = FocusWidget(GTK_WIDGET(window->GetHandle()));
    return widget ? gtk_widget_get_accessible(widget) : Accessible(window);
}

} // namespace

void NameWindow(wxWindow* window, const wxString& name)
{
    AtkObject* own = Accessible(window);
    AtkObject* focused = FocusAccessible(window);
    atk_object_set_name(own, name.utf8_str());
    if (focused == own)
        return;
    atk_object_set_name(focused, name.utf8_str());
    // ATK announces no change of a description that was never set: an empty one makes the
    // first description set later (a list's focused row) a change that a screen reader hears.
    atk_object_set_description(focused, "");
}

// The label points at the control's own object, the one in the accessible tree; the field's
// objects both point at the label, so that the object that takes the focus is labelled too.
void LabelField(wxWindow* field, wxStaticText* label)
{
    AtkObject* own = Accessible(field);
    AtkObject* focused = FocusAccessible(field);
    AtkObject* labelObject = Accessible(label);
    atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, own);
    atk_object_add_relationship(own, ATK_RELATION_LABELLED_BY, labelObject);
    if (focused != own)
        atk_object_add_relationship(focused, ATK_RELATION_LABELLED_BY, labelObject);
}

// GTK reads the name of a window from its title.
void MarkAsDialog(wxDialog* dialog)
{
    atk_object_set_role(Accessible(dialog), ATK_ROLE_DIALOG);
}

// The list reports with row -1 that no row has the focus any more.
void DescribeFocusedRow(wxListCtrl* list, long row)
{
    wxString text;
    if (row >= 0 && row < list->GetItemCount())
    {
        text = wxString::Format(L"Wiersz %ld z %d: ", row + 1, list->GetItemCount());
        for (int column = 0; column < list->GetColumnCount(); ++column)
        {
            if (column > 0)
                text += ", ";
            text += list->GetItemText(row, column);
        }
    }
    atk_object_set_description(FocusAccessible(list), text.utf8_str());
}
