#include "gui/MainFrmDrivers.h"
#include "support/ScopedPolishLocale.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "ui/Look.h"
#include "ui/MainFrm.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cmath>
#include <limits>
#include <string>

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
        frame->Model().NewPoint();
        for (double mass : {c.first, c.second})
            ASSERT_FALSE(frame->Model().AddStandard({FormatShortest(mass), "0", "0", "2"}));
        frame->tcVerCurrentLoad->SetValue(c.load);
        EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(), wxString::FromUTF8(c.shown));
        EXPECT_EQ(frame->stWeightNominalMassSum->GetForegroundColour(), c.colour);
    }

    frame->Model().NewPoint();
    frame->tcVerCurrentLoad->SetValue("");
    EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(), "0.000000");
    EXPECT_EQ(frame->stWeightNominalMassSum->GetForegroundColour(), kDarkGreen);
}

TEST_F(MainFrmTest, RefreshShowsEveryResultOfOneStandardAndThreeReadings)
{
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
    EXPECT_EQ(frame->stResultAverStdDev->GetLabel(), "0.000577");
    EXPECT_EQ(frame->tcVerResultError->GetValue(), "0.001000");
    EXPECT_EQ(frame->tcVerExtUncertainity->GetValue(), "0.006101");
}

TEST_F(MainFrmTest, ChoosingUnitChangesTheSixUnitLabelsOnly)
{
    frame->tcScaleReadingUnit->SetValue("0.01");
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
    frame->selectedWeight = 0;
    frame->selectedMeas = 0;
    frame->tcScaleMinLoad->SetValue("1");
    EXPECT_EQ(frame->selectedWeight, -1);
    EXPECT_EQ(frame->selectedMeas, -1);
}

TEST_F(MainFrmTest, DisplayIsTheSameUnderPolishLocale)
{
    wxString uncertainty;
    wxString mean;
    double load = 0;
    {
        ScopedPolishLocale polish;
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
