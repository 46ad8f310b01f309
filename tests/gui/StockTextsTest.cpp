// The toolkit's own texts are Polish like the rest of the program, and loading them changes
// nothing in how numbers are read and written.

#include "gui/MainFrmDrivers.h"

#include "ui/main/MainFrm.h"
#include "unit/NumberCases.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/textdlg.h>

#include <clocale>
#include <vector>

namespace
{

// Checks the texts of a message box's buttons, then closes it.
AnswerInRealLoops::Answer ExpectButtons(std::vector<std::pair<int, wxString>> buttons)
{
    return [=](wxDialog* dialog) {
        ASSERT_NE(dynamic_cast<wxMessageDialog*>(dialog), nullptr) << dialog->GetTitle();
        for (const auto& [id, text] : buttons)
            EXPECT_EQ(MessageBoxButtonText(dialog, id).utf8_string(), text.utf8_string())
                << dialog->GetTitle();
        EndDialog(dialog, wxID_CANCEL);
    };
}

// Checks the caption and the buttons of the question asked before a calibration not saved is
// given up, then cancels it.
AnswerInRealLoops::Answer UnsavedQuestion(const wxString& caption)
{
    const AnswerInRealLoops::Answer buttons =
        ExpectButtons({{wxID_YES, "Zapisz"}, {wxID_NO, "Nie zapisuj"}, {wxID_CANCEL, "Anuluj"}});
    return [=](wxDialog* dialog) {
        if (const auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            EXPECT_EQ(box->GetCaption(), caption);
        }
        buttons(dialog);
    };
}

} // namespace

// The buttons that the program labels itself keep its words, whatever language the desktop
// speaks: the question asked before a calibration not saved is given up, each way it is asked.
TEST_F(MainFrmTest, ToolkitTextsLeaveTheProgramsOwnButtons)
{
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("7"));
    {
        AnswerInRealLoops answers{UnsavedQuestion(L"Zamykanie programu"),
                                  UnsavedQuestion(L"Nowe wzorcowanie"),
                                  UnsavedQuestion(L"Otwieranie wzorcowania")};
        EXPECT_FALSE(frame->Close());
        ChooseMenu(frame, MainFrm::ID_MNU_NEW);
        ChooseMenu(frame, MainFrm::ID_MNU_OPEN);
    }
    EXPECT_EQ(frame->Entered().readings, std::vector<wxString>{"7"}) << "every question cancelled";
}

TEST_F(MainFrmTest, ToolkitTextsArePolishAndNumbersStayInTheCConvention)
{
    {
        AnswerInRealLoops answers{
            ExpectButtons({{wxID_YES, "Tak"}, {wxID_NO, "Nie"}}), ExpectButtons({{wxID_OK, "OK"}}),
            [](wxDialog* dialog) {
                ASSERT_NE(dynamic_cast<wxTextEntryDialog*>(dialog), nullptr);
                EXPECT_EQ(ButtonTextShown(dialog->FindWindow(wxID_OK)).utf8_string(), "OK");
                EXPECT_EQ(ButtonTextShown(dialog->FindWindow(wxID_CANCEL)), "Anuluj");
                EndDialog(dialog, wxID_CANCEL);
            }};
        Click(frame->btVerificationPointNext);
        Click(frame->btEditMeas);
        Click(frame->btAddMeas);
    }

    // Only the messages may follow the desktop's language: the rest of the locale stays "C".
    for (const int category : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY})
        EXPECT_STREQ(std::setlocale(category, nullptr), "C") << "category " << category;
    ExpectReadCases();
    ExpectFormats();
}
