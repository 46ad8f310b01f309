/*
 * Drives the list of mass standards through the window's own buttons and dialogs, then checks that
 * list rows, engine weights and sum labels agree. Clicks that open a dialog run under
 * wxTEST_DIALOG, which meets the dialogs with prepared answers in the order they appear. The
 * fixture fills both load limits first, because without them the page answers with a message
 * instead of the standard dialog. Editing and deleting act on the row held in `selectedWeight`, so
 * tests choose a row first or check the message given when none is chosen.
 */
#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "ui/WeightDlg.h"
#include "ui/look/Look.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <vector>

namespace
{

void AddStandard(MainFrm* frame, const StandardFields& typed)
{
    wxTEST_DIALOG(Click(frame->btNewWeight), AnswerStandard(typed, kNewStandard));
}

// Builds the expected row texts from the engine's doubles, so the comparison holds to six
// decimals: a mass of 1.2345678 would match the text 1.234568.
void ExpectListMirrorsEngine(MainFrm* frame)
{
    const ArrayOfWeights& weights = Engine().weights;
    // A failed ASSERT ends this helper but not the test that called it; it keeps the loop from
    // reading rows the list lacks.
    ASSERT_EQ(frame->lstWeight->GetItemCount(), static_cast<int>(weights.size()));
    for (size_t i = 0; i < weights.size(); ++i)
    {
        const SWeight& w = weights[i];
        EXPECT_EQ(Row(frame->lstWeight, i),
                  (std::vector<wxString>{wxString::FromCDouble(w.nominalMass, 6),
                                         wxString::FromCDouble(w.error, 6),
                                         wxString::FromCDouble(w.extUncertainity, 6),
                                         wxString::FromCDouble(w.extCoefficient, 6),
                                         wxString::FromCDouble(w.stdUncertainity, 6)}))
            << "row " << i;
    }
}

class WeightsPageTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the lines after it already use `frame`. The
        // standards accepted in these tests, from 1 to 200, lie within 0.001 to 1000.
        MainFrmTest::SetUp();
        frame->tcScaleMinLoad->SetValue("0.001");
        frame->tcScaleMaxLoad->SetValue("1000");
    }
};

const wxString kNoRowToEdit = "Nie wybrano wzorca do edycji";
const wxString kNoRowToDelete = wxString::FromUTF8("Nie wybrano wzorca do usunięcia.");
const wxString kDeleteQuestion = wxString::FromUTF8("Czy na pewno chcesz usunąć wzorzec z listy?");

} // namespace

TEST_F(WeightsPageTest, AddedStandardFillsARowAndTheEngine)
{
    frame->tcVerCurrentLoad->SetValue("100");
    AddStandard(frame, {"100", "0,001", "0.0016", "2"});

    // The fifth column is derived: 0.0016 / 2 = 0.0008. The comma in the typed 0,001 is accepted
    // as a decimal separator.
    EXPECT_EQ(Row(frame->lstWeight, 0), (std::vector<wxString>{"100.000000", "0.001000", "0.001600",
                                                               "2.000000", "0.000800"}));
    ASSERT_EQ(Engine().weights.size(), 1u);
    EXPECT_EQ(Engine().weights[0].extCoefficient, 2.0);
    EXPECT_EQ(Engine().weights[0].extUncertainity, 0.0016);
    EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(), "100.000000");
    EXPECT_EQ(frame->stWeightNominalMassSum->GetForegroundColour(), kDarkGreen);
    EXPECT_EQ(frame->stWeightErrorSum->GetLabel(), "0.001000");
    // No reading has been entered, so the load and the standard's error remain: -(100 + 0.001).
    EXPECT_EQ(frame->tcVerResultError->GetValue(), "-100.001000");
}

TEST_F(WeightsPageTest, UnchangedEditKeepsTheStandardAsTyped)
{
    // The row can show just 1.234568 of this mass, so an edit that took its texts from the list
    // would lose digits.
    const StandardFields typed = {"1.2345678", "0", "0", "2"};
    AddStandard(frame, typed);
    EXPECT_EQ(Engine().weights[0].nominalMass, 1.2345678);
    FocusRow(frame->lstWeight, 0);

    wxTEST_DIALOG(Click(frame->btEditWeight), AnswerStandard(typed, typed));

    EXPECT_EQ(Engine().weights[0].nominalMass, 1.2345678);
    EXPECT_EQ(frame->Entered().standards[0].nominalMass, "1.2345678");
    EXPECT_EQ(frame->lstWeight->GetItemCount(), 1);
    // Nothing changed, nothing refreshed: the row stays chosen, as after "Anuluj".
    EXPECT_EQ(frame->selectedWeight, 0);
}

TEST_F(WeightsPageTest, MixedSequenceKeepsRowsAndEngineInStep)
{
    AddStandard(frame, {"50", "0.01", "0.002", "2"});
    AddStandard(frame, {"20", "-0,002", "0.001", "2"});
    AddStandard(frame, {"10", "0", "0.0009", "3"});
    ExpectListMirrorsEngine(frame);

    // Editing the middle row and then deleting the first covers both a change in place and the
    // shift of later rows: 200 moves from index 1 to 0, and 200 + 10 gives the sum 210.
    FocusRow(frame->lstWeight, 1);
    // The dialog is expected to open with the error as typed, comma included, not with the row's
    // -0.002000.
    wxTEST_DIALOG(Click(frame->btEditWeight),
                  AnswerStandard({"200", "0.02", "0.004", "2"}, {"20", "-0,002", "0.001", "2"}));
    ExpectListMirrorsEngine(frame);

    FocusRow(frame->lstWeight, 0);
    wxTEST_DIALOG(
        Click(frame->btDeleteWeight),
        ExpectMessage(kDeleteQuestion, "Usuwanie wzorca", wxYES_NO | wxICON_QUESTION, wxID_YES));
    ExpectListMirrorsEngine(frame);
    EXPECT_EQ(Engine().weights[0].nominalMass, 200.0);
    EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(),
              wxString::FromUTF8("210.000000 (za dużo)"));
}

