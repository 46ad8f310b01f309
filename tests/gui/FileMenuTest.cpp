// The calibration as a file: saved, opened, started anew, and never given up unsaved without a
// question.

#include "gui/MainFrmDrivers.h"
#include "support/FileBytes.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "core/record/CalibrationFile.h"
#include "core/record/Settings.h"
#include "core/record/SettingsFile.h"
#include "ui/CalibrationDataDlg.h"
#include "ui/main/MainFrm.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <fstream>
#include <string>

namespace
{

// The title of a window with no file behind it. Once a file is open the tests expect "name – "
// before this text, and a "*" before the name while a change is unsaved.
const wxString kProgram = "TESK Gravik v1.01";

// Each test gets a scratch folder that is also the working directory. GoogleTest builds the
// fixture before SetUp and destroys it after TearDown, so the folder outlives both the test body
// and its tear-down.
class FileMenuTest : public MainFrmTest
{
protected:
    // Chooses an item of the menu bar, as a click or its shortcut does.
    void Menu(int id)
    {
        // The event is handled synchronously: when Menu returns, the command has finished, along
        // with the dialogs it showed. Those dialogs must therefore be expected by a wxTEST_DIALOG
        // around the call, as the session fails a test on one that is not.
        wxCommandEvent chosen(wxEVT_MENU, id);
        chosen.SetEventObject(frame);
        frame->ProcessWindowEvent(chosen);
    }

    wxString InFolder(const wxString& name) const
    {
        // An absolute path, so that it can be compared as text with what the window and the
        // settings report.
        return wxFileName(folder.Path(), name).GetFullPath();
    }

    ScopedWorkingDirectory folder;
};

// Answers a file dialog with `path`, after checking its title and that it lists calibration files.
ExpectDialog<wxFileDialog> ChooseFile(const wxString& title, const wxString& path,
                                      int answer = wxID_OK, CallSite site = Here())
{
    // Everything is captured by value because the lambda runs later, when the dialog appears and
    // ChooseFile has already returned.
    return ExpectDialog<wxFileDialog>([=](wxFileDialog* dialog) {
        ExpectEqualAt(site, "file dialog's title", dialog->GetMessage(), title);
        ExpectEqualAt(site, "files listed", dialog->GetWildcard(),
                      wxString("Wzorcowanie Gravik (*.gravik)|*.gravik"));
        // A cancelled dialog needs no path, so callers pass an empty one. ChoosePath must not be
        // given that: it waits for the dialog to hold a non-empty path.
        if (answer == wxID_OK)
            ChoosePath(dialog, path, site);
        return answer;
    });
}

const wxString kSaveTitle = "Zapisz wzorcowanie jako";
const wxString kOpenTitle = wxString::FromUTF8("Otwórz wzorcowanie");

} // namespace

TEST_F(FileMenuTest, MenuBarOffersTheFileCommandsWithTheirKeys)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetMenuLabel(0), "&Plik");
    const struct
    {
        int id;
        const char* label;
    } items[] = {
        {MainFrm::ID_MNU_NEW, "&Nowe wzorcowanie\tCtrl+N"},
        {MainFrm::ID_MNU_OPEN, "&Otwórz…\tCtrl+O"},
        {MainFrm::ID_MNU_SAVE, "&Zapisz\tCtrl+S"},
        {MainFrm::ID_MNU_SAVEAS, "Zapisz &jako…\tCtrl+Shift+S"},
        {MainFrm::ID_MNU_CALIBRATIONDATA, "&Dane wzorcowania…"},
        {MainFrm::ID_MNU_QUIT, "Za&kończ\tCtrl+Q"},
    };
    for (const auto& item : items)
    {
        const wxMenuItem* found = bar->FindItem(item.id);
        ASSERT_TRUE(found) << item.label;
        // GetItemLabel keeps the "&" mnemonic and the part after the tab, so this comparison
        // covers the shortcut as well as the words.
        EXPECT_EQ(found->GetItemLabel(), wxString::FromUTF8(item.label));
    }
}

