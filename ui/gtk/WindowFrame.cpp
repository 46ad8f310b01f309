// The toolkit reads a window's frame from the _NET_FRAME_EXTENTS property that the window manager
// sets on it, in its handler of GTK's property-notify-event signal.

#include "ui/look/WindowFrame.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace
{

// GTK emits the generic "event" signal before the one of the event's type, and a handler that
// returns TRUE ends the event there: the toolkit's handler never hears of it.
gboolean DropFrameReportWhileHidden(GtkWidget*, GdkEvent* event, gpointer data)
{
    const auto* window = static_cast<const wxTopLevelWindow*>(data);
    return event->type == GDK_PROPERTY_NOTIFY &&
           event->property.atom == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS") &&
           !window->IsShown();
}

} // namespace

void IgnoreFrameReportsWhileHidden(wxTopLevelWindow* window)
{
    g_signal_connect(window->GetHandle(), "event", G_CALLBACK(DropFrameReportWhileHidden), window);
}

// The toolkit holds back only a window whose size was last set as a whole; one whose client size
// was set is shown at once. Set to what it is, the client size stays.
void ShowWithoutWaitingForFrame(wxTopLevelWindow* window)
{
    window->SetClientSize(window->GetClientSize());
}
