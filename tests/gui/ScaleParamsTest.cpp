/*
 * Checks that text put into the main window's fields reaches the engine as numbers and that the
 * labels, colours and tooltips follow. One test types real keys, while the others call SetValue,
 * which raises the same text event as typing, so the engine and the labels can be read on the next
 * line without waiting. Standards, readings and whole calibrations go in through the frame's
 * model, and the window is expected to show them at once. Tests that run several cases on one
 * window must clear or overwrite what the previous case left.
 */
#include "gui/MainFrmDrivers.h"
#include "support/ScopedPolishLocale.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "ui/look/Look.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

// Real key events go to whatever holds the keyboard, so the window is raised and the focus awaited
// before typing, and the full text is awaited before anything is compared. The expected label is
// 0.01 / (2 * sqrt(3)) = 0.002887.
TEST_F(MainFrmTest, TypingCommaDecimalShowsScaleUncertainty)
{
    frame->Raise();
    frame->tcScaleReadingUnit->SetFocus();
    ASSERT_TRUE(WaitFor("the focus on tcScaleReadingUnit",
                        [&] { return wxWindow::FindFocus() == frame->tcScaleReadingUnit; }));

    wxUIActionSimulator sim;
    sim.Text("0,01");
    ASSERT_TRUE(WaitFor("tcScaleReadingUnit holding \"0,01\"",
                        [&] { return frame->tcScaleReadingUnit->GetValue() == "0,01"; }));

    EXPECT_EQ(Engine().scaleReadingUnit, 0.01);
    EXPECT_EQ(frame->stScaleStdUncertainity->GetLabel(), "0.002887");
}

TEST_F(MainFrmTest, FieldTextsEnterEngineWholeOrAsNoNumber)
{
    // An empty field counts as 0 while the user types; other text that is no number enters as
    // NaN, never as its numeric prefix.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* text;
        double value;
    };
    // A leading space is accepted but a trailing one is not, and a comma counts as a decimal point
    // once: "-2,5" is -2.5 while "1,5,7" is no number.
    const Case cases[] = {{"0.01", 0.01}, {"", 0},      {" 5", 5},      {"-2,5", -2.5},
                          {"12abc", nan}, {"abc", nan}, {"1,5,7", nan}, {"5 ", nan}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        frame->tcScaleReadingUnit->SetValue(c.text);
        frame->tcScaleMinLoad->SetValue(c.text);
        frame->tcScaleMaxLoad->SetValue(c.text);
        frame->tcVerCurrentLoad->SetValue(c.text);
        frame->tcVerExtCoefficient->SetValue(c.text);
        for (const double value :
             {Engine().scaleReadingUnit, Engine().scaleMinLoad, Engine().scaleMaxLoad,
              Engine().verCurrentLoad, Engine().verExtCoefficient})
        {
            // NaN compares unequal even to itself, so EXPECT_EQ would fail on the very result that
            // is wanted here.
            if (std::isnan(c.value))
                EXPECT_TRUE(std::isnan(value));
            else
                EXPECT_EQ(value, c.value);
        }
    }
}

TEST_F(MainFrmTest, NominalSumColourAndMarkerCompareExactlyWithLoad)
{
    struct Case
    {
        double first, second;
        const char* load;
        // UTF-8 text, hence FromUTF8 at the comparison. The marker tells how the sum stands to the
        // load: 100 against 150 is "za mało", against 80 "za dużo".
        const char* shown;
        wxColour colour;
    };
    const Case cases[] = {
        {50, 50, "100", "100.000000", kDarkGreen},
        {50, 50, "150", "100.000000 (za mało)", kDarkRed},
        {50, 50, "80", "100.000000 (za dużo)", kDarkRed},
        // 0.1 + 0.2 is a little more than the double nearest 0.3.
        {0.1, 0.2, "0.3", "0.300000 (za dużo)", kDarkRed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        // Drops the previous case's standards; without it the second case would sum to 200 instead
        // of 100.
        frame->Model().NewPoint();
        for (double mass : {c.first, c.second})
            ASSERT_FALSE(frame->Model().AddStandard({FormatShortest(mass), "0", "0", "2"}));
        frame->tcVerCurrentLoad->SetValue(c.load);
        EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(), wxString::FromUTF8(c.shown));
        EXPECT_EQ(frame->stWeightNominalMassSum->GetForegroundColour(), c.colour);
    }

    // With no standards the sum is 0, and an empty load counts as 0 too, so the two are equal:
    // green, without a marker.
    frame->Model().NewPoint();
    frame->tcVerCurrentLoad->SetValue("");
    EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(), "0.000000");
    EXPECT_EQ(frame->stWeightNominalMassSum->GetForegroundColour(), kDarkGreen);
}

