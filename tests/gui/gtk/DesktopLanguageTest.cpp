// GTK's own dialogs speak the desktop's language, as in every other program there, while the
// program's buttons on them stay Polish. The CTest entry gravik_gui_tests_polish_desktop runs
// these under a Polish desktop; under an English one or none, GTK's texts are its English ones.

#include "gui/GuiTest.h"

#include <wx/filedlg.h>
#include <wx/printdlg.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace
{

// The language the desktop asks for messages in, as the environment names it.
std::string DesktopLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

void CollectTexts(GtkWidget* widget, gpointer texts);

// Every text that `widget` and the widgets inside it show, those GTK keeps to itself included.
std::set<std::string> TextsShown(GtkWidget* widget)
{
    std::set<std::string> texts;
    CollectTexts(widget, &texts);
    return texts;
}

void CollectTexts(GtkWidget* widget, gpointer texts)
{
    if (GTK_IS_LABEL(widget))
        static_cast<std::set<std::string>*>(texts)->insert(gtk_label_get_text(GTK_LABEL(widget)));
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), CollectTexts, texts);
}

// The dialog of GTK's own class `type` open now, which GTK made itself; nullptr when none is.
GtkWidget* OpenGtkDialog(const char* type)
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window && !found; window = window->next)
        if (std::strcmp(G_OBJECT_TYPE_NAME(window->data), type) == 0 &&
            gtk_widget_get_visible(GTK_WIDGET(window->data)))
            found = GTK_WIDGET(window->data);
    g_list_free(windows);
    return found;
}

// Reads the texts of GTK's dialog of class `type` into `texts` once it shows, then cancels it.
AnswerInRealLoops::Answer ReadAndCancelGtkDialog(const char* type, std::set<std::string>& texts)
{
    return [type, &texts](wxDialog*) {
        GtkWidget* dialog = nullptr;
        if (!WaitFor(std::string(type) + " to show",
                     [&] { return (dialog = OpenGtkDialog(type)) != nullptr; }))
            return;
        texts = TextsShown(dialog);
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    };
}

// While it lives, GTK's print dialogs offer printing to a file alone: no print server is
// reached, so none can block them or warn that the system bus is missing.
class PrintToFileOnly
{
public:
    PrintToFileOnly()
    {
        g_object_get(gtk_settings_get_default(), "gtk-print-backends", &m_previous, nullptr);
        g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
    }
    ~PrintToFileOnly()
    {
        g_object_set(gtk_settings_get_default(), "gtk-print-backends", m_previous, nullptr);
        g_free(m_previous);
    }

private:
    gchar* m_previous = nullptr;
};

// The texts of GTK's own that a test expects, in the desktop's language.
struct GtkTexts
{
    std::initializer_list<const char*> polish;
    std::initializer_list<const char*> english;
};

void ExpectShown(const std::set<std::string>& texts, std::initializer_list<const char*> expected,
                 CallSite site = Here())
{
    std::string all;
    for (const std::string& text : texts)
        all += "\n    " + text;
    for (const char* text : expected)
        if (texts.count(text) == 0)
            ADD_FAILURE_AT(site.file, site.line)
                << "\"" << text << "\" not among the texts shown:" << all;
}

// GTK's own texts as the desktop's language has them: Polish under a Polish desktop, English
// under an English one or none; under any other only the program's own texts are checked.
void ExpectGtkTexts(const std::set<std::string>& texts, const GtkTexts& expected,
                    CallSite site = Here())
{
    const std::string language = DesktopLanguage();
    if (language.rfind("pl", 0) == 0)
        ExpectShown(texts, expected.polish, site);
    else if (language == "C" || language.rfind("C.", 0) == 0 || language == "POSIX" ||
             language.rfind("en", 0) == 0)
        ExpectShown(texts, expected.english, site);
}

} // namespace

TEST(DesktopLanguage, FileChooserSpeaksItWithThePolishButtonsOfTheProgram)
{
    std::set<std::string> texts;
    {
        // wxGTK's file dialog enters the modal hook twice: as itself, and again as a dialog.
        AnswerInRealLoops answers{[&](wxDialog* dialog) {
                                      texts =
                                          TextsShown(static_cast<GtkWidget*>(dialog->GetHandle()));
                                      EndDialog(dialog, wxID_CANCEL);
                                  },
                                  [](wxDialog*) {
                                  }};
        wxFileDialog chooser(nullptr, L"Otwórz wzorcowanie");
        EXPECT_EQ(chooser.ShowModal(), wxID_CANCEL);
    }
    ExpectShown(texts, {"Anuluj", "Otwórz"});
    ExpectGtkTexts(texts, {{"Inne położenia", "Nazwa", "Rozmiar", "Utwórz", "Zmień nazwę"},
                           {"Other Locations", "Name", "Size", "Create", "Rename"}});
}

TEST(DesktopLanguage, PrintAndPageSetupDialogsSpeakIt)
{
    const PrintToFileOnly toFile;
    std::set<std::string> print;
    std::set<std::string> pageSetup;
    {
        AnswerInRealLoops answers{ReadAndCancelGtkDialog("GtkPrintUnixDialog", print),
                                  ReadAndCancelGtkDialog("GtkPageSetupUnixDialog", pageSetup)};
        wxPrintDialogData printData;
        wxPrintDialog printDialog(nullptr, &printData);
        EXPECT_EQ(printDialog.ShowModal(), wxID_CANCEL);
        wxPageSetupDialogData pageData;
        wxPageSetupDialog pageSetupDialog(nullptr, &pageData);
        EXPECT_EQ(pageSetupDialog.ShowModal(), wxID_CANCEL);
    }
    ExpectGtkTexts(print, {{"Ogólne", "Ustawienia strony", "Wydrukuj", "Anuluj"},
                           {"General", "Page Setup", "Print", "Cancel"}});
    ExpectGtkTexts(pageSetup, {{"Rozmiar papieru:", "Orientacja:", "Zastosuj", "Anuluj"},
                               {"Paper size:", "Orientation:", "Apply", "Cancel"}});
}
