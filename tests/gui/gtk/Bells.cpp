/*
 * Counts bells over an X connection of its own, so that draining its event queue takes nothing
 * from GTK's.
 */
#include "gui/gtk/Bells.h"

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <gdk/gdk.h>

Bells::Bells()
    : m_display(XOpenDisplay(nullptr))
{
    int opcode = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!m_display || !XkbQueryExtension(m_display, &opcode, &m_xkbEvent, &error, &major, &minor))
    {
        ADD_FAILURE() << "the display has no XKB: its bells cannot be heard";
        return;
    }
    XkbSelectEvents(m_display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // Xlib buffers requests: without this round trip, a bell rung right after construction could
    // come before the selection and go uncounted.
    XSync(m_display, False);
}

Bells::~Bells()
{
    if (m_display)
        XCloseDisplay(m_display);
}

int Bells::Rung()
{
    if (!m_display)
        return -1;
    // The toolkit's requests reach the server first, then the server's answer to ours brings
    // every event it sent before it.
    gdk_display_sync(gdk_display_get_default());
    XSync(m_display, False);
    // XNextEvent blocks on an empty queue, hence the check before each read.
    while (XPending(m_display) > 0)
    {
        XEvent event;
        XNextEvent(m_display, &event);
        // XKB events share one type code, assigned at run time; the subtype tells bells apart.
        if (event.type == m_xkbEvent &&
            reinterpret_cast<XkbEvent&>(event).any.xkb_type == XkbBellNotify)
            ++m_rung;
    }
    return m_rung;
}
