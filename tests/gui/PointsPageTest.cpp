/*
 * Checks how calibration points get into the table of points and out of it, and how the wizard's
 * buttons move between pages. The add-point button reads the window's fields and the engine's
 * results. Missing data or a load below the minimum is refused with a message, while doubtful
 * points are stored only after a question is confirmed. Leaving the current point with "next"
 * merely posts an add-point click, so those tests must run the pending events before they look at
 * the table. Dialogs are expected in the order they appear.
 */
#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "ui/main/MainFrm.h"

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
const wxString kMissingData =
    wxString::FromUTF8("Brak niektórych danych do dodania punktu wzorcowania.");
const wxString kBelowMinimum =
    wxString::FromUTF8("Aktualne obciężenie jest mniejsze od minimalnego obciążenia wagi.");
const wxString kDeleteCaption = "Usuwanie punktu wzorcowania";
const wxString kDeleteQuestion =
    wxString::FromUTF8("Czy na pewno chcesz usunąć punkt wzorcowania z listy?");
const wxString kNewPointQuestion =
    wxString::FromUTF8("Czy na pewno chcesz przejść do następnego punktu wzorcowania?");

// Expects no dialog, so it suits only a point that raises neither a refusal nor a doubt. SetValue
// sends a text event, so the window's handlers see the load as if it were typed.
void AddPointAt(MainFrm* frame, const char* load)
{
    frame->tcVerCurrentLoad->SetValue(load);
    Click(frame->btVerAddPoint);
}

// Which row goes depends on the remembered one, not on an argument; the question is expected in
// either case.
void AnswerDeletion(MainFrm* frame, int answer)
{
    wxTEST_DIALOG(
        Click(frame->btVerDeletePoint),
        ExpectMessage(kDeleteQuestion, kDeleteCaption, wxYES_NO | wxICON_QUESTION, answer));
}

} // namespace

TEST_F(MainFrmTest, StoredPointHoldsTheEngineResultsWithTheUnit)
{
    // The two calls report success the opposite way round: AddStandard gives a false value when
    // the standard is taken, AddReading a true one.
    ASSERT_FALSE(frame->Model().AddStandard({"100", "0.001", "0.0016", "2"}));
    for (const char* reading : {"100.002", "100.003", "100.001"})
        ASSERT_TRUE(frame->Model().AddReading(reading));
    FillScale(frame, "0", "1000", "0,01");
    AddPointAt(frame, "100");

    ASSERT_EQ(frame->lstVerifPoints->GetItemCount(), 1);
    // The readings average 100.002 and the standard is worth 100 + 0.001, so the error is 0.001.
    // The uncertainty combines 0.01/(2√3) = 0.002887 for the reading unit, 0.0016/2 = 0.0008 for
    // the standard and 0.001/√3 = 0.000577 for the spread. The root of their squares is 0.003051,
    // and times the factor 2 it gives 0.006101.
    EXPECT_EQ(Row(frame->lstVerifPoints, 0),
              (std::vector<wxString>{"100.000000 g", "0.001000 g", "0.006101 g"}));

    // The same point twice is two rows once the user stores it despite the doubt; a later unit
    // applies to later rows only, once the user stores it despite that doubt.
    frame->tcVerCurrentLoad->SetValue("100");
    wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts({kSameRowDoubt}));
    SelectUnit(frame, 2);
    wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts({UnitDoubt("g", "kg")}));
    // Only the unit's label changes: the load stays 100 and is not converted, and the two rows
    // already stored keep their g.
    EXPECT_EQ(Column(frame->lstVerifPoints, 0),
              (std::vector<wxString>{"100.000000 g", "100.000000 g", "100.000000 kg"}));
    EXPECT_EQ(Row(frame->lstVerifPoints, 0), Row(frame->lstVerifPoints, 1));
}

TEST_F(MainFrmTest, PointNeedsCoverageFactorAndLoadTextFirst)
{
    FillScale(frame);
    frame->tcVerExtCoefficient->SetValue("");
    frame->tcVerCurrentLoad->SetValue("10");
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectMessage(kMissingData, kAddCaption, wxICON_INFORMATION));

    frame->tcVerExtCoefficient->SetValue("2");
    frame->tcVerCurrentLoad->SetValue("");
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectMessage(kMissingData, kAddCaption, wxICON_INFORMATION));
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);

    // Even with every other field unreadable, this message comes first.
    FillScale(frame, "x", "x", "x");
    // "x" is text, so it does not count as missing; only the emptied factor brings up this
    // message.
    frame->tcVerCurrentLoad->SetValue("x");
    frame->tcVerExtCoefficient->SetValue("");
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectMessage(kMissingData, kAddCaption, wxICON_INFORMATION));
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);
}

