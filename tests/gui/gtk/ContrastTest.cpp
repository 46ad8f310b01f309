// Every text against what lies behind it, in the colours GTK really draws: the program's own
// where it sets them, the desktop theme's everywhere else. The test binary runs these once
// under the default theme and once under Adwaita's dark one.

#include "gui/MainFrmDrivers.h"

#include "ui/CalibrationDataDlg.h"
#include "ui/WeightDlg.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

// WCAG's minimum for body text (level AA).
constexpr double kMinimumContrast = 4.5;

GdkRGBA OpaqueOver(const GdkRGBA& top, const GdkRGBA& below)
{
    const double a = top.alpha;
    return {top.red * a + below.red * (1 - a), top.green * a + below.green * (1 - a),
            top.blue * a + below.blue * (1 - a), 1.0};
}

// The mean colour of a background picture (the themes draw buttons with gradients), or
// nothing for no picture.
GdkRGBA MeanColourOf(cairo_pattern_t* picture)
{
    GdkRGBA mean = {0, 0, 0, 0};
    cairo_surface_t* surface = nullptr;
    if (!picture || cairo_pattern_get_surface(picture, &surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
    {
        EXPECT_EQ(picture, nullptr) << "a background picture this test cannot read";
        return mean;
    }
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    double r = 0, g = 0, b = 0, a = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Premultiplied, native-endian 0xAARRGGBB.
            const guint32 pixel = *reinterpret_cast<const guint32*>(data + y * stride + x * 4);
            a += (pixel >> 24) / 255.0;
            r += ((pixel >> 16) & 0xff) / 255.0;
            g += ((pixel >> 8) & 0xff) / 255.0;
            b += (pixel & 0xff) / 255.0;
        }
    if (a > 0)
        mean = {r / a, g / a, b / a, a / (width * height)};
    return mean;
}

// A widget's own background: its colour with its picture over it.
GdkRGBA BackgroundOf(GtkWidget* widget)
{
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    GdkRGBA* colour = nullptr;
    cairo_pattern_t* picture = nullptr;
    gtk_style_context_get(style, gtk_style_context_get_state(style),
                          GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &colour,
                          GTK_STYLE_PROPERTY_BACKGROUND_IMAGE, &picture, nullptr);
    GdkRGBA result = *colour;
    gdk_rgba_free(colour);
    if (picture)
    {
        const GdkRGBA mean = MeanColourOf(picture);
        const double a = mean.alpha + result.alpha * (1 - mean.alpha);
        if (a > 0)
            result = {
                (mean.red * mean.alpha + result.red * result.alpha * (1 - mean.alpha)) / a,
                (mean.green * mean.alpha + result.green * result.alpha * (1 - mean.alpha)) / a,
                (mean.blue * mean.alpha + result.blue * result.alpha * (1 - mean.alpha)) / a, a};
        cairo_pattern_destroy(picture);
    }
    return result;
}

// What shows behind a widget: its own background laid over its parents', down to the first
// opaque one.
GdkRGBA BackgroundBehind(GtkWidget* widget)
{
    std::vector<GdkRGBA> layers;
    for (GtkWidget* w = widget; w; w = gtk_widget_get_parent(w))
    {
        layers.push_back(BackgroundOf(w));
        if (layers.back().alpha >= 1.0)
            break;
    }
    GdkRGBA shown = {1, 1, 1, 1};
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        shown = OpaqueOver(*layer, shown);
    return shown;
}

GdkRGBA TextColourOf(GtkWidget* widget)
{
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    GdkRGBA colour;
    gtk_style_context_get_color(style, gtk_style_context_get_state(style), &colour);
    return colour;
}

double Luminance(const GdkRGBA& c)
{
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

struct Seen
{
    double contrast;
    std::string colours;
};

// The contrast of the text that a widget draws against what shows behind it.
Seen ContrastOf(GtkWidget* text)
{
    const GdkRGBA background = BackgroundBehind(text);
    const GdkRGBA ink = OpaqueOver(TextColourOf(text), background);
    const double lighter = std::max(Luminance(ink), Luminance(background));
    const double darker = std::min(Luminance(ink), Luminance(background));
    gchar* inkName = gdk_rgba_to_string(&ink);
    gchar* backgroundName = gdk_rgba_to_string(&background);
    Seen seen{(lighter + 0.05) / (darker + 0.05),
              std::string(inkName) + " on " + std::string(backgroundName)};
    g_free(inkName);
    g_free(backgroundName);
    return seen;
}

GtkWidget* FirstLabelIn(GtkWidget* widget)
{
    if (GTK_IS_LABEL(widget))
        return widget;
    if (!GTK_IS_CONTAINER(widget))
        return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* label = nullptr;
    for (GList* child = children; child && !label; child = child->next)
        label = FirstLabelIn(GTK_WIDGET(child->data));
    g_list_free(children);
    return label;
}

GtkWidget* Native(wxWindow* window)
{
    return GTK_WIDGET(window->GetHandle());
}

// The widget that draws a control's text: the entry itself, the text view inside a multi-line
// field's scrolled window, the label inside a button, or the cell view inside a choice.
GtkWidget* TextWidgetOf(wxWindow* window)
{
    GtkWidget* widget = Native(window);
    const auto* field = dynamic_cast<wxTextCtrl*>(window);
    if (dynamic_cast<wxChoice*>(window) || (field && field->IsMultiLine()))
        return gtk_bin_get_child(GTK_BIN(widget));
    if (dynamic_cast<wxButton*>(window))
        return FirstLabelIn(widget);
    return widget;
}

bool ShowsText(wxWindow* window)
{
    if (dynamic_cast<wxBitmapButton*>(window))
        return false;
    return dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxTextCtrl*>(window) ||
           dynamic_cast<wxButton*>(window) || dynamic_cast<wxChoice*>(window);
}

void ExpectLegibleTexts(wxWindow* root)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (!child->IsTopLevel())
            ExpectLegibleTexts(child);
        // A disabled control takes no input, and its faded text is how the theme says so: it is
        // measured where it is enabled.
        if (!ShowsText(child) || !child->IsEnabled())
            continue;
        GtkWidget* text = TextWidgetOf(child);
        ASSERT_NE(text, nullptr) << child->GetName();
        const Seen seen = ContrastOf(text);
        EXPECT_GE(seen.contrast, kMinimumContrast)
            << child->GetName() << " \"" << child->GetLabel().utf8_string()
            << "\": " << seen.colours;
    }
}

