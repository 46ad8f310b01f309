/*
 * Drives the main window through a whole calibration of three load points and checks what comes
 * out at the end. Each pass of the loop goes through wizard pages 0 to 3, stores the point, which
 * leads to page 4, and returns to page 0 for the next one. The scale's parameters are typed once,
 * ahead of the loop, and the stored points pile up in one list. The report and the clipboard text
 * are then compared as a whole, so an error in any point shows there.
 */
#include "gui/MainFrmDrivers.h"
#include "support/FileBytes.h"

#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace
{

struct Point
{
    const char* load;
    StandardFields standard;
    std::vector<const char*> readings;
};

// A real click is handled only once events are processed, hence the wait for the page before the
// caller goes on.
void ShowPageWithMouse(MainFrm* frame, wxButton* button, int page)
{
    MouseClickOn(button);
    WaitFor("page " + std::to_string(page) + " after a click on " + button->GetName().utf8_string(),
            [&] { return frame->nbWizard->GetSelection() == page; });
}

} // namespace

// Three load points from the scale's parameters to the report and the clipboard, typed and
// clicked for real where a user would.
TEST_F(MainFrmTest, ThreePointCalibrationEndsInReportAndClipboard)
{
    ScopedWorkingDirectory directory;
    // Decimal commas and points are mixed on purpose of coverage, and the last point has two
    // readings instead of three.
    const Point points[] = {
        {"100", {"100", "0,001", "0.0016", "2"}, {"100.002", "100,003", "100.001"}},
        {"200", {"200", "0.002", "0.003", "2"}, {"200.01", "200.01", "200.01"}},
        {"500", {"500", "-0.005", "0.008", "2"}, {"500.02", "500.01"}},
    };
    const wxString storeQuestion =
        wxString::FromUTF8("Czy chcesz dodać do listy aktualny punkt wzorcowania?");
    const wxString nextQuestion =
        wxString::FromUTF8("Czy na pewno chcesz przejść do następnego punktu wzorcowania?");

    frame->Raise();
    TypeInto(frame->tcScaleMinLoad, "1");
    TypeInto(frame->tcScaleMaxLoad, "1000");
    TypeInto(frame->tcScaleReadingUnit, "0,01");

    int stored = 0;
    for (const Point& point : points)
    {
        SCOPED_TRACE(point.load);
        TypeInto(frame->tcVerCurrentLoad, point.load);
        ShowPageWithMouse(frame, frame->btScaleNext, 1);

        wxTEST_DIALOG(Click(frame->btNewWeight), AnswerStandard(point.standard, kNewStandard));
        ShowPageWithMouse(frame, frame->btWeightNext, 2);

        for (const char* reading : point.readings)
            wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading(reading));
        ShowPageWithMouse(frame, frame->btMeasNext, 3);

        // Raised before the click, as the wait below compares the list's length with it.
        ++stored;
        // The wait belongs inside the macro: the question opens while the click's events are
        // processed, and its expected answer holds only there.
        wxTEST_DIALOG(
            {
                MouseClickOn(frame->btVerificationPointNext);
                WaitFor(std::to_string(stored) + " stored points",
                        [&] { return frame->lstVerifPoints->GetItemCount() == stored; });
            },
            ExpectMessage(storeQuestion, "Dodawanie punktu wzorcowania", wxYES_NO | wxICON_QUESTION,
                          wxID_YES));
        EXPECT_EQ(frame->nbWizard->GetSelection(), 4);

        wxTEST_DIALOG(Click(frame->btNewPoint),
                      ExpectMessage(nextQuestion, "Nowy punkt wzorcowania",
                                    wxYES_NO | wxICON_QUESTION, wxID_YES));
        EXPECT_EQ(frame->nbWizard->GetSelection(), 0);
    }

    Click(frame->btReport);
    EXPECT_EQ(FileBytes("raport.htm"),
              FileBytes(GRAVIK_TEST_DATA_DIR "/report-three-point-calibration.htm"));

    wxTEST_DIALOG(
        Click(frame->btVerCopyToClipboard),
        ExpectMessage(wxString::FromUTF8("Dane z tabeli zostały pomyślnie skopiowane do pamięci."),
                      "Kopiowanie do schowka", wxOK | wxICON_INFORMATION));
    wxTextDataObject text;
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    // The second column is the mean reading less the standard's corrected mass: 200.01 - (200 +
    // 0.002) = 0.008, and 500.015 - (500 - 0.005) = 0.020.
    EXPECT_EQ(text.GetText(), "100.000000 g\t0.001000 g\t0.006101 g\r"
                              "200.000000 g\t0.008000 g\t0.006506 g\r"
                              "500.000000 g\t0.020000 g\t0.014048 g\r");
}