TEST_F(FileMenuTest, SaveAsksANameOnceThenKeepsTheFileAndTheTitleSaysSo)
{
    EXPECT_EQ(frame->GetTitle(), kProgram);
    CalibrateSamplePoints(frame);
    // Unsaved points alone do not mark the title: the star is expected only beside a file name.
    EXPECT_EQ(frame->GetTitle(), kProgram);

    // No extension typed: the file's own is added.
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_SAVE), ChooseFile(kSaveTitle, InFolder("waga 12")));
    const wxString path = InFolder("waga 12.gravik");
    EXPECT_EQ(frame->CalibrationFile(), path);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("waga 12.gravik – ") + kProgram);
    // The file is read back without the window, so the comparison is with what is really on the
    // disk.
    CalibrationRead saved = OpenCalibrationFile(path);
    ASSERT_TRUE(saved.calibration) << saved.fault;
    EXPECT_TRUE(*saved.calibration == frame->Entered());

    // A change marks the title; saving again asks nothing and writes the same file.
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("150,005"));
    // The star is the only difference from the title after the save, and the next save must take
    // it away again.
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("*waga 12.gravik – ") + kProgram);
    // With no wxTEST_DIALOG around it, a file dialog opened here would count as unexpected and
    // fail the test.
    Menu(MainFrm::ID_MNU_SAVE);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("waga 12.gravik – ") + kProgram);
    saved = OpenCalibrationFile(path);
    ASSERT_TRUE(saved.calibration) << saved.fault;
    // The reading comes back as it was typed, decimal comma included, not as a reformatted number.
    EXPECT_EQ(saved.calibration->readings.back(), "150,005");

    // Closing asks nothing once everything is saved.
    EXPECT_TRUE(frame->Close());
    // A closed frame is deleted only in idle processing. This carries the deletion out, which
    // leaves `frame` dangling, so a new window is put in its place for the fixture.
    wxTheApp->ProcessIdle();
    frame = CreateMainWindow();
    frame->Show(true);
}

TEST_F(FileMenuTest, OpenPutsTheFilesCalibrationInPlaceAsItWas)
{
    CalibrateSamplePoints(frame);
    Identification identification;
    // Non-ASCII letters, typographic quotes and a line break: text that a careless encoding or
    // escaping in the file would change.
    identification[kCustomer] = wxString::FromUTF8("Zakład „Żubr”\nul. Łąkowa 7");
    frame->Model().SetIdentification(identification);
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_SAVEAS), ChooseFile(kSaveTitle, InFolder("a.gravik")));
    // A copy, taken before the new calibration replaces what the window holds. The rows and the
    // column below are copied for the same reason.
    const Calibration saved = frame->Entered();
    const std::vector<std::vector<wxString>> standards = {Row(frame->lstWeight, 0),
                                                          Row(frame->lstWeight, 1)};
    const std::vector<wxString> points = Column(frame->lstVerifPoints, 1);

    // Saved just now: nothing to ask.
    Menu(MainFrm::ID_MNU_NEW);
    // A new calibration clears the inputs and the stored points, and also lets go of the file: the
    // title is back to the bare program name.
    EXPECT_TRUE(frame->Entered() == UntouchedCalibration());
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);
    EXPECT_EQ(frame->GetTitle(), kProgram);

    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_OPEN), ChooseFile(kOpenTitle, InFolder("a.gravik")));
    EXPECT_TRUE(frame->Entered() == saved);
    EXPECT_EQ(frame->tcScaleMaxLoad->GetValue(), "1000");
    EXPECT_EQ(
        (std::vector<std::vector<wxString>>{Row(frame->lstWeight, 0), Row(frame->lstWeight, 1)}),
        standards);
    EXPECT_EQ(Column(frame->lstVerifPoints, 1), points);
    // Filled lists are not enough: the calculation engine must hold the four results too.
    EXPECT_EQ(Engine().results.size(), 4u);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("a.gravik – ") + kProgram);
}

