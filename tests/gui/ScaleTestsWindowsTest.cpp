// The menu "Badania" and the windows of the scale's tests, driven by keyboard as the technician
// works in them beside the main window: the repeatability test's readings and results, the
// eccentricity test's five positions, and the tests' data following the calibration when it is
// put in place and kept in its file.

#include "gui/MainFrmDrivers.h"

#include "core/record/CalibrationFile.h"
#include "ui/EccentricityDlg.h"
#include "ui/RepeatabilityDlg.h"
#include "ui/look/Look.h"
#include "ui/main/MainFrm.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/tooltip.h>

#include <string>
#include <vector>

namespace
{

const wxString kAdvice = wxString::FromUTF8("Zalecane jest co najmniej 5 pomiarów.");
const wxString kDeleteQuestion = wxString::FromUTF8("Czy na pewno chcesz usunąć pomiar z listy?");

// The main window with a scale of Max 200 g read to 0.0001 g.
class ScaleTestsWindowsTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        MainFrmTest::SetUp();
        FillScale(frame, "0.01", "200", "0.0001");
    }

    // The window that the menu item `id` opens, once it is on screen with the keyboard.
    template <class Window>
    Window* Open(int id, Window* (MainFrm::*window)() const, CallSite site = Here())
    {
        ChooseMenu(frame, id);
        Window* opened = (frame->*window)();
        if (!opened)
        {
            ADD_FAILURE_AT(site.file, site.line) << "no window opened";
            return nullptr;
        }
        ActivateWindow(opened);
        WaitFor(
            "the window on screen", [opened] { return opened->IsShownOnScreen(); }, 5000, site);
        return opened;
    }

    RepeatabilityDlg* OpenRepeatability(CallSite site = Here())
    {
        return Open(MainFrm::ID_MNU_REPEATABILITY, &MainFrm::RepeatabilityWindow, site);
    }

    EccentricityDlg* OpenEccentricity(CallSite site = Here())
    {
        return Open(MainFrm::ID_MNU_ECCENTRICITY, &MainFrm::EccentricityWindow, site);
    }

    // Types `text` into the empty field and presses Enter; `done` tells when it has been taken.
    static void Enter(wxTextCtrl* field, const wxString& text, const std::function<bool()>& done,
                      CallSite site = Here())
    {
        TypeInto(field, text, site);
        PressKey(WXK_RETURN, done, wxMOD_NONE, site);
    }

    // The results as the window shows them: n, the mean, s, s/d and the advice, empty when hidden.
    static std::vector<wxString> Results(const RepeatabilityDlg* window)
    {
        return {window->stCount->GetLabel(), window->stMean->GetLabel(),
                window->stDeviation->GetLabel(), window->stDeviationInDivisions->GetLabel(),
                window->stAdvice->IsShown() ? window->stAdvice->GetLabel() : wxString()};
    }

    // ΔI2 to ΔI5, the largest |ΔI| and its position, as the window shows them.
    static std::vector<wxString> Results(const EccentricityDlg* window)
    {
        std::vector<wxString> shown;
        for (std::size_t i = 1; i < kEccentricityPositions; ++i)
            shown.push_back(window->stDifferences[i]->GetLabel());
        shown.push_back(window->stLargest->GetLabel());
        shown.push_back(window->stLargestPosition->GetLabel());
        return shown;
    }
};

} // namespace