TEST_F(MainFrmTest, RefreshShowsEveryResultOfOneStandardAndThreeReadings)
{
    // AddStandard gives a false value when the standard is taken, the opposite of AddReading
    // below.
    ASSERT_FALSE(frame->Model().AddStandard({"100", "0.001", "0.0016", "2"}));
    for (const char* reading : {"100.002", "100.003", "100.001"})
        ASSERT_TRUE(frame->Model().AddReading(reading));
    frame->tcScaleReadingUnit->SetValue("0.01");
    frame->tcVerCurrentLoad->SetValue("100");

    EXPECT_EQ(frame->stScaleStdUncertainity->GetLabel(), "0.002887");
    EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(), "100.000000");
    EXPECT_EQ(frame->stWeightErrorSum->GetLabel(), "0.001000");
    EXPECT_EQ(frame->stResultCount->GetLabel(), "3");
    EXPECT_EQ(frame->stResultAverage->GetLabel(), "100.002000");
    // The readings' standard deviation is 0.001, and divided by sqrt(3) it gives 0.000577 for
    // their mean.
    EXPECT_EQ(frame->stResultAverStdDev->GetLabel(), "0.000577");
    // The mean less the nominal mass and its error: 100.002 - (100 + 0.001) = 0.001.
    EXPECT_EQ(frame->tcVerResultError->GetValue(), "0.001000");
    // Twice the root of the summed squares of 0.002887, 0.000577 and 0.0016 / 2 = 0.0008, which is
    // 2 * 0.003051 = 0.006101.
    EXPECT_EQ(frame->tcVerExtUncertainity->GetValue(), "0.006101");
}

TEST_F(MainFrmTest, ChoosingUnitChangesTheSixUnitLabelsOnly)
{
    frame->tcScaleReadingUnit->SetValue("0.01");
    // Kept to show that a new unit relabels the values without converting them: 0.01 stays 0.01.
    const wxString before = frame->stScaleStdUncertainity->GetLabel();

    SelectUnit(frame, 2);

    for (wxStaticText* label : {frame->stMinLoadUnit, frame->stMaxLoadUnit, frame->stReadingUnit,
                                frame->stVerCurrentLoadUnit, frame->stVerResultErrorUnit,
                                frame->stVerExtUncertainityUnit})
        EXPECT_EQ(label->GetLabel(), "kg") << label->GetName();
    EXPECT_EQ(frame->stScaleStdUncertainity->GetLabel(), before);
    EXPECT_EQ(Engine().scaleReadingUnit, 0.01);
    EXPECT_EQ(frame->tcScaleReadingUnit->GetValue(), "0.01");
}

TEST_F(MainFrmTest, RefreshForgetsChosenStandardAndReading)
{
    // Row 0 is set directly, with no row in either list; a change in an unrelated field is enough
    // to put both back to -1, meaning nothing chosen.
    frame->selectedWeight = 0;
    frame->selectedMeas = 0;
    frame->tcScaleMinLoad->SetValue("1");
    EXPECT_EQ(frame->selectedWeight, -1);
    EXPECT_EQ(frame->selectedMeas, -1);
}

// Polish uses a decimal comma, so locale-dependent code would print "0,002887" and read "1.5" as
// 1. The values are collected inside the scope and compared after it.
TEST_F(MainFrmTest, DisplayIsTheSameUnderPolishLocale)
{
    wxString uncertainty;
    wxString mean;
    double load = 0;
    {
        ScopedPolishLocale polish;
        // Without this check the test would pass under the default locale and prove nothing.
        ASSERT_TRUE(polish.Active()) << "no Polish locale: pl_PL.UTF-8 is not generated";

        frame->tcScaleReadingUnit->SetValue("0,01");
        frame->tcVerCurrentLoad->SetValue("1.5");
        ASSERT_TRUE(frame->Model().AddReading("100.25"));
        uncertainty = frame->stScaleStdUncertainity->GetLabel();
        mean = frame->stResultAverage->GetLabel();
        load = Engine().verCurrentLoad;
    }
    EXPECT_EQ(uncertainty, "0.002887");
    EXPECT_EQ(mean, "100.250000");
    EXPECT_EQ(load, 1.5);
}

namespace
{

const wxString kLimitsAtOdds =
    wxString::FromUTF8("Minimalne obciążenie wagi nie jest mniejsze od maksymalnego.");
const wxString kUnreadableTip =
    wxString::FromUTF8("Nieczytelna wartość: wpisz liczbę, np. 0.01 lub 0,01.");
const wxString kUnitNotConverted =
    wxString::FromUTF8("Zmiana jednostki nie przelicza wprowadzonych wartości.");

// The tooltip of a marked field, empty for a field that is not marked; a field marked without a
// tooltip or a tooltip without the mark's colours fails the test.
wxString MarkOf(const wxTextCtrl* field)
{
    const wxToolTip* tip = field->GetToolTip();
    const bool coloured =
        field->GetBackgroundColour() == kUnreadableField && field->GetForegroundColour() == kInk;
    // The expectation is not fatal, so the helper can still return the tooltip for the caller to
    // compare.
    EXPECT_EQ(tip != nullptr, coloured) << field->GetName();
    return tip ? tip->GetTip() : wxString();
}

} // namespace