// A file that cannot be read says why, and the window keeps what it had.
TEST_F(FileMenuTest, AFileThatCannotBeReadChangesNothing)
{
    CalibrateSamplePoints(frame);
    // Saving first matters: with unsaved points, opening would begin with the question about them,
    // and the dialogs expected in the loop would no longer match.
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_SAVEAS), ChooseFile(kSaveTitle, InFolder("dobry.gravik")));
    const Calibration before = frame->Entered();
    // Each case is refused for a different reason: no content at all, the right format name with
    // version 99, and a format name that is not a calibration's.
    const struct
    {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"pusty.gravik", "", "plik jest niekompletny lub nie jest w formacie JSON"},
        {"nowszy.gravik", "{\"format\": \"gravik-calibration\", \"version\": 99}",
         "nieobsługiwana wersja zapisu"},
        {"dziennik.gravik", "{\"format\": \"gravik-journal\", \"version\": 2}",
         "plik nie jest zapisem wzorcowania programu Gravik"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the window opens the file. Binary mode keeps the text byte for byte.
        std::ofstream(InFolder(c.name).utf8_string(), std::ios::binary) << c.text;
        // The dialogs are expected in this order: the chooser, then the error that names the file
        // and the reason.
        wxTEST_DIALOG(Menu(MainFrm::ID_MNU_OPEN), ChooseFile(kOpenTitle, InFolder(c.name)),
                      ExpectMessage(wxString::FromUTF8("Nie można otworzyć pliku „") + c.name +
                                        wxString::FromUTF8("”: ") + wxString::FromUTF8(c.reason) +
                                        ".",
                                    "Otwieranie wzorcowania", wxOK | wxICON_ERROR));
        EXPECT_TRUE(frame->Entered() == before);
        // The earlier file also stays the current one, so a later plain save would still go there
        // and not to the file that was refused.
        EXPECT_EQ(frame->CalibrationFile(), InFolder("dobry.gravik"));
    }
}

// The three answers to the question before what is not saved is given up.
TEST_F(FileMenuTest, UnsavedCalibrationIsGivenUpOnlyAsTheUserAnswers)
{
    CalibrateSamplePoints(frame);
    const Calibration entered = frame->Entered();

    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_NEW),
                  ExpectUnsavedQuestion("Nowe wzorcowanie", wxID_CANCEL));
    EXPECT_TRUE(frame->Entered() == entered);

    // Only the question is expected: after a cancel the file chooser must not open at all.
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_OPEN),
                  ExpectUnsavedQuestion("Otwieranie wzorcowania", wxID_CANCEL));
    EXPECT_TRUE(frame->Entered() == entered);

    // "Zapisz" saves, asking a name when there is no file yet, then goes on.
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_NEW), ExpectUnsavedQuestion("Nowe wzorcowanie", wxID_YES),
                  ChooseFile(kSaveTitle, InFolder("rano.gravik")));
    EXPECT_TRUE(frame->Entered() == UntouchedCalibration());
    // The file must hold the calibration as it was before the window was cleared, which shows that
    // the save came first.
    const CalibrationRead saved = OpenCalibrationFile(InFolder("rano.gravik"));
    ASSERT_TRUE(saved.calibration) << saved.fault;
    EXPECT_TRUE(*saved.calibration == entered);

    // A save the user cancels goes nowhere.
    FillScale(frame);
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_NEW), ExpectUnsavedQuestion("Nowe wzorcowanie", wxID_YES),
                  ChooseFile(kSaveTitle, wxString(), wxID_CANCEL));
    // Answering yes and then cancelling the chooser cancels the whole command: the load entered by
    // FillScale is still in its field.
    EXPECT_EQ(frame->tcScaleMaxLoad->GetValue(), "1000");

    // Answering no discards the entries without offering a chooser.
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_NEW), ExpectUnsavedQuestion("Nowe wzorcowanie", wxID_NO));
    EXPECT_TRUE(frame->Entered() == UntouchedCalibration());
}

