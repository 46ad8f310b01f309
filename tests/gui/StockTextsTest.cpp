// The toolkit's own texts are Polish like the rest of the program, and loading them changes
// nothing in how numbers are read and written.

#include "gui/MainFrmDrivers.h"

#include "ui/main/MainFrm.h"
#include "unit/NumberCases.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/textdlg.h>

#include <clocale>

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

} // namespace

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
