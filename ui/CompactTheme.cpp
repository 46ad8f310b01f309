#include "ui/CompactTheme.h"

#include <wx/stattext.h>

// GTK rounds a label's width up where the text extent rounds to nearest: one pixel more.
void FitLabel(wxStaticText* label)
{
    label->SetSize(label->GetTextExtent(label->GetLabel()) + wxSize(1, 0));
}

#ifdef __WXGTK__
#include <gtk/gtk.h>

// GTK's default theme pads tabs, entries, buttons and combo boxes for a larger font than
// the layout's: the five tabs would not fit the notebook, a 21 pixel high unit choice
// would show no text, and a 28 pixel button would crop its 24 pixel picture. These rules
// take the padding back to what the layout leaves.
static const char kCompactCss[] = R"css(
notebook > header > tabs > tab {
    min-height: 0;
    min-width: 0;
    padding: 2px 5px;
    font-family: Arial;
    font-size: 8pt;
}
entry {
    min-height: 0;
    padding-top: 0;
    padding-bottom: 0;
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

void ApplyCompactTheme()
{
    static bool applied = false;
    if (applied)
        return;
    applied = true;

    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}
#else
void ApplyCompactTheme()
{
}
#endif