// The file is opened without the chooser: a report window opened at once after GTK's chooser
// closes can meet the chooser's folder reading ending late (criticals in its tree view) on a busy
// machine, and the chooser is not what this is about.
TEST_F(FileMenuTest, ReportGoesBesideTheOpenFile)
{
    CalibrateSamplePoints(frame);
    wxString reason;
    // `reason` is only of interest when the save fails; it is then printed with the failure.
    ASSERT_TRUE(SaveCalibrationFile(InFolder("waga-12.gravik"), frame->Entered(), wxDateTime::Now(),
                                    reason))
        << reason;
    ASSERT_TRUE(frame->OpenCalibration(InFolder("waga-12.gravik")));
    Click(frame->btReport);
    // The report takes the calibration file's name with its own extension: waga-12.gravik gives
    // waga-12.htm. The working directory is this same folder, so the default raport.htm would show
    // up here if it were written.
    EXPECT_TRUE(wxFileExists(InFolder("waga-12.htm")));
    EXPECT_FALSE(wxFileExists(InFolder("raport.htm")));
}

// The files saved or opened last are offered again, also after the program is started anew.
TEST_F(FileMenuTest, RecentFilesAreOfferedAndKeptInTheSettings)
{
    // Nothing in the test creates config/gravik, so keeping the settings has to make the folders
    // as well.
    const wxString settings =
        wxFileName(folder.Path() + "/config/gravik", "settings.json").GetFullPath();
    // Must come before the saves, or the two files would not be recorded in these settings.
    frame->KeepSettings(settings);
    CalibrateSamplePoints(frame);
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_SAVEAS),
                  ChooseFile(kSaveTitle, InFolder("pierwszy.gravik")));
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_SAVEAS), ChooseFile(kSaveTitle, InFolder("drugi.gravik")));
    const Calibration second = frame->Entered();

    // Plays a restart of the program: the old window goes, the application's objects are reset,
    // and a new window is given the same settings path. What it knows of the recent files can then
    // come only from that file.
    DestroyTopLevel(frame);
    ResetAppObjects();
    frame = CreateMainWindow();
    frame->Show(true);
    frame->KeepSettings(settings);
    // The latest comes first: drugi.gravik was saved after pierwszy.gravik.
    EXPECT_EQ(LoadSettings(settings, wxDateTime::Now()).settings.RecentFiles(),
              (std::vector<wxString>{InFolder("drugi.gravik"), InFolder("pierwszy.gravik")}));
    // wxID_FILE1 is the id the toolkit's file history gives to its first entry.
    wxMenuItem* latest = frame->GetMenuBar()->FindItem(wxID_FILE1);
    ASSERT_TRUE(latest);
    EXPECT_TRUE(latest->GetItemLabel().Contains("drugi.gravik"));

    // Opens the file directly: neither a chooser nor a question is expected, as nothing has been
    // entered in the new window.
    Menu(wxID_FILE1);
    EXPECT_TRUE(frame->Entered() == second);
    EXPECT_EQ(frame->CalibrationFile(), InFolder("drugi.gravik"));
}

TEST_F(FileMenuTest, CalibrationDataEnteredInTheDialogIsKept)
{
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_CALIBRATIONDATA),
                  ExpectDialog<CalibrationDataDlg>([](CalibrationDataDlg* dialog) {
                      // ChangeValue sets the text without sending a text event, unlike SetValue.
                      dialog->fields[kInstrument]->ChangeValue("Waga analityczna");
                      dialog->fields[kCustomer]->ChangeValue(
                          wxString::FromUTF8("Zakład „Żubr”\nul. Łąkowa 7"));
                      return int(wxID_OK);
                  }));
    const Identification& entered = frame->Entered().identification;
    EXPECT_EQ(entered[kInstrument], "Waga analityczna");
    EXPECT_EQ(entered[kCustomer], wxString::FromUTF8("Zakład „Żubr”\nul. Łąkowa 7"));
    // The date the dialog offers is kept with the rest.
    EXPECT_EQ(entered[kCalibrationDate], wxDateTime::Today().Format("%Y-%m-%d"));

    // Cancelled, the dialog changes nothing.
    wxTEST_DIALOG(Menu(MainFrm::ID_MNU_CALIBRATIONDATA),
                  ExpectDialog<CalibrationDataDlg>([](CalibrationDataDlg* dialog) {
                      dialog->fields[kInstrument]->ChangeValue("inna");
                      return int(wxID_CANCEL);
                  }));
    // The text typed before the cancel, "inna", must not have reached the calibration.
    EXPECT_EQ(frame->Entered().identification[kInstrument], "Waga analityczna");
}