TEST_F(WeightsPageTest, CancelDeclineAndMissingRowChangeNothing)
{
    AddStandard(frame, {"50", "0", "0", "2"});
    wxTEST_DIALOG(Click(frame->btNewWeight),
                  AnswerStandard({"60", "0", "0", "2"}, kNewStandard, false));

    // Adding a standard leaves no row chosen, so both buttons report a missing row although the
    // list has one.
    wxTEST_DIALOG(Click(frame->btEditWeight),
                  ExpectMessage(kNoRowToEdit, "Edycja wzorca", wxICON_INFORMATION));
    wxTEST_DIALOG(Click(frame->btDeleteWeight),
                  ExpectMessage(kNoRowToDelete, "Usuwanie wzorca", wxICON_INFORMATION));

    FocusRow(frame->lstWeight, 0);
    wxTEST_DIALOG(Click(frame->btEditWeight),
                  AnswerStandard({"70", "0", "0", "2"}, {"50", "0", "0", "2"}, false));
    EXPECT_EQ(frame->selectedWeight, 0);
    wxTEST_DIALOG(Click(frame->btDeleteWeight), ExpectMessage(kDeleteQuestion, "Usuwanie wzorca",
                                                              wxYES_NO | wxICON_QUESTION, wxID_NO));

    // A refresh forgets the chosen row even though the list still shows it.
    frame->tcVerCurrentLoad->SetValue("50");
    wxTEST_DIALOG(Click(frame->btEditWeight),
                  ExpectMessage(kNoRowToEdit, "Edycja wzorca", wxICON_INFORMATION));

    EXPECT_EQ(frame->lstWeight->GetItemCount(), 1);
    ExpectListMirrorsEngine(frame);
    EXPECT_EQ(Engine().weights[0].nominalMass, 50.0);
}

TEST_F(WeightsPageTest, DialogRefusalKeepsTheDialogOpenUntilValid)
{
    // Expectations are listed in the order the dialogs open. The message box comes second, raised
    // from inside the lambda by its first save.
    wxTEST_DIALOG(Click(frame->btNewWeight), ExpectDialog<WeightDlg>([](WeightDlg* dialog) {
                      // The testing hook steps in before ShowModal shows the dialog, so its
                      // initialisation has to be run by hand.
                      dialog->InitDialog();
                      dialog->tcNominalMass->SetValue("2000");
                      Click(dialog->btSave); // above the maximum: refused, still open
                      dialog->tcNominalMass->SetValue("20");
                      Click(dialog->btSave);
                      return dialog->GetReturnCode();
                  }),
                  ExpectMessage(wxString::FromUTF8("Masa nominalna wzorca nie może być większa od "
                                                   "maksymalnego obciążenia wagi."),
                                wxString::FromUTF8("Brak wartości"), wxOK | wxCENTRE));
    ASSERT_EQ(Engine().weights.size(), 1u);
    EXPECT_EQ(Engine().weights[0].nominalMass, 20.0);
}

// Uses the base fixture, since WeightsPageTest would already have filled both limits.
TEST_F(MainFrmTest, StandardsNeedBothLoadLimitsFirst)
{
    const wxString caption = wxString::FromUTF8("Brak wartości");
    wxTEST_DIALOG(Click(frame->btNewWeight),
                  ExpectMessage(wxString::FromUTF8("Nie określono minimalnego obciążenia wagi."),
                                caption, wxOK | wxCENTRE));
    // A limit that is no number is as missing as an empty one.
    for (const char* unreadable : {"abc", "nan", "   ", "12abc"})
    {
        frame->tcScaleMinLoad->SetValue(unreadable);
        wxTEST_DIALOG(
            Click(frame->btNewWeight),
            ExpectMessage(wxString::FromUTF8("Nie określono minimalnego obciążenia wagi."), caption,
                          wxOK | wxCENTRE));
    }
    // Zero counts as a given minimum, so the check moves on to the maximum, where infinity is
    // refused like a missing value. No row is chosen either, yet the limit message comes first.
    frame->tcScaleMinLoad->SetValue("0");
    frame->tcScaleMaxLoad->SetValue("inf");
    wxTEST_DIALOG(Click(frame->btEditWeight),
                  ExpectMessage(wxString::FromUTF8("Nie określono maksymalnego obciążenia wagi."),
                                caption, wxOK | wxCENTRE));
    EXPECT_EQ(frame->lstWeight->GetItemCount(), 0);
    EXPECT_EQ(wxGetApp().m_pWeight->extCoefficient, 2.0);
}

TEST_F(WeightsPageTest, ClickOnAStandardRowChoosesItForEditing)
{
    AddStandard(frame, {"1", "0", "0", "2"});
    AddStandard(frame, {"2", "0", "0", "2"});
    frame->nbWizard->ChangeSelection(1);
    frame->Raise();
    MouseClickOnRow(frame->lstWeight, 1);
    // The click travels through the event queue, so the choice may be made only after the call
    // above has returned.
    ASSERT_TRUE(WaitFor("standard 1 chosen", [&] { return frame->selectedWeight == 1; }));

    wxTEST_DIALOG(Click(frame->btEditWeight),
                  AnswerStandard({"3", "0", "0", "2"}, {"2", "0", "0", "2"}));
    EXPECT_EQ(Engine().weights[1].nominalMass, 3.0);
    EXPECT_EQ(frame->lstWeight->GetItemText(1, 0), "3.000000");
}
