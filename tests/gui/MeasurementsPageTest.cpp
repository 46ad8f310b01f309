/*
 * Drives the readings list of the main window through its add, edit and delete buttons and checks
 * the outcome in three places: the list's columns, the engine's `results` and the remembered row
 * `selectedMeas`. Every dialog is modal, so the click that opens it and the answers it will get
 * are handed to wxTEST_DIALOG together, in the order the dialogs appear. Edit and delete act on
 * the remembered row, so a test focuses a row, after its last change to the window, before it
 * clicks either button.
 */
#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <vector>

namespace
{

// The click does not return until its dialog is closed, so the answer has to be set up along with
// it. One accepted reading adds one row.
void AddReading(MainFrm* frame, const wxString& typed)
{
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading(typed));
}

const wxString kNoRowToEdit = "Nie wybrano pomiaru do edycji";
// FromUTF8 keeps the Polish letters intact whatever the locale; a plain narrow literal would be
// converted by the current one.
const wxString kNoRowToDelete = wxString::FromUTF8("Nie wybrano pomiaru do usunięcia.");
const wxString kDeleteQuestion = wxString::FromUTF8("Czy na pewno chcesz usunąć pomiar z listy?");

} // namespace

// The number as typed, without the blanks around it or the chosen unit after it.
TEST_F(MainFrmTest, ReadingsAreShownAsTypedNumberedAndCountedByValue)
{
    for (const char* typed : {"12,5", "100", " 7 ", "-0,5", "1e1", "100,0023 g"})
        AddReading(frame, typed);

    EXPECT_EQ(Column(frame->lstMeas, 0), (std::vector<wxString>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Column(frame->lstMeas, 1),
              (std::vector<wxString>{"12,5", "100", "7", "-0,5", "1e1", "100,0023"}));
    // The engine gets numbers while the list keeps the text: "1e1" counts as 10, and the unit
    // after 100,0023 is dropped. The sum is 229.0023, and divided by 6 readings gives the average
    // 38.167050.
    EXPECT_EQ(Engine().results, (std::vector<double>{12.5, 100, 7, -0.5, 10, 100.0023}));
    EXPECT_EQ(frame->stResultCount->GetLabel(), "6");
    EXPECT_EQ(frame->stResultAverage->GetLabel(), "38.167050");
}

// A reading in another unit than the chosen one is refused in the box that refuses a text that is
// no number, and the dialog comes back with it to be put right.
TEST_F(MainFrmTest, ReadingInAnotherUnitIsRefusedAndOfferedAgain)
{
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("100,0023 kg"),
                  ExpectMessage(L"Waga podaje wynik w kg, a wybrana jednostka to g.",
                                "Edycja pomiaru", wxICON_INFORMATION),
                  AnswerReading("100,0023 g", wxID_OK, "100,0023 kg"));
    EXPECT_EQ(Column(frame->lstMeas, 1), std::vector<wxString>{"100,0023"});

    // From here the chosen unit is kg, while the stored reading keeps its bare text. The edit
    // dialog therefore opens with "100,0023", and after the refusal with the whole rejected text,
    // unit included.
    SelectUnit(frame, 2);
    FocusRow(frame->lstMeas, 0);
    wxTEST_DIALOG(Click(frame->btEditMeas), AnswerReading("0,1000023 g", wxID_OK, "100,0023", "kg"),
                  ExpectMessage(L"Waga podaje wynik w g, a wybrana jednostka to kg.",
                                "Edycja pomiaru", wxICON_INFORMATION),
                  AnswerReading("0,1000023 kg", wxID_OK, "0,1000023 g", "kg"));
    EXPECT_EQ(Column(frame->lstMeas, 1), std::vector<wxString>{"0,1000023"});
    EXPECT_EQ(Engine().results, std::vector<double>{0.1000023});
}

TEST_F(MainFrmTest, EditingAReadingKeepsItsNumberAndPrefillsWhatWasTyped)
{
    AddReading(frame, "10");
    AddReading(frame, "12,5");
    FocusRow(frame->lstMeas, 1);
    // Without a remembered row the edit would only show a message, so the test stops here if the
    // focus was not noticed.
    ASSERT_EQ(frame->selectedMeas, 1);

    wxTEST_DIALOG(Click(frame->btEditMeas), AnswerReading("13.25", wxID_OK, "12,5"));

    EXPECT_EQ(Column(frame->lstMeas, 0), (std::vector<wxString>{"1", "2"}));
    EXPECT_EQ(Column(frame->lstMeas, 1), (std::vector<wxString>{"10", "13.25"}));
    EXPECT_EQ(Engine().results, (std::vector<double>{10, 13.25}));
    // The accepted edit refreshes the list, which forgets the row; another edit would need a new
    // focus.
    EXPECT_EQ(frame->selectedMeas, -1);
}