TEST_F(ScaleTestsWindowsTest, MenuOffersTheTestsAfterTheBalanceAndOpensEachWindowOnce)
{
    wxMenuBar* bar = frame->GetMenuBar();
    const int tests = bar->FindMenu(wxString::FromUTF8("Badania"));
    ASSERT_NE(tests, wxNOT_FOUND);
    EXPECT_EQ(bar->GetMenuLabel(tests), "&Badania");
    EXPECT_EQ(bar->GetMenuLabel(tests - 1), "Wa&ga");
    EXPECT_EQ(bar->GetLabel(MainFrm::ID_MNU_REPEATABILITY),
              wxString::FromUTF8("&Powtarzalność..."));
    EXPECT_EQ(bar->GetLabel(MainFrm::ID_MNU_ECCENTRICITY), wxString::FromUTF8("&Mimośrodowość..."));

    RepeatabilityDlg* repeatability = OpenRepeatability();
    ASSERT_TRUE(repeatability);
    EXPECT_EQ(repeatability->GetTitle(), wxString::FromUTF8("Badanie powtarzalności"));
    EXPECT_TRUE(repeatability->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(repeatability->IsModal());
    // Escape closes it; chosen again, the same window comes back.
    ASSERT_TRUE(FocusOn(repeatability->tcLoad));
    EXPECT_TRUE(PressKey(WXK_ESCAPE, [&] { return !repeatability->IsShown(); }));
    EXPECT_EQ(OpenRepeatability(), repeatability);
    EXPECT_TRUE(repeatability->IsShown());

    EccentricityDlg* eccentricity = OpenEccentricity();
    ASSERT_TRUE(eccentricity);
    EXPECT_EQ(eccentricity->GetTitle(), wxString::FromUTF8("Badanie mimośrodowości"));
    EXPECT_TRUE(eccentricity->HasFlag(wxRESIZE_BORDER));
    ASSERT_TRUE(FocusOn(eccentricity->tcPositions[0]));
    EXPECT_TRUE(PressKey(WXK_ESCAPE, [&] { return !eccentricity->IsShown(); }));
    EXPECT_EQ(OpenEccentricity(), eccentricity);
    EXPECT_TRUE(repeatability->IsShown());
}

TEST_F(ScaleTestsWindowsTest, RepeatabilityReadingsTypedWithEnterGiveTheMeanAndDeviation)
{
    RepeatabilityDlg* window = OpenRepeatability();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->tcLoad->GetToolTip());
    TypeInto(window->tcLoad, "150");
    EXPECT_EQ(frame->Entered().repeatability.load, "150");
    EXPECT_EQ(Results(window), (std::vector<wxString>{"0", "", "", "", kAdvice}));
    EXPECT_EQ(window->stUnits[2]->GetLabel(), "g");

    // 100.0001, 100.0003, 100.0002: the mean 100.0002, deviations -1, +1 and 0 in the fourth
    // decimal, s = sqrt(2e-8 / 2) = 0.0001, which is one division.
    const std::vector<wxString> typed = {"100.0001", "100.0003", "100,0002 g"};
    for (std::size_t i = 0; i < typed.size(); ++i)
        Enter(window->tcReading, typed[i],
              [&] { return window->lstReadings->GetItemCount() == int(i + 1); });
    EXPECT_EQ(Column(window->lstReadings, 0), (std::vector<wxString>{"1", "2", "3"}));
    EXPECT_EQ(Column(window->lstReadings, 1),
              (std::vector<wxString>{"100.0001", "100.0003", "100,0002"}));
    EXPECT_EQ(window->tcReading->GetValue(), "");
    EXPECT_EQ(Results(window),
              (std::vector<wxString>{"3", "100.000200", "0.000100", "1.000000", kAdvice}));
    // The main window's point has none of them.
    EXPECT_EQ(frame->lstMeas->GetItemCount(), 0);

    // Two more: 100.0000 and 100.0004 add deviations -2 and +2, s = sqrt(10e-8 / 4) =
    // 0.000158114, 1.581139 divisions; five readings are enough.
    Enter(window->tcReading, "100.0000", [&] { return window->lstReadings->GetItemCount() == 4; });
    Enter(window->tcReading, "100.0004", [&] { return window->lstReadings->GetItemCount() == 5; });
    EXPECT_EQ(Results(window),
              (std::vector<wxString>{"5", "100.000200", "0.000158", "1.581139", ""}));
}

// Tab goes down each window as it reads, "Z wagi" after the readings and "Zamknij" last.
TEST_F(ScaleTestsWindowsTest, TabGoesThroughEachWindowInReadingOrder)
{
    RepeatabilityDlg* repeatability = OpenRepeatability();
    ASSERT_TRUE(repeatability);
    ASSERT_TRUE(FocusOn(repeatability->tcLoad));
    // "Edytuj…", "Usuń" and "Z wagi" are off: nothing chosen, no balance.
    for (wxWindow* next : std::initializer_list<wxWindow*>{
             repeatability->lstReadings, repeatability->tcReading, repeatability->btClose})
        EXPECT_TRUE(PressKey(WXK_TAB, [next] { return wxWindow::FindFocus() == next; }))
            << next->GetName();
    repeatability->Hide();

    EccentricityDlg* eccentricity = OpenEccentricity();
    ASSERT_TRUE(eccentricity);
    ASSERT_TRUE(FocusOn(eccentricity->tcLoad));
    for (wxWindow* next : eccentricity->tcPositions)
        EXPECT_TRUE(PressKey(WXK_TAB, [next] { return wxWindow::FindFocus() == next; }))
            << next->GetName();
    EXPECT_TRUE(PressKey(WXK_TAB, [&] { return wxWindow::FindFocus() == eccentricity->btClose; }));
}

