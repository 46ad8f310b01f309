#include "gui/MainFrmDrivers.h"

#include "ui/main/MainFrm.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <vector>

namespace
{

const wxString kAddCaption = "Dodawanie punktu wzorcowania";
const wxString kStoreQuestion =
    wxString::FromUTF8("Czy chcesz dodać do listy aktualny punkt wzorcowania?");

// A calibration of a 200 g scale read to 0.001 g, point by point.
class PointDoubtsTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        MainFrmTest::SetUp();
        FillScale(frame, "0", "200", "0.001");
    }

    // Begins the next point, as "Następny punkt" answered "Tak" does.
    void NextPoint()
    {
        wxTEST_DIALOG(
            Click(frame->btNewPoint),
            ExpectMessage(wxString::FromUTF8("Czy na pewno chcesz przejść do następnego punktu "
                                             "wzorcowania?"),
                          "Nowy punkt wzorcowania", wxYES_NO | wxICON_QUESTION, wxID_YES));
    }

    // The point's load, the standards on the pan (nominal masses) and the readings, typed.
    void EnterPoint(const wxString& load, const std::vector<const char*>& standards,
                    const std::vector<const char*>& readings)
    {
        frame->tcVerCurrentLoad->SetValue(load);
        for (const char* mass : standards)
            wxTEST_DIALOG(Click(frame->btNewWeight),
                          AnswerStandard({mass, "0", "0.0001", "2"}, kNewStandard));
        for (const char* reading : readings)
            wxTEST_DIALOG(Click(frame->btAddMeas),
                          AnswerReading(reading, wxID_OK, wxEmptyString,
                                        frame->chUnit->GetStringSelection()));
    }

    // "Dalej" on "Aktualny punkt" answered "Tak": the add-point click it posts is still pending.
    void NextOnCurrentPoint()
    {
        frame->nbWizard->ChangeSelection(3);
        wxTEST_DIALOG(
            Click(frame->btVerificationPointNext),
            ExpectMessage(kStoreQuestion, kAddCaption, wxYES_NO | wxICON_QUESTION, wxID_YES));
    }

    // The row that the results page shows for the current point (its load in whole grams).
    std::vector<wxString> ShownRow() const
    {
        return {frame->tcVerCurrentLoad->GetValue() + ".000000 g",
                frame->tcVerResultError->GetValue() + " g",
                frame->tcVerExtUncertainity->GetValue() + " g"};
    }

    long Stored() const { return frame->lstVerifPoints->GetItemCount(); }

    std::vector<wxString> LastRow() const { return Row(frame->lstVerifPoints, Stored() - 1); }
};

} // namespace

// Each slip seen at the bench is named before its point is stored, by the add-point button and by
// "Dalej" on "Aktualny punkt" alike: "Nie" stores nothing, "Tak" stores the point as it is.
TEST_F(PointDoubtsTest, EachSlipIsNamedAndOnlyTakStoresThePoint)
{
    const struct
    {
        const char* name;
        std::vector<const char*> standards;
        std::vector<const char*> readings;
        std::vector<wxString> doubts;
        const char* error;
    } cases[] = {
        {"a 20 g standard for a load of 50 g",
         {"20"},
         {"50.003", "50.004", "50.003"},
         {SumDoubt("20.000000 g", "50.000000 g")},
         "30.003333 g"},
        {"no reading", {"20", "20", "10"}, {}, {kNoReadingDoubt}, "-50.000000 g"},
        {"a single reading", {"50"}, {"50.002"}, {kOneReadingDoubt}, "0.002000 g"},
        {"a single reading with nothing on the pan",
         {},
         {"50.001"},
         {SumDoubt("0.000000 g", "50.000000 g"), kOneReadingDoubt},
         "50.001000 g"},
    };
    long stored = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (stored > 0)
            NextPoint();
        EnterPoint("50", c.standards, c.readings);

        wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts(c.doubts, wxID_NO));
        EXPECT_EQ(Stored(), stored);

        NextOnCurrentPoint();
        wxTEST_DIALOG(wxTheApp->ProcessPendingEvents(), ExpectDoubts(c.doubts, wxID_NO));
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(frame->nbWizard->GetSelection(), 4);

        NextOnCurrentPoint();
        wxTEST_DIALOG(wxTheApp->ProcessPendingEvents(), ExpectDoubts(c.doubts, wxID_YES));
        ASSERT_EQ(Stored(), ++stored);
        EXPECT_EQ(LastRow(), ShownRow());
        EXPECT_EQ(LastRow()[1], c.error);
    }
}

