/*
 * Drives the wizard's main window with simulated keys and mouse clicks, then checks the focus, the
 * page shown, the lists and the engine's data. The fixture fills the scale fields and shows the
 * window; tests add rows through its helpers, focus a control and press keys, mostly with a
 * condition that tells when the key has worked. Dialogs are modal, so the action that opens one
 * runs inside wxTEST_DIALOG together with its answer. The frame keeps the chosen row of a list as
 * an index from 0, or -1 for none, and a refresh clears the chosen standard or reading.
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
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{

// The main window shown and active, with scale parameters that take any standard and point
// used here.
class KeyboardTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        // The base class goes first: the lines below already use frame.
        MainFrmTest::SetUp();
        frame->tcScaleMinLoad->SetValue("0.001");
        frame->tcScaleMaxLoad->SetValue("1000");
        frame->tcScaleReadingUnit->SetValue("0.01");
        frame->Raise();
        // A fatal failure here makes googletest skip the test body, so no keys are sent to a
        // window that is not on screen.
        ASSERT_TRUE(WaitFor("the main window shown on screen",
                            [this] { return frame->IsShownOnScreen(); }));
    }

    void AddStandard(const wxString& mass)
    {
        // The first list is what gets typed into the dialog, the second what it should hold when
        // it opens; for an edit the second list is the row's present values.
        wxTEST_DIALOG(Click(frame->btNewWeight),
                      AnswerStandard({mass, "0", "0", "2"}, kNewStandard));
    }

    void AddReading(const wxString& typed)
    {
        wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading(typed));
    }

    // A point at 1 g, stored despite the `doubts` it raises.
    void AddPoint(const std::vector<wxString>& doubts)
    {
        // The callers first add a standard of 1 and a reading of 1, so the load has to be 1 as
        // well for the expected doubts to be the whole list.
        frame->tcVerCurrentLoad->SetValue("1");
        wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectDoubts(doubts));
    }

    // Shows the page of a list and gives the list the keyboard focus.
    void FocusList(wxListCtrl* list, int page)
    {
        // The page has to be shown first, since a control on a hidden page cannot take the focus.
        // ChangeSelection, unlike SetSelection, sends no page-change events, so handlers of those
        // events do not run.
        frame->nbWizard->ChangeSelection(page);
        ASSERT_TRUE(FocusOn(list));
    }

    // A refresh, as any change of an input field makes one.
    void Refresh() { frame->tcVerCurrentLoad->SetValue(frame->tcVerCurrentLoad->GetValue()); }
};

// Lets the toolkit's double-click time pass, so that the next click is a click of its own.
void WaitPastDoubleClick()
{
    // GetMetric gives -1 where the platform does not know the time, and 500 ms then stands in for
    // it. With the margin of 100, a metric of 400 waits 500 ms and an unknown one 600 ms.
    const int time = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    PumpEvents((time > 0 ? time : 500) + 100);
}

bool ShownSelected(const wxListCtrl* list, long row)
{
    // Reads the control's own state, which is separate from the row index kept in the frame; tests
    // compare both, because a row could look selected without being chosen, or the reverse.
    return list->GetItemState(row, wxLIST_STATE_SELECTED) != 0;
}

// FromUTF8 keeps the Polish letters right whatever the locale, which matters for constants built
// before main() runs.
const wxString kStandardDeleteQuestion =
    wxString::FromUTF8("Czy na pewno chcesz usunąć wzorzec z listy?");
const wxString kReadingDeleteQuestion =
    wxString::FromUTF8("Czy na pewno chcesz usunąć pomiar z listy?");
const wxString kPointDeleteQuestion =
    wxString::FromUTF8("Czy na pewno chcesz usunąć punkt wzorcowania z listy?");
// Asked on the way from page 3 to page 4 by the Next button or by Enter in the last field.
const wxString kStoreQuestion =
    wxString::FromUTF8("Czy chcesz dodać do listy aktualny punkt wzorcowania?");

} // namespace

// The window opens with the keyboard on the unit, the first control of its first page: the first
// keys typed after the start reach it, with no Tab before them.
TEST_F(KeyboardTest, FirstKeysAfterTheStartReachTheUnit)
{
    // A key sent before the window is active could miss the unit choice.
    ASSERT_TRUE(WaitFor("the main window active", [this] { return frame->IsActive(); }));
    ASSERT_TRUE(PressKey(WXK_DOWN, [this] { return frame->chUnit->GetStringSelection() == "kg"; }));
    // The label is a different control, so its change shows that the frame handled the new unit
    // and not merely that the choice moved.
    EXPECT_EQ(frame->stReadingUnit->GetLabel(), "kg");
}

// Walks a closed ring on each page: it starts on the last control, visits the tabs and then the
// whole order, and so ends where it began. Page 3, with three controls, takes four Tabs.
TEST_F(KeyboardTest, TabFollowsEachPageAsTheEyeReadsIt)
{
    struct Page
    {
        int index;
        std::vector<std::string> order; // "none": the unit choice, see FocusName
    };
    const Page pages[] = {
        {0,
         {"none", "tcScaleMinLoad", "tcScaleMaxLoad", "tcScaleReadingUnit", "tcVerCurrentLoad",
          "btScaleNext"}},
        {1,
         {"lstWeight", "btNewWeight", "btEditWeight", "btDeleteWeight", "btMakeUpLoad",
          "btWeightPrev", "btWeightNext"}},
        {2,
         {"lstMeas", "tcQuickReading", "btAddMeas", "btEditMeas", "btDeleteMeas", "btMeasPrev",
          "btMeasNext"}},
        {3, {"tcVerExtCoefficient", "btVerificationPointPrev", "btVerificationPointNext"}},
        {4,
         {"lstVerifPoints", "btVerCopyToClipboard", "btVerAddPoint", "btVerDeletePoint",
          "btNewPoint", "btVerificationAllPointsPrev", "btReport"}},
    };
    for (const Page& page : pages)
    {
        SCOPED_TRACE(page.index);
        frame->nbWizard->ChangeSelection(page.index);
        // From the page's last control Tab goes to the tabs, never to the logo panel, and on
        // into the page from its top.
        wxWindow* last = wxWindow::FindWindowByName(page.order.back(), frame);
        ASSERT_TRUE(FocusOn(last));
        std::vector<std::string> expected = {"notebook"};
        expected.insert(expected.end(), page.order.begin(), page.order.end());
        for (const std::string& name : expected)
        {
            // Each Tab starts from where the one before really landed, so one control skipped or
            // added shifts all the names after it; read the first failure on a page first.
            const wxWindow* before = wxWindow::FindFocus();
            PressKey(WXK_TAB, [before] { return wxWindow::FindFocus() != before; });
            EXPECT_EQ(FocusName(), name);
        }
    }
}

// Each step sets its own starting page and focus, so a failed step does not upset the next one.
TEST_F(KeyboardTest, NextAndBackLeaveTheFocusInTheNewPagesFirstField)
{
    struct Step
    {
        int from;
        wxWindow* pressed; // Enter on a button presses it; in a last field it goes on
        int to;
        std::string focus;
    };
    // The unit choice reads as "chUnit" when a page turn lands on it, but as "none" when Tab
    // reaches it in the test above.
    const Step steps[] = {
        {0, frame->btScaleNext, 1, "lstWeight"},
        {0, frame->tcVerCurrentLoad, 1, "lstWeight"},
        {1, frame->btWeightNext, 2, "lstMeas"},
        {2, frame->btMeasNext, 3, "tcVerExtCoefficient"},
        {3, frame->btVerificationPointNext, 4, "lstVerifPoints"},
        {3, frame->tcVerExtCoefficient, 4, "lstVerifPoints"},
        {4, frame->btVerificationAllPointsPrev, 3, "tcVerExtCoefficient"},
        {3, frame->btVerificationPointPrev, 2, "lstMeas"},
        {2, frame->btMeasPrev, 1, "lstWeight"},
        {1, frame->btWeightPrev, 0, "chUnit"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.pressed->GetName().utf8_string());
        frame->nbWizard->ChangeSelection(step.from);
        ASSERT_TRUE(FocusOn(step.pressed));
        // Page and focus are tested together, because a turned page whose focus stayed behind
        // would still fail the user.
        const auto arrived = [&] {
            return frame->nbWizard->GetSelection() == step.to && FocusName() == step.focus;
        };
        // Going on to page 4 asks whether to store the current point. The answer is No, so the
        // list stays empty and the second step to page 4 meets the same state as the first.
        if (step.to == 4)
        {
            // The key press belongs inside the macro, which also fails the test if the expected
            // question does not come up.
            wxTEST_DIALOG(EXPECT_TRUE(PressKey(WXK_RETURN, arrived)),
                          ExpectMessage(kStoreQuestion, "Dodawanie punktu wzorcowania",
                                        wxYES_NO | wxICON_QUESTION, wxID_NO));
        }
        else
        {
            EXPECT_TRUE(PressKey(WXK_RETURN, arrived))
                << "page " << frame->nbWizard->GetSelection() << ", focus " << FocusName();
        }
    }

    // A second Enter stays on the page it led to.
    frame->nbWizard->ChangeSelection(0);
    ASSERT_TRUE(FocusOn(frame->btScaleNext));
    ASSERT_TRUE(PressKey(WXK_RETURN, [] { return FocusName() == "lstWeight"; }));
    // The focus is now in an empty list, where Enter has nothing to edit. No condition can show
    // that nothing happened, so events run for 200 ms to let a late page turn come to light.
    PressKey(WXK_RETURN);
    PumpEvents(200);
    EXPECT_EQ(frame->nbWizard->GetSelection(), 1);
    EXPECT_EQ(FocusName(), "lstWeight");
}

// Starts inside a text field, not on the first control, to show that the keys work while a field
// has the focus.
TEST_F(KeyboardTest, CtrlPageKeysTurnPagesFromAnywhere)
{
    ASSERT_TRUE(FocusOn(frame->tcScaleMaxLoad));
    const std::string firsts[] = {"lstWeight", "lstMeas", "tcVerExtCoefficient", "lstVerifPoints",
                                  "chUnit"};
    // Five presses go round the five pages: page % 5 gives 1, 2, 3, 4 and then 0, and firsts[page
    // - 1] is the control expected there. No question is expected on the way to page 4, unlike
    // with the Next button.
    for (int page = 1; page <= 5; ++page)
    {
        EXPECT_TRUE(PressKey(
            WXK_PAGEDOWN,
            [&] {
                return frame->nbWizard->GetSelection() == page % 5 &&
                       FocusName() == firsts[page - 1];
            },
            wxMOD_CONTROL))
            << "to page " << page % 5 << ", focus " << FocusName();
    }
    // The loop ended on page 0, so Page Up has to wrap backwards to 4 before it goes to 3.
    EXPECT_TRUE(PressKey(
        WXK_PAGEUP, [this] { return frame->nbWizard->GetSelection() == 4; }, wxMOD_CONTROL));
    EXPECT_TRUE(PressKey(
        WXK_PAGEUP, [this] { return frame->nbWizard->GetSelection() == 3; }, wxMOD_CONTROL));
    EXPECT_EQ(FocusName(), "tcVerExtCoefficient");

    // From the tabs as well.
    ASSERT_TRUE(FocusOn(frame->nbWizard));
    EXPECT_TRUE(PressKey(
        WXK_PAGEDOWN, [this] { return frame->nbWizard->GetSelection() == 4; }, wxMOD_CONTROL));
    // The focus moves into the page although it was on the tabs before the key.
    EXPECT_EQ(FocusName(), "lstVerifPoints");
}

TEST_F(KeyboardTest, ClickedStandardIsEditedAndArrowedOneDeleted)
{
    for (const char* mass : {"10", "20", "30"})
        AddStandard(mass);
    frame->nbWizard->ChangeSelection(1);

    // Click row 2, Enter edits it.
    MouseClickOnRow(frame->lstWeight, 1);
    ASSERT_TRUE(WaitFor("standard 1 chosen", [this] { return frame->selectedWeight == 1; }));
    // The edit turns 20 into 25, a value no other row has, so the later checks can tell this row
    // from its neighbours.
    wxTEST_DIALOG(
        EXPECT_TRUE(PressKey(WXK_RETURN, [] { return Engine().weights[1].nominalMass == 25; })),
        AnswerStandard({"25", "0", "0", "2"}, {"20", "0", "0", "2"}));
    EXPECT_EQ(CellText(frame->lstWeight, 1, 0), "25.000000");

    // The refresh chose nothing; an arrow chooses row 1, Delete removes it.
    ASSERT_EQ(frame->selectedWeight, -1);
    // The closing dialog has to hand the focus back first, or the arrow key would not reach the
    // list.
    ASSERT_TRUE(WaitFor("the focus on lstWeight", [] { return FocusName() == "lstWeight"; }));
    ASSERT_TRUE(PressKey(WXK_UP, [this] { return frame->selectedWeight == 0; }));
    EXPECT_TRUE(ShownSelected(frame->lstWeight, 0));
    wxTEST_DIALOG(
        EXPECT_TRUE(PressKey(WXK_DELETE, [this] { return frame->lstWeight->GetItemCount() == 2; })),
        ExpectMessage(kStandardDeleteQuestion, "Usuwanie wzorca", wxYES_NO | wxICON_QUESTION,
                      wxID_YES));
    // The masses went from 10, 20, 30 to 10, 25, 30, and deleting row 0 leaves 25 and 30. The
    // engine and the list must both have moved up by one.
    ASSERT_EQ(Engine().weights.size(), 2u);
    EXPECT_EQ(Engine().weights[0].nominalMass, 25.0);
    EXPECT_EQ(CellText(frame->lstWeight, 0, 0), "25.000000");
}

TEST_F(KeyboardTest, ClickedReadingIsEditedAndArrowedOneDeleted)
{
    for (const char* reading : {"1", "2", "3"})
        AddReading(reading);
    frame->nbWizard->ChangeSelection(2);

    MouseClickOnRow(frame->lstMeas, 1);
    ASSERT_TRUE(WaitFor("reading 1 chosen", [this] { return frame->selectedMeas == 1; }));
    // The reading is typed with a decimal comma and arrives in the engine as 2.5; "2" is the text
    // the prompt should open with.
    wxTEST_DIALOG(EXPECT_TRUE(PressKey(WXK_RETURN, [] { return Engine().results[1] == 2.5; })),
                  AnswerReading("2,5", wxID_OK, "2"));

    ASSERT_TRUE(WaitFor("the focus on lstMeas", [] { return FocusName() == "lstMeas"; }));
    ASSERT_TRUE(PressKey(WXK_UP, [this] { return frame->selectedMeas == 0; }));
    wxTEST_DIALOG(
        EXPECT_TRUE(PressKey(WXK_DELETE, [this] { return frame->lstMeas->GetItemCount() == 2; })),
        ExpectMessage(kReadingDeleteQuestion, "Usuwanie pomiaru", wxYES_NO | wxICON_QUESTION,
                      wxID_YES));
    // From 1, 2.5, 3 the first reading is gone. The row that moved up is numbered 1 again in the
    // first column, and its value is shown with a comma.
    EXPECT_EQ(Engine().results, (std::vector<double>{2.5, 3}));
    EXPECT_EQ(CellText(frame->lstMeas, 0, 0), "1");
    EXPECT_EQ(CellText(frame->lstMeas, 0, 1), "2,5");
}

TEST_F(KeyboardTest, ArrowedPointIsDeletedAndDeleteAsksAsTheButton)
{
    for (const char* load : {"1", "2", "3"})
        StoreBarePoint(frame, load);
    FocusList(frame->lstVerifPoints, 4);
    // The first Down chooses row 0, on which the list already sits without having reported it; the
    // second moves on to row 1.
    ASSERT_TRUE(PressKey(WXK_DOWN, [this] { return frame->selectedVerifPoint == 0; }));
    ASSERT_TRUE(PressKey(WXK_DOWN, [this] { return frame->selectedVerifPoint == 1; }));

    // The answer is No, so there is no change to wait for. The second Delete is pressed with no
    // arrow key in between, so it also shows that refusing keeps the row chosen.
    wxTEST_DIALOG(PressKey(WXK_DELETE),
                  ExpectMessage(kPointDeleteQuestion, "Usuwanie punktu wzorcowania",
                                wxYES_NO | wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 3);
    wxTEST_DIALOG(EXPECT_TRUE(PressKey(
                      WXK_DELETE, [this] { return frame->lstVerifPoints->GetItemCount() == 2; })),
                  ExpectMessage(kPointDeleteQuestion, "Usuwanie punktu wzorcowania",
                                wxYES_NO | wxICON_QUESTION, wxID_YES));
}

// Adding a row does not choose it, and neither does focusing the list. With one row in each list,
// a wrong deletion would show as a count of 0.
TEST_F(KeyboardTest, DeleteWithNoRowChosenSaysSoAsTheButton)
{
    AddStandard("1");
    AddReading("1");
    AddPoint({kOneReadingDoubt});
    struct Case
    {
        wxListCtrl* list;
        int page;
        // Held as UTF-8 bytes and converted when used; the captions are plain ASCII and need no
        // conversion.
        const char* message;
        const char* caption;
    };
    const Case cases[] = {
        {frame->lstWeight, 1, "Nie wybrano wzorca do usunięcia.", "Usuwanie wzorca"},
        {frame->lstMeas, 2, "Nie wybrano pomiaru do usunięcia.", "Usuwanie pomiaru"},
        {frame->lstVerifPoints, 4, "Nie wybrano punktu do usunięcia.",
         "Usuwanie punktu wzorcowania"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.caption);
        FocusList(c.list, c.page);
        wxTEST_DIALOG(PressKey(WXK_DELETE),
                      ExpectMessage(wxString::FromUTF8(c.message), c.caption, wxICON_INFORMATION));
        EXPECT_EQ(c.list->GetItemCount(), 1);
    }
}

// Insert adds to a list as its page's add button does, in an empty list too.
TEST_F(KeyboardTest, InsertInAListAddsAsItsButton)
{
    FocusList(frame->lstWeight, 1);
    wxTEST_DIALOG(EXPECT_TRUE(PressKey(WXK_INSERT, [] { return Engine().weights.size() == 1; })),
                  AnswerStandard({"1", "0", "0", "2"}, kNewStandard));

    FocusList(frame->lstMeas, 2);
    wxTEST_DIALOG(EXPECT_TRUE(PressKey(WXK_INSERT, [] { return Engine().results.size() == 1; })),
                  AnswerReading("1"));

    // Set before the list gets the focus, because changing the load refreshes the window.
    frame->tcVerCurrentLoad->SetValue("1");
    FocusList(frame->lstVerifPoints, 4);
    wxTEST_DIALOG(EXPECT_TRUE(PressKey(
                      WXK_INSERT, [this] { return frame->lstVerifPoints->GetItemCount() == 1; })),
                  ExpectDoubts({kOneReadingDoubt}));
}

// The list sits on a row without reporting it when it gains the keyboard focus: a click on
// that row later, or the keys, must still choose it.
TEST_F(KeyboardTest, KeyboardThenMouseChoosesTheOnlyRow)
{
    AddStandard("1");
    AddReading("1");
    AddPoint({kOneReadingDoubt});
    struct Case
    {
        wxListCtrl* list;
        int page;
        // A reference to the frame's member, so the checks below read its current value and not
        // the one it had when the table was built.
        const int& chosen;
    };
    const Case cases[] = {
        {frame->lstWeight, 1, frame->selectedWeight},
        {frame->lstMeas, 2, frame->selectedMeas},
        {frame->lstVerifPoints, 4, frame->selectedVerifPoint},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list->GetName().utf8_string());
        FocusList(c.list, c.page);
        // Tab takes the focus away again, so the list has had it once and kept its silent current
        // row when the click comes.
        PressKey(WXK_TAB, [&c] { return wxWindow::FindFocus() != c.list; });
        ASSERT_EQ(c.chosen, -1);
        MouseClickOnRow(c.list, 0);
        WaitFor("row 0 chosen", [&c] { return c.chosen == 0; });
        EXPECT_TRUE(ShownSelected(c.list, 0));
    }
}

TEST_F(KeyboardTest, EveryMovingKeyChoosesTheRowItReaches)
{
    // Fifteen rows make last 14. The rows per page depend on font and theme, so the two asserts
    // make sure that Page Down lands beyond row 1 and short of the last row: with 10 per page it
    // reaches row 9.
    for (int i = 1; i <= 15; ++i)
        AddReading(wxString::Format("%d", i));
    FocusList(frame->lstMeas, 2);
    const long last = frame->lstMeas->GetItemCount() - 1;
    const long page = frame->lstMeas->GetCountPerPage();
    ASSERT_GT(page, 2);
    ASSERT_LT(page, last);

    struct Move
    {
        int key;
        bool refreshFirst; // a refresh clears the list's own current row too
        long row;
    };
    // The order matters: a move without a refresh starts from the row the previous one reached.
    // After a refresh there is no current row, and End and Page Down then go to the last row, the
    // other keys to row 0.
    const Move moves[] = {
        {WXK_DOWN, false, 0}, // the first key chooses the row the list sits on
        {WXK_DOWN, false, 1},
        {WXK_END, false, last},
        {WXK_UP, false, last - 1},
        {WXK_HOME, false, 0},
        {WXK_PAGEDOWN, false, page - 1},
        {WXK_PAGEUP, false, 0},
        {WXK_END, true, last},
        {WXK_PAGEDOWN, true, last},
        {WXK_HOME, true, 0},
        {WXK_PAGEUP, true, 0},
        {WXK_UP, true, 0},
        {WXK_DOWN, true, 0},
        {WXK_SPACE, true, 0},
    };
    for (const Move& move : moves)
    {
        SCOPED_TRACE(testing::Message() << "key " << move.key << " to row " << move.row);
        if (move.refreshFirst)
        {
            Refresh();
            ASSERT_EQ(frame->selectedMeas, -1);
        }
        EXPECT_TRUE(PressKey(move.key, [&] { return frame->selectedMeas == move.row; }))
            << "chosen " << frame->selectedMeas;
        EXPECT_TRUE(ShownSelected(frame->lstMeas, move.row));
        EXPECT_EQ(FocusName(), "lstMeas");
    }
}

// A refresh clears the choice, so a click on the row that was chosen before must count as a new
// one. Two rounds with a refresh and a third click repeat this on row 1.
TEST_F(KeyboardTest, SameRowClickedAgainAfterARefreshIsChosenAgain)
{
    AddStandard("1");
    AddStandard("2");
    frame->nbWizard->ChangeSelection(1);
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        MouseClickOnRow(frame->lstWeight, 1);
        WaitFor("standard 1 chosen", [this] { return frame->selectedWeight == 1; });
        Refresh();
        ASSERT_EQ(frame->selectedWeight, -1);
        WaitPastDoubleClick();
    }
    MouseClickOnRow(frame->lstWeight, 1);
    ASSERT_TRUE(WaitFor("standard 1 chosen", [this] { return frame->selectedWeight == 1; }));
    // The dialog must open with the values of standard 2, which shows that the edit button works
    // on the row just clicked.
    wxTEST_DIALOG(Click(frame->btEditWeight),
                  AnswerStandard({"2", "0", "0", "2"}, {"2", "0", "0", "2"}, false));
}

TEST_F(KeyboardTest, DoubleClickOpensAStandardOrAReading)
{
    AddStandard("1");
    AddStandard("2");
    AddReading("7");
    AddReading("8");
    wxUIActionSimulator sim;

    frame->nbWizard->ChangeSelection(1);
    MouseClickOnRow(frame->lstWeight, 1); // places the pointer; the double click follows
    // Without this pause the single click and the double click could run together into one series.
    WaitPastDoubleClick();
    // Clears the choice, so the double click has to choose the row itself; the reading below is
    // double-clicked while still chosen.
    Refresh();
    // The wait stays inside the macro, because the dialog opens while events are being handled and
    // must be answered before the macro checks its expectations.
    wxTEST_DIALOG(sim.MouseDblClick(); WaitFor("standard 1 edited to 3",
                                               [] { return Engine().weights[1].nominalMass == 3; }),
                                       AnswerStandard({"3", "0", "0", "2"}, {"2", "0", "0", "2"}));

    frame->nbWizard->ChangeSelection(2);
    MouseClickOnRow(frame->lstMeas, 0);
    WaitPastDoubleClick();
    wxTEST_DIALOG(sim.MouseDblClick();
                  WaitFor("reading 0 edited to 6", [] { return Engine().results[0] == 6; }),
                  AnswerReading("6", wxID_OK, "7"));
}