// A minimum not below the maximum marks both fields as long as both hold numbers that are at
// odds; a field whose text is no number keeps its own mark and tooltip; nothing is refused.
TEST_F(MainFrmTest, LimitsAtOddsMarkBothFieldsAsLongAsTheyAre)
{
    // The steps run in order on the same two fields, so each also checks that the marks of the
    // step before are renewed or removed. Equal limits, 300 and 300, are at odds, while 300 and
    // 300,5 are not. An empty field is not compared, although the engine counts it as 0. "22o" and
    // "3OO" hold letters, not zeros.
    const struct
    {
        const char* minLoad;
        const char* maxLoad;
        wxString minMark, maxMark;
    } steps[] = {
        {"", "", "", ""},
        {"300", "", "", ""},
        {"300", "220", kLimitsAtOdds, kLimitsAtOdds},
        {"300", "300", kLimitsAtOdds, kLimitsAtOdds},
        {"3", "300", "", ""},
        {"300", "300", kLimitsAtOdds, kLimitsAtOdds},
        {"300", "300,5", "", ""},
        {"300", "22o", "", kUnreadableTip},
        {"300", "220", kLimitsAtOdds, kLimitsAtOdds},
        {"3OO", "220", kUnreadableTip, ""},
        {"300", "220", kLimitsAtOdds, kLimitsAtOdds},
        {"", "220", "", ""},
    };
    for (const auto& s : steps)
    {
        SCOPED_TRACE(std::string(s.minLoad) + " .. " + s.maxLoad);
        frame->tcScaleMinLoad->SetValue(s.minLoad);
        frame->tcScaleMaxLoad->SetValue(s.maxLoad);
        EXPECT_EQ(MarkOf(frame->tcScaleMinLoad), s.minMark);
        EXPECT_EQ(MarkOf(frame->tcScaleMaxLoad), s.maxMark);
        EXPECT_EQ(MarkOf(frame->tcScaleReadingUnit), "");
    }

    // Limits at odds are no refusal of the page's own: its "Dalej" goes on.
    FillScale(frame, "300", "220", "0.01");
    Click(frame->btScaleNext);
    EXPECT_EQ(frame->nbWizard->GetSelection(), 1);

    // Limits put in place by a calibration opened or restored are marked as typed ones are.
    Calibration opened = UntouchedCalibration();
    opened.fields.minLoad = "10";
    opened.fields.maxLoad = "220";
    // The fields still hold 300 and 220 and are marked, so this replacement has to clear the marks
    // as well as set new texts.
    ASSERT_TRUE(frame->Model().Replace(opened));
    EXPECT_EQ(MarkOf(frame->tcScaleMinLoad), "");
    EXPECT_EQ(MarkOf(frame->tcScaleMaxLoad), "");
    // Raises the minimum to the maximum, 220 and 220, the smallest change that puts them at odds.
    opened.fields.minLoad = "220";
    ASSERT_TRUE(frame->Model().Replace(opened));
    EXPECT_EQ(MarkOf(frame->tcScaleMinLoad), kLimitsAtOdds);
    EXPECT_EQ(MarkOf(frame->tcScaleMaxLoad), kLimitsAtOdds);
}

// A unit changed while standards, readings or stored points are entered is said once, on
// "Parametry wagi" and in no box, and stays said until another calibration is put in place; a
// unit changed with nothing entered says nothing.
TEST_F(MainFrmTest, UnitChangedOverEnteredDataIsSaidOnceOnTheScalePage)
{
    const struct
    {
        const char* name;
        // Returns void because the ASSERT macros need it; a failure there leaves the lambda, not
        // the test.
        std::function<void()> enter;
    } ways[] = {
        {"a standard",
         [this] {
             ASSERT_FALSE(frame->Model().AddStandard({"100", "0", "0.0001", "2"}));
         }},
        {"a reading",
         [this] {
             ASSERT_TRUE(frame->Model().AddReading("100.001"));
         }},
        {"a stored point",
         [this] {
             StoreBarePoint(frame, "100");
         }},
    };
    // Filled scale fields do not count as entered data: the first unit changes in the loop must
    // stay silent.
    FillScale(frame);
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.name);
        // Any box shown here reaches the safety net and fails the test.
        SelectUnit(frame, 2);
        SelectUnit(frame, 1);
        EXPECT_FALSE(frame->stScaleStatus->IsShown());

        way.enter();
        SelectUnit(frame, 2);
        EXPECT_TRUE(frame->stScaleStatus->IsShown());
        EXPECT_EQ(frame->stScaleStatus->GetLabel(), kUnitNotConverted);
        EXPECT_EQ(frame->stScaleStatus->GetForegroundColour(), kDarkOrange);

        // Further changes, even back to the unit in use when the data was entered, must not take
        // the message away.
        SelectUnit(frame, 0);
        SelectUnit(frame, 1);
        EXPECT_TRUE(frame->stScaleStatus->IsShown());
        EXPECT_EQ(frame->stScaleStatus->GetLabel(), kUnitNotConverted);

        // Also removes what this way entered, which the next round relies on when it expects
        // silence at its start. The scale fields are emptied with it and so are filled again.
        ASSERT_TRUE(frame->Model().Replace(UntouchedCalibration()));
        EXPECT_FALSE(frame->stScaleStatus->IsShown());
        FillScale(frame);
    }
}