TEST_F(MainFrmTest, PointBelowMinimumLoadIsRefusedEqualAndAboveMaximumAccepted)
{
    FillScale(frame, "10", "200");

    // Short of the minimum 10 by one unit of the sixth decimal, the last one the table shows. The
    // refusal comes alone, with no doubts asked although the point has no standards or readings.
    frame->tcVerCurrentLoad->SetValue("9.999999");
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectMessage(kBelowMinimum, kAddCaption, wxICON_INFORMATION));
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);

    // Above the maximum is only a doubt: the point is stored once the user says so.
    StoreBarePoint(frame, "10");
    frame->tcVerCurrentLoad->SetValue("500");
    // One question carries all three doubts, in this order: the standards' sum, the lack of
    // readings, the maximum.
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectDoubts({SumDoubt("0.000000 g", "500.000000 g"), kNoReadingDoubt,
                                AboveMaxDoubt("500.000000 g", "200.000000 g")}));
    StoreBarePoint(frame, "50");
    EXPECT_EQ(Column(frame->lstVerifPoints, 0),
              (std::vector<wxString>{"10.000000 g", "500.000000 g", "50.000000 g"}));
}

TEST_F(MainFrmTest, PointWithoutReadingsStoresMinusTheStandards)
{
    FillScale(frame);
    ASSERT_FALSE(frame->Model().AddStandard({"100", "0.001", "0.0016", "2"}));
    frame->tcVerCurrentLoad->SetValue("100");
    // The standard's nominal 100 matches the load, so the sum raises no doubt and the lack of
    // readings is the only one. With no readings the average counts as 0, and the error is 0 -
    // (100 + 0.001).
    wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts({kNoReadingDoubt}));
    EXPECT_EQ(frame->lstVerifPoints->GetItemText(0, 1), "-100.001000 g");
}

TEST_F(MainFrmTest, DeletingPointsFollowsTheRememberedRow)
{
    wxTEST_DIALOG(Click(frame->btVerDeletePoint),
                  ExpectMessage(wxString::FromUTF8("Nie wybrano punktu do usunięcia."),
                                kDeleteCaption, wxICON_INFORMATION));

    FillScale(frame);
    for (const char* load : {"1", "2", "3"})
        StoreBarePoint(frame, load);
    FocusRow(frame->lstVerifPoints, 0);

    // The remembered row survives a "no", so the next deletion needs no new focus.
    AnswerDeletion(frame, wxID_NO);
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 3);

    // No new focus report: the row that moved up is offered next.
    AnswerDeletion(frame, wxID_YES);
    // The index stays 0 while the rows move up: the first "yes" removes load 1, the second removes
    // load 2, and load 3 is left at index 0.
    AnswerDeletion(frame, wxID_YES);
    EXPECT_EQ(Column(frame->lstVerifPoints, 0), (std::vector<wxString>{"3.000000 g"}));
    EXPECT_EQ(frame->selectedVerifPoint, 0);

    // This removes the last row, so index 0 then points past the end of an empty table.
    FocusRow(frame->lstVerifPoints, 0);
    AnswerDeletion(frame, wxID_YES);
    // The remembered row is gone: the question comes again and nothing is removed.
    AnswerDeletion(frame, wxID_YES);
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);
}

