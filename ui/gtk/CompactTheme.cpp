#include "ui/look/CompactTheme.h"

#include <wx/window.h>

#include <gtk/gtk.h>

// GTK's default theme pads tabs, entries, buttons and combo boxes for a larger font than
// the layout's: the five tabs would not fit the notebook, a 21 pixel high unit choice
// would show no text, and a 28 pixel button would crop its 24 pixel picture. These rules
// take the padding back to what the layout leaves. Entries lose theirs only in the windows
// laid out in pixels: the toolkit's own dialogs size theirs for the padding. There a multi-line
// field, which the theme does not pad at all, gets a little, so that its text stands clear of
// its frame and in line with the entries' text.
static const char kCompactCss[] = R"css(
notebook > header > tabs > tab {
    min-height: 0;
    min-width: 0;
    padding: 2px 5px;
}
.gravik-compact entry {
    min-height: 0;
    padding-top: 0;
    padding-bottom: 0;
}
.gravik-compact textview {
    padding: 2px 6px;
}
button {
    min-height: 0;
    min-width: 0;
    padding: 1px;
}
combobox button.combo {
    min-height: 0;
    padding: 0 2px 0 4px;
}
)css";

void ApplyCompactTheme(wxWindow* window)
{
    static bool installed = false;
    if (!installed)
    {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                                  GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(provider);
        installed = true;
    }
    gtk_style_context_add_class(
        gtk_widget_get_style_context(static_cast<GtkWidget*>(window->GetHandle())),
        "gravik-compact");
}