TEST_F(ScaleTestsWindowsTest, RefusedRepeatabilityReadingStaysWithItsReason)
{
    RepeatabilityDlg* window = OpenRepeatability();
    ASSERT_TRUE(window);
    const wxString reason = wxString::FromUTF8("Waga podaje wynik w kg, a wybrana jednostka to g.");
    Enter(window->tcReading, "0.1 kg", [&] { return window->stReadingRefusal->GetLabel() != ""; });
    EXPECT_EQ(window->stReadingRefusal->GetLabel(), reason);
    // The window widens for it rather than cut it.
    EXPECT_GE(window->stReadingRefusal->GetSize().x, window->stReadingRefusal->GetBestSize().x);
    EXPECT_LE(window->stReadingRefusal->GetRect().GetRight(), window->GetClientSize().x);
    EXPECT_EQ(window->tcReading->GetValue(), "0.1 kg");
    EXPECT_EQ(window->tcReading->GetBackgroundColour(), kUnreadableField);
    EXPECT_EQ(window->lstReadings->GetItemCount(), 0);
    EXPECT_TRUE(frame->Entered().repeatability.readings.empty());

    // Put right, it is taken and the reason goes.
    window->tcReading->Clear();
    EXPECT_EQ(window->stReadingRefusal->GetLabel(), "");
    Enter(window->tcReading, "100.1", [&] { return window->lstReadings->GetItemCount() == 1; });
}

TEST_F(ScaleTestsWindowsTest, RepeatabilityReadingIsEditedAndRemoved)
{
    RepeatabilityDlg* window = OpenRepeatability();
    ASSERT_TRUE(window);
    for (const char* typed : {"100.0001", "100.0003", "100.0002"})
        ASSERT_TRUE(frame->Model().AddRepeatabilityReading(typed));
    EXPECT_FALSE(window->btEdit->IsEnabled());
    EXPECT_FALSE(window->btDelete->IsEnabled());

    // The first, 100.0001, becomes 100.0004: the mean 100.0003, s still 0.0001.
    FocusRow(window->lstReadings, 0);
    ASSERT_TRUE(window->btEdit->IsEnabled());
    wxTEST_DIALOG(Click(window->btEdit), AnswerReading("100.0004", wxID_OK, "100.0001"));
    EXPECT_EQ(Column(window->lstReadings, 1),
              (std::vector<wxString>{"100.0004", "100.0003", "100.0002"}));
    EXPECT_EQ(Results(window),
              (std::vector<wxString>{"3", "100.000300", "0.000100", "1.000000", kAdvice}));

    // Removing it leaves 100.0003 and 100.0002, renumbered: the mean 100.00025 and
    // s = sqrt(2 * 0.00005^2 / 1) = 0.0000707.
    EXPECT_FALSE(window->btDelete->IsEnabled());
    FocusRow(window->lstReadings, 0);
    wxTEST_DIALOG(Click(window->btDelete), ExpectMessage(kDeleteQuestion, "Usuwanie pomiaru",
                                                         wxYES_NO | wxICON_QUESTION, wxID_YES));
    EXPECT_EQ(Column(window->lstReadings, 0), (std::vector<wxString>{"1", "2"}));
    EXPECT_EQ(Column(window->lstReadings, 1), (std::vector<wxString>{"100.0003", "100.0002"}));
    EXPECT_EQ(Results(window),
              (std::vector<wxString>{"2", "100.000250", "0.000071", "0.707107", kAdvice}));
    EXPECT_EQ(frame->Entered().repeatability.readings,
              (std::vector<wxString>{"100.0003", "100.0002"}));
}