// A point that looks right is stored at once, as is a load met again with other results on the
// way back down; the very row stored last is asked about whichever way it comes again.
TEST_F(PointDoubtsTest, RightPointsAreStoredAtOnceTheLastRowAgainIsAskedAbout)
{
    // Any question not expected here reaches the safety net and fails the test.
    EnterPoint("100", {"100"}, {"100.001", "100.002", "100.002"});
    Click(frame->btVerAddPoint);
    ASSERT_EQ(Stored(), 1);
    const std::vector<wxString> first = LastRow();
    EXPECT_EQ(first, ShownRow());

    wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts({kSameRowDoubt}, wxID_NO));
    NextOnCurrentPoint();
    wxTEST_DIALOG(wxTheApp->ProcessPendingEvents(), ExpectDoubts({kSameRowDoubt}, wxID_NO));
    EXPECT_EQ(Stored(), 1);

    NextPoint();
    EnterPoint("200", {"100", "100"}, {"200.003", "200.002"});
    NextOnCurrentPoint();
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(Stored(), 2);
    EXPECT_EQ(LastRow(), ShownRow());

    NextPoint();
    EnterPoint("100", {"100"}, {"100.000", "100.001", "100.001"});
    Click(frame->btVerAddPoint);
    ASSERT_EQ(Stored(), 3);
    EXPECT_EQ(LastRow(), ShownRow());
    EXPECT_NE(LastRow(), first);

    wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts({kSameRowDoubt}, wxID_YES));
    EXPECT_EQ(
        Column(frame->lstVerifPoints, 0),
        (std::vector<wxString>{"100.000000 g", "200.000000 g", "100.000000 g", "100.000000 g"}));
    EXPECT_EQ(Row(frame->lstVerifPoints, 2), Row(frame->lstVerifPoints, 3));
}

// "Nie" is the question's default: Enter, or a hurried key, stores nothing.
TEST_F(PointDoubtsTest, EnterOnTheQuestionStoresNothing)
{
    EnterPoint("50", {"20"}, {"50.003", "50.004"});
    {
        AnswerInRealLoops answers{
            EnterOnMessage(SumDoubt("20.000000 g", "50.000000 g") +
                           wxString::FromUTF8("\n\nCzy mimo to dodać punkt?"))};
        Click(frame->btVerAddPoint);
    }
    EXPECT_EQ(Stored(), 0);
}

// A reading typed without its decimal comma, a load above the scale's maximum and a point in
// another unit than the rows above it: each raises the one question, once, naming that slip
// alone; "Nie" stores nothing, "Tak" stores the point as it is.
TEST_F(PointDoubtsTest, FarReadingLoadAboveMaxAndAnotherUnitAreEachAskedAbout)
{
    const struct
    {
        const char* name;
        int unit; // the index of the unit chosen before the point is entered
        const char* load;
        std::vector<const char*> standards;
        std::vector<const char*> readings;
        wxString doubt;
    } cases[] = {
        {"50,001 typed as 50001",
         1,
         "50",
         {"50"},
         {"50.001", "50001", "50.002"},
         FarReadingDoubt(2, "50001", "50.000000 g")},
        {"a load of 250 g on a 200 g scale",
         1,
         "250",
         {"200", "50"},
         {"250.001", "250.002"},
         AboveMaxDoubt("250.000000 g", "200.000000 g")},
        {"the unit switched to mg under rows in g",
         0,
         "50",
         {"50"},
         {"50.001", "50.002"},
         UnitDoubt("g", "mg")},
    };
    long stored = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (stored > 0)
            NextPoint();
        SelectUnit(frame, c.unit);
        EnterPoint(c.load, c.standards, c.readings);

        wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts({c.doubt}, wxID_NO));
        EXPECT_EQ(Stored(), stored);

        wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts({c.doubt}, wxID_YES));
        ASSERT_EQ(Stored(), ++stored);
    }
    EXPECT_EQ(Column(frame->lstVerifPoints, 0),
              (std::vector<wxString>{"50.000000 g", "250.000000 g", "50.000000 mg"}));
}