TEST_F(MainFrmTest, RemovingAReadingRenumbersTheRest)
{
    for (const char* typed : {"1", "2", "3", "4"})
        AddReading(frame, typed);
    // Index 1 is the reading "2"; the numbers in column 0 close up to 1, 2, 3 while the values 1,
    // 3, 4 stay in order.
    FocusRow(frame->lstMeas, 1);

    wxTEST_DIALOG(Click(frame->btDeleteMeas), ExpectMessage(kDeleteQuestion, "Usuwanie pomiaru",
                                                            wxYES_NO | wxICON_QUESTION, wxID_YES));

    EXPECT_EQ(Column(frame->lstMeas, 0), (std::vector<wxString>{"1", "2", "3"}));
    EXPECT_EQ(Column(frame->lstMeas, 1), (std::vector<wxString>{"1", "3", "4"}));
    EXPECT_EQ(Engine().results, (std::vector<double>{1, 3, 4}));
    EXPECT_EQ(frame->stResultCount->GetLabel(), "3");
}

TEST_F(MainFrmTest, CancelAndNoChangeNothing)
{
    AddReading(frame, "7");
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("8", wxID_CANCEL));

    FocusRow(frame->lstMeas, 0);
    wxTEST_DIALOG(Click(frame->btEditMeas), AnswerReading("9", wxID_CANCEL, "7"));
    // Cancelling keeps the remembered row, so the deletion below needs no new focus.
    EXPECT_EQ(frame->selectedMeas, 0);

    wxTEST_DIALOG(Click(frame->btDeleteMeas), ExpectMessage(kDeleteQuestion, "Usuwanie pomiaru",
                                                            wxYES_NO | wxICON_QUESTION, wxID_NO));

    EXPECT_EQ(Column(frame->lstMeas, 1), (std::vector<wxString>{"7"}));
    EXPECT_EQ(Engine().results, (std::vector<double>{7}));
    EXPECT_EQ(frame->selectedMeas, 0);
}

TEST_F(MainFrmTest, EditAndRemoveNeedARowFocusedSinceTheLastRefresh)
{
    wxTEST_DIALOG(Click(frame->btEditMeas),
                  ExpectMessage(kNoRowToEdit, "Edycja pomiaru", wxICON_INFORMATION));
    wxTEST_DIALOG(Click(frame->btDeleteMeas),
                  ExpectMessage(kNoRowToDelete, "Usuwanie pomiaru", wxICON_INFORMATION));

    AddReading(frame, "5");
    FocusRow(frame->lstMeas, 0);
    frame->tcScaleMinLoad->SetValue("1"); // any refresh forgets the chosen row
    wxTEST_DIALOG(Click(frame->btEditMeas),
                  ExpectMessage(kNoRowToEdit, "Edycja pomiaru", wxICON_INFORMATION));
    wxTEST_DIALOG(Click(frame->btDeleteMeas),
                  ExpectMessage(kNoRowToDelete, "Usuwanie pomiaru", wxICON_INFORMATION));
    // Neither refused click touched the reading, though its row had been focused before the
    // refresh.
    EXPECT_EQ(Engine().results.size(), 1u);
}

TEST_F(MainFrmTest, PromptNamesTheChosenUnitOrNone)
{
    // SetSelection sends no event, so the unit in the prompt has to follow the control's own
    // state.
    frame->chUnit->SetSelection(2);
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("1", wxID_CANCEL, "", "kg"));
    frame->chUnit->SetSelection(wxNOT_FOUND);
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("1", wxID_CANCEL, "", ""));
}

// Uses a real mouse click instead of FocusRow, to cover the way from the screen to `selectedMeas`.
TEST_F(MainFrmTest, ClickOnAReadingRowChoosesItForEditing)
{
    AddReading(frame, "1");
    AddReading(frame, "2");
    // The row must be on the visible page, in a raised window, for the mouse to reach it.
    frame->nbWizard->ChangeSelection(2);
    frame->Raise();
    MouseClickOnRow(frame->lstMeas, 1);
    // The click arrives through the event loop, so the choice is waited for; editing earlier could
    // find no row.
    ASSERT_TRUE(WaitFor("reading 1 chosen", [&] { return frame->selectedMeas == 1; }));

    wxTEST_DIALOG(Click(frame->btEditMeas), AnswerReading("2,5", wxID_OK, "2"));
    EXPECT_EQ(Engine().results, (std::vector<double>{1, 2.5}));
}