TEST_F(MainFrmTest, NextPointEmptiesStandardsAndReadingsAndKeepsScaleAndTable)
{
    frame->tcScaleMinLoad->SetValue("1");
    frame->tcScaleMaxLoad->SetValue("200");
    frame->tcScaleReadingUnit->SetValue("0.01");
    // Differs from the 2 expected after the reset, so that the check can tell a restored default
    // from an untouched field.
    frame->tcVerExtCoefficient->SetValue("3");
    StoreBarePoint(frame, "100");
    // Added after the point is stored, so that the reset has a standard and a reading to clear.
    ASSERT_FALSE(frame->Model().AddStandard({"100", "0", "0", "2"}));
    ASSERT_TRUE(frame->Model().AddReading("100"));
    // Starting on the last page makes both outcomes visible: "no" stays on 4, "yes" goes back to
    // 0.
    frame->nbWizard->ChangeSelection(4);

    wxTEST_DIALOG(Click(frame->btNewPoint),
                  ExpectMessage(kNewPointQuestion, "Nowy punkt wzorcowania",
                                wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(frame->lstWeight->GetItemCount(), 1);
    EXPECT_EQ(frame->nbWizard->GetSelection(), 4);

    wxTEST_DIALOG(Click(frame->btNewPoint),
                  ExpectMessage(kNewPointQuestion, "Nowy punkt wzorcowania",
                                wxYES_NO | wxICON_QUESTION, wxID_YES));
    EXPECT_EQ(frame->lstWeight->GetItemCount(), 0);
    EXPECT_EQ(frame->lstMeas->GetItemCount(), 0);
    EXPECT_TRUE(Engine().weights.empty());
    EXPECT_TRUE(Engine().results.empty());
    EXPECT_EQ(frame->tcVerCurrentLoad->GetValue(), "");
    EXPECT_EQ(frame->tcVerExtCoefficient->GetValue(), "2");
    EXPECT_EQ(Engine().verCurrentLoad, 0.0);
    EXPECT_EQ(Engine().verExtCoefficient, 2.0);
    EXPECT_EQ(Engine().scaleMinLoad, 1.0);
    EXPECT_EQ(Engine().scaleMaxLoad, 200.0);
    // With no standards or readings only the kept reading unit counts: 2 * 0.01/(2√3) = 0.005774.
    // This also shows that the results were worked out anew with the factor 2, as 3 would give
    // 0.008660.
    EXPECT_EQ(frame->tcVerExtUncertainity->GetValue(), "0.005774");
    EXPECT_EQ(frame->nbWizard->GetSelection(), 0);
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 1);
}

TEST_F(MainFrmTest, WizardButtonsShowTheirPages)
{
    struct Step
    {
        wxButton* button;
        int page;
    };
    // Each button leads to a fixed page whatever page is showing. The third click comes while page
    // 0 is selected and must land on 2, where a step relative to the current page would give 1.
    // The "next" button of the current point is left out because it asks a question.
    const Step steps[] = {
        {frame->btScaleNext, 1},
        {frame->btWeightPrev, 0},
        {frame->btWeightNext, 2},
        {frame->btMeasPrev, 1},
        {frame->btMeasNext, 3},
        {frame->btVerificationPointPrev, 2},
        {frame->btVerificationAllPointsPrev, 3},
    };
    for (const Step& step : steps)
    {
        Click(step.button);
        EXPECT_EQ(frame->nbWizard->GetSelection(), step.page) << step.button->GetName();
    }
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);
}

TEST_F(MainFrmTest, TabsAskNothing)
{
    // Any question would reach the safety net and fail the test.
    for (int page : {4, 3, 0})
    {
        // Unlike ChangeSelection, SetSelection sends the page-change events, so any handler tied
        // to them gets its chance to ask. The yield then lets posted events run too.
        frame->nbWizard->SetSelection(page);
        wxYield();
        EXPECT_EQ(frame->nbWizard->GetSelection(), page);
    }
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);
}

TEST_F(MainFrmTest, LeavingResultsPageOffersToStoreThePointLater)
{
    const wxString question =
        wxString::FromUTF8("Czy chcesz dodać do listy aktualny punkt wzorcowania?");
    FillScale(frame);
    frame->tcVerCurrentLoad->SetValue("5");
    frame->nbWizard->ChangeSelection(3);

    // Either answer moves on to page 4; it decides only whether an add-point click is posted.
    wxTEST_DIALOG(Click(frame->btVerificationPointNext),
                  ExpectMessage(question, kAddCaption, wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(frame->nbWizard->GetSelection(), 4);
    // Running the queue shows that "no" left no click behind; without this the empty table would
    // prove nothing.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);

    Click(frame->btVerificationAllPointsPrev);
    wxTEST_DIALOG(Click(frame->btVerificationPointNext),
                  ExpectMessage(question, kAddCaption, wxYES_NO | wxICON_QUESTION, wxID_YES));
    EXPECT_EQ(frame->nbWizard->GetSelection(), 4);
    // The click is posted: nothing is stored until the event loop runs.
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);
    // The posted click passes the same checks as a direct one, so the doubts are raised here and
    // not during the click on "next".
    wxTEST_DIALOG(wxTheApp->ProcessPendingEvents(),
                  ExpectDoubts({SumDoubt("0.000000 g", "5.000000 g"), kNoReadingDoubt}));
    EXPECT_EQ(Column(frame->lstVerifPoints, 0), (std::vector<wxString>{"5.000000 g"}));

    // The offer to store comes before any check of the fields. The missing factor is noticed only
    // when the posted click runs, by which time page 4 is already showing, and the window stays
    // there.
    frame->tcVerExtCoefficient->SetValue("");
    wxTEST_DIALOG(Click(frame->btVerificationPointNext),
                  ExpectMessage(question, kAddCaption, wxYES_NO | wxICON_QUESTION, wxID_YES));
    wxTEST_DIALOG(wxTheApp->ProcessPendingEvents(),
                  ExpectMessage(kMissingData, kAddCaption, wxICON_INFORMATION));
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 1);
    EXPECT_EQ(frame->nbWizard->GetSelection(), 4);
}