class ContrastTest : public MainFrmTest
{
};

} // namespace

TEST_F(ContrastTest, EveryTextOnTheLogoAndThePages)
{
    FillScale(frame);
    frame->tcVerCurrentLoad->SetValue("100");
    ExpectLegibleTexts(frame->pnLogo);
    for (size_t page = 0; page < frame->nbWizard->GetPageCount(); ++page)
    {
        SCOPED_TRACE(frame->nbWizard->GetPageText(page).utf8_string());
        frame->nbWizard->ChangeSelection(page);
        PumpEvents(50);
        ExpectLegibleTexts(frame->nbWizard->GetPage(page));
    }
}

// The scale page with its warnings: the load limits at odds and a division that is no number,
// marked, and the status line.
TEST_F(ContrastTest, TheScalePageWithItsWarnings)
{
    FillScale(frame, "300", "220", "x");
    ASSERT_TRUE(frame->Model().AddReading("100.001"));
    SelectUnit(frame, 2);
    ASSERT_TRUE(frame->stScaleStatus->IsShown());
    ASSERT_NE(frame->tcScaleMinLoad->GetToolTip(), nullptr);
    // The themes fade a field into its new colours (Adwaita over 200 ms): measured after it.
    PumpEvents(500);
    ExpectLegibleTexts(frame->pnScale);
}

