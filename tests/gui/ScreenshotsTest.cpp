// Pictures of the windows for the README and for looking at the layout; they are taken
// only when GRAVIK_SCREENSHOTS names a directory (scripts/screenshots.sh).

#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

TEST_F(MainFrmTest, ScreenshotsOfEveryPage)
{
    SKIP_UNLESS_SCREENSHOTS_WANTED();

    CalibrateSamplePoints(frame);

    const char* const names[] = {"page-0-scale", "page-1-standards", "page-2-readings",
                                 "page-3-current-point", "page-4-all-points"};
    for (int page = 0; page < 5; ++page)
    {
        frame->nbWizard->ChangeSelection(page);
        SaveScreenshot(frame, names[page]);
    }
}

// The scale page with what it warns of: load limits at odds, and a unit changed over readings.
TEST_F(MainFrmTest, ScreenshotOfTheScalePageWarnings)
{
    SKIP_UNLESS_SCREENSHOTS_WANTED();

    FillScale(frame, "300", "220", "0.001");
    ASSERT_TRUE(frame->Model().AddReading("100.001"));
    SelectUnit(frame, 0);
    SaveScreenshot(frame, "page-0-scale-warnings");
}

TEST_F(MainFrmTest, ScreenshotOfTheReadingDialog)
{
    SKIP_UNLESS_SCREENSHOTS_WANTED();

    AnswerInRealLoops answers({[](wxDialog* dialog) {
        WaitFor("the dialog shown on screen", [dialog] { return dialog->IsShownOnScreen(); });
        auto* reading = dynamic_cast<wxTextEntryDialog*>(dialog);
        ASSERT_NE(reading, nullptr);
        reading->SetValue("150.002");
        SaveScreenshot(dialog, "reading-dialog");
        EndDialog(dialog, wxID_CANCEL);
    }});
    Click(frame->btAddMeas);
}

// "Pomiary" with a reading in another unit refused in its quick field.
TEST_F(MainFrmTest, ScreenshotOfTheReadingsPageRefusal)
{
    SKIP_UNLESS_SCREENSHOTS_WANTED();

    ASSERT_TRUE(frame->Model().AddReading("100.002"));
    frame->nbWizard->ChangeSelection(2);
    TypeInto(frame->tcQuickReading, "100,0023 kg");
    PressKey(WXK_RETURN, [this] { return frame->stReadingRefusal->IsShown(); });
    SaveScreenshot(frame, "page-2-readings-refusal");
}
