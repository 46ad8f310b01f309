// What the tests need of GTK itself.

#include "gui/GuiTest.h"
#include "gui/gtk/WindowManager.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>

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

// The window manager announces what it supports on the root window; the frame of each window it
// manages is among it.
bool WindowManagerRuns()
{
    GdkScreen* screen = gdk_screen_get_default();
    return GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(screen,
                                               gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"));
}

// GDK marks a window withdrawn until the X server reports it mapped.
bool MappedOnScreen(wxWindow* window)
{
    GdkWindow* native = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    return native && !(gdk_window_get_state(native) & GDK_WINDOW_STATE_WITHDRAWN);
}

double TextResolution()
{
    return gdk_screen_get_resolution(gdk_screen_get_default());
}

// GTK keeps the tabs that a scrolling notebook has no room for unmapped.
wxRect ShownTabRect(wxNotebook* notebook, size_t page)
{
    GtkWidget* book = static_cast<GtkWidget*>(notebook->GetHandle());
    GtkWidget* tab = gtk_notebook_get_tab_label(
        GTK_NOTEBOOK(book), gtk_notebook_get_nth_page(GTK_NOTEBOOK(book), int(page)));
    int x = 0;
    int y = 0;
    if (!tab || !gtk_widget_get_mapped(tab) ||
        !gtk_widget_translate_coordinates(tab, book, 0, 0, &x, &y))
        return wxRect();
    return wxRect(x, y, gtk_widget_get_allocated_width(tab), gtk_widget_get_allocated_height(tab));
}

namespace
{

// The room between a widget's border and padding, in pixels high.
int InnerHeight(GtkWidget* widget)
{
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding;
    GtkBorder border;
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    return gtk_widget_get_allocated_height(widget) - padding.top - padding.bottom - border.top -
           border.bottom;
}

// A multi-line field is a text view in a scrolled window, which allots the view what it shows.
int CutOffTextViewPixels(GtkTextView* view, int lines)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(GTK_WIDGET(view), "Ag");
    PangoRectangle line;
    pango_layout_get_pixel_extents(layout, nullptr, &line);
    g_object_unref(layout);
    const int needed = lines * (line.height + gtk_text_view_get_pixels_above_lines(view) +
                                gtk_text_view_get_pixels_below_lines(view)) +
                       gtk_text_view_get_top_margin(view) + gtk_text_view_get_bottom_margin(view);
    return std::max(0, needed - InnerHeight(GTK_WIDGET(view)));
}

} // namespace

int CutOffTextPixels(wxTextCtrl* field, int lines)
{
    GtkWidget* widget = static_cast<GtkWidget*>(field->GetHandle());
    if (field->IsMultiLine())
        return CutOffTextViewPixels(GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(widget))), lines);
    PangoRectangle line;
    pango_layout_get_pixel_extents(gtk_entry_get_layout(GTK_ENTRY(widget)), nullptr, &line);
    return std::max(0, lines * line.height - InnerHeight(widget));
}

namespace
{

// The text that a button's label widget shows, mnemonic mark removed.
wxString TextShownBy(GtkWidget* widget)
{
    if (GTK_IS_LABEL(widget))
        return wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(widget)));
    wxString text;
    if (GTK_IS_CONTAINER(widget))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child && text.empty(); child = child->next)
            text = TextShownBy(GTK_WIDGET(child->data));
        g_list_free(children);
    }
    return text;
}

} // namespace

wxString MessageBoxButtonText(wxDialog* box, int id)
{
    const GtkResponseType response = id == wxID_YES  ? GTK_RESPONSE_YES
                                     : id == wxID_NO ? GTK_RESPONSE_NO
                                     : id == wxID_OK ? GTK_RESPONSE_OK
                                                     : GTK_RESPONSE_CANCEL;
    GtkWidget* button = gtk_dialog_get_widget_for_response(
        GTK_DIALOG(static_cast<GtkWidget*>(box->GetHandle())), response);
    return button ? TextShownBy(button) : wxString();
}

wxString ButtonTextShown(wxWindow* button)
{
    return TextShownBy(static_cast<GtkWidget*>(button->GetHandle()));
}

// Read from the root window: under Xvfb no compositor keeps windows apart, so the root holds
// what the screen shows. GDK reads it in the screen's own pixels.
wxImage ScreenPixels(wxWindow* window)
{
    const wxRect area = window->GetScreenRect();
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y,
                                                   area.width, area.height);
    if (!pixbuf)
        return wxImage();
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgb = std::copy_n(pixels + y * stride + x * channels, 3, rgb);
    g_object_unref(pixbuf);
    return image;
}