// "Pomiary" with a reading refused in its quick field, and "Z wagi" as a connected balance
// enables it.
TEST_F(ContrastTest, TheReadingsPageWithARefusal)
{
    frame->nbWizard->ChangeSelection(2);
    frame->btFromBalance->Enable();
    frame->tcQuickReading->SetValue("100 kg");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, frame->tcQuickReading->GetId());
    enter.SetEventObject(frame->tcQuickReading);
    frame->tcQuickReading->ProcessWindowEvent(enter);
    ASSERT_TRUE(frame->stReadingRefusal->IsShown());
    ASSERT_NE(frame->tcQuickReading->GetToolTip(), nullptr);
    PumpEvents(500);
    ExpectLegibleTexts(frame->pnMeas);
}

TEST_F(ContrastTest, EveryTabTitle)
{
    GtkNotebook* notebook = GTK_NOTEBOOK(Native(frame->nbWizard));
    for (size_t page = 0; page < frame->nbWizard->GetPageCount(); ++page)
    {
        frame->nbWizard->ChangeSelection(page);
        PumpEvents(50);
        for (size_t tab = 0; tab < frame->nbWizard->GetPageCount(); ++tab)
        {
            GtkWidget* title = FirstLabelIn(
                gtk_notebook_get_tab_label(notebook, Native(frame->nbWizard->GetPage(tab))));
            ASSERT_NE(title, nullptr);
            const Seen seen = ContrastOf(title);
            EXPECT_GE(seen.contrast, kMinimumContrast)
                << "tab \"" << frame->nbWizard->GetPageText(tab).utf8_string() << "\" with page "
                << page << " shown: " << seen.colours;
        }
    }
}

TEST_F(ContrastTest, TheResultsAsReadableAsAnInput)
{
    FillScale(frame);
    frame->tcVerCurrentLoad->SetValue("100");
    frame->nbWizard->ChangeSelection(3);
    PumpEvents(50);
    const Seen input = ContrastOf(Native(frame->tcVerExtCoefficient));
    for (wxTextCtrl* result : {frame->tcVerResultError, frame->tcVerExtUncertainity})
    {
        ASSERT_FALSE(result->GetValue().empty()) << result->GetName();
        const Seen seen = ContrastOf(Native(result));
        EXPECT_GE(seen.contrast, input.contrast - 0.01)
            << result->GetName() << ": " << seen.colours << ", the input: " << input.colours;
    }
}

TEST(ContrastDialogs, EveryTextOfTheStandardDialog)
{
    ResetAppObjects();
    WeightDlg* dlg = new WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    dlg->Show();
    WaitFor("the dialog shown on screen", [dlg] { return dlg->IsShownOnScreen(); });
    ExpectLegibleTexts(dlg);
    DestroyTopLevel(dlg);
}

TEST(ContrastDialogs, EveryTextOfTheReadingDialog)
{
    wxTextEntryDialog* dlg = new wxTextEntryDialog(
        nullptr, "Podaj wynik pomiaru w [g]", "Nowy pomiar", "150.002", wxOK | wxCANCEL | wxCENTRE);
    dlg->Show();
    WaitFor("the dialog shown on screen", [dlg] { return dlg->IsShownOnScreen(); });
    ExpectLegibleTexts(dlg);
    DestroyTopLevel(dlg);
}

// With a temperature that is no number, so that its mark is measured too.
TEST(ContrastDialogs, EveryTextOfTheCalibrationDataDialog)
{
    Identification shown;
    shown[kCustomer] = L"Zakład Mięsny\nul. Źródlana 7";
    shown[kTemperature] = "ok. 20";
    shown[kRemarks] = "Brak";
    CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, shown);
    dlg->Show();
    WaitFor("the dialog shown on screen", [dlg] { return dlg->IsShownOnScreen(); });
    ExpectLegibleTexts(dlg);
    DestroyTopLevel(dlg);
}
