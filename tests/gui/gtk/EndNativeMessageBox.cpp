// GTK runs a message box in its own loop (gtk_dialog_run), which only a response ends.

#include "gui/GuiTest.h"

#include <gtk/gtk.h>

void EndNativeMessageBox(wxDialog* box)
{
    if (GtkWidget* widget = static_cast<GtkWidget*>(box->GetHandle()))
        gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
}