TEST_F(ScaleTestsWindowsTest, EccentricityReadingsGiveTheDifferencesAndTheLargest)
{
    EccentricityDlg* window = OpenEccentricity();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->tcLoad->GetToolTip());
    TypeInto(window->tcLoad, "70");
    EXPECT_EQ(frame->Entered().eccentricity.load, "70");

    // Against the centre's 70.0000: +0.0002, -0.0003, +0.0001 and 0; the largest is 0.0003,
    // at position 3.
    const std::vector<wxString> typed = {"70.0000", "70.0002", "69.9997", "70.0001", "70"};
    for (std::size_t i = 0; i < kEccentricityPositions; ++i)
        Enter(window->tcPositions[i], typed[i],
              [&] { return frame->Entered().eccentricity.readings[i] == typed[i]; });
    EXPECT_EQ(Results(window),
              (std::vector<wxString>{"0.000200", "-0.000300", "0.000100", "0.000000", "0.000300",
                                     wxString::FromUTF8("Położenie 3 (tył, lewa strona)")}));
}

TEST_F(ScaleTestsWindowsTest, EccentricityReadingIsSetWhenItsFieldLosesTheFocus)
{
    EccentricityDlg* window = OpenEccentricity();
    ASSERT_TRUE(window);
    TypeInto(window->tcPositions[0], "50.001");
    EXPECT_EQ(frame->Entered().eccentricity.readings[0], "");
    TypeInto(window->tcPositions[1], "50.003");
    EXPECT_EQ(frame->Entered().eccentricity.readings[0], "50.001");
    // Tab takes the keyboard on, as a click does.
    PressKey(WXK_TAB, [&] { return wxWindow::FindFocus() == window->tcPositions[2]; });
    EXPECT_EQ(frame->Entered().eccentricity.readings[1], "50.003");
    EXPECT_EQ(window->stDifferences[1]->GetLabel(), "0.002000");
    EXPECT_EQ(window->stDifferences[2]->GetLabel(), "");
    EXPECT_EQ(window->stLargestPosition->GetLabel(),
              wxString::FromUTF8("Położenie 2 (przód, lewa strona)"));

    // A refused text is marked with its reason and changes nothing.
    Enter(window->tcPositions[2], "abc",
          [&] { return window->tcPositions[2]->GetToolTip() != nullptr; });
    EXPECT_EQ(window->tcPositions[2]->GetBackgroundColour(), kUnreadableField);
    EXPECT_EQ(window->stReadingRefusal->GetLabel(), window->tcPositions[2]->GetToolTip()->GetTip());
    EXPECT_EQ(frame->Entered().eccentricity.readings[2], "");
}

TEST_F(ScaleTestsWindowsTest, TestsFollowTheCalibrationPutInPlaceAndAreKeptInItsFile)
{
    RepeatabilityDlg* repeatability = OpenRepeatability();
    EccentricityDlg* eccentricity = OpenEccentricity();
    ASSERT_TRUE(repeatability && eccentricity);
    CalibrationModel& model = frame->Model();
    model.SetRepeatabilityLoad("150");
    for (const char* typed : {"100.0001", "100.0003", "100.0002"})
        ASSERT_TRUE(model.AddRepeatabilityReading(typed));
    model.SetEccentricityLoad("70");
    for (std::size_t i = 0; i < kEccentricityPositions; ++i)
        ASSERT_TRUE(model.SetEccentricityReading(i, wxString::Format("70.000%zu", i)));

    const wxString path = wxFileName(wxFileName::GetTempDir(),
                                     wxString::Format("gravik-tests-%lu.gravik", wxGetProcessId()))
                              .GetFullPath();
    wxString reason;
    ASSERT_TRUE(SaveCalibrationFile(path, frame->Entered(), wxDateTime::Now(), reason)) << reason;
    ASSERT_TRUE(model.Replace(UntouchedCalibration()));
    EXPECT_EQ(repeatability->tcLoad->GetValue(), "");
    EXPECT_EQ(repeatability->lstReadings->GetItemCount(), 0);
    EXPECT_EQ(eccentricity->tcPositions[4]->GetValue(), "");
    EXPECT_EQ(eccentricity->stLargest->GetLabel(), "");

    ASSERT_TRUE(frame->OpenCalibration(path));
    wxRemoveFile(path);
    EXPECT_EQ(repeatability->tcLoad->GetValue(), "150");
    EXPECT_EQ(Column(repeatability->lstReadings, 1),
              (std::vector<wxString>{"100.0001", "100.0003", "100.0002"}));
    EXPECT_EQ(repeatability->stMean->GetLabel(), "100.000200");
    EXPECT_EQ(eccentricity->tcLoad->GetValue(), "70");
    EXPECT_EQ(eccentricity->tcPositions[4]->GetValue(), "70.0004");
    EXPECT_EQ(eccentricity->stLargest->GetLabel(), "0.000400");
}
