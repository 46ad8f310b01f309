// What the tests need of GTK itself.

#include "gui/GuiTest.h"

#include <gtk/gtk.h>

// GTK runs a message box in its own loop (gtk_dialog_run), which only a response ends.
void EndNativeMessageBox(wxDialog* box)
{
    if (GtkWidget* widget = static_cast<GtkWidget*>(box->GetHandle()))
        gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
}

// Raise() presents the window with the time of the last user event, which the X server ignores
// once a later focus change happened (a dialog's); the current time always counts.
void ActivateWindow(wxWindow* window)
{
    if (GdkWindow* native = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle())))
        gdk_window_focus(native, GDK_CURRENT_TIME);
}
