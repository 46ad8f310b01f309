// The field "Pomiar:" on "Pomiary", driven by real keys as a technician types a series of
// readings from the balance's display or pastes them.

#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "ui/look/Look.h"
#include "ui/main/MainFrm.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <vector>

namespace
{

const wxString kOtherUnit = L"Waga podaje wynik w kg, a wybrana jednostka to g.";

// "Pomiary" shown and active, the keyboard in its quick field.
class QuickEntryTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        MainFrmTest::SetUp();
        frame->nbWizard->ChangeSelection(2);
        frame->Raise();
        ASSERT_TRUE(WaitFor("the main window shown on screen",
                            [this] { return frame->IsShownOnScreen(); }));
    }

    // Types `text` into the empty field and presses Enter; `done` tells when it has been taken.
    void Enter(const wxString& text, const std::function<bool()>& done, CallSite site = Here())
    {
        TypeInto(frame->tcQuickReading, text, site);
        PressKey(WXK_RETURN, done, wxMOD_NONE, site);
    }

    // Ctrl+V in the field, with `text` on the clipboard.
    void Paste(const wxString& text, const std::function<bool()>& done, CallSite site = Here())
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
        ASSERT_TRUE(FocusOn(frame->tcQuickReading, site));
        PressKey('V', done, wxMOD_CONTROL, site);
    }

    std::vector<wxString> Shown() const { return Column(frame->lstMeas, 1); }

    wxString Refusal() const
    {
        return frame->stReadingRefusal->IsShown() ? frame->stReadingRefusal->GetLabel()
                                                  : wxString();
    }

    // The field is marked as a live field with an unreadable text is, its tooltip the reason.
    wxString MarkedWith() const
    {
        const wxToolTip* tip = frame->tcQuickReading->GetToolTip();
        if (!tip)
            return {};
        EXPECT_EQ(frame->tcQuickReading->GetBackgroundColour(), kUnreadableField);
        return tip->GetTip();
    }
};

} // namespace

TEST_F(QuickEntryTest, EnterAddsTheReadingEmptiesTheFieldAndKeepsTheKeyboard)
{
    const struct
    {
        const char* typed;
        const char* shown;
    } readings[] = {
        {"100,002", "100,002"},
        {" 10,0001 ", "10,0001"},
        {"100,0023 g", "100,0023"},
        {"99.9g", "99.9"},
    };
    size_t count = 0;
    for (const auto& reading : readings)
    {
        SCOPED_TRACE(reading.typed);
        ++count;
        Enter(reading.typed, [&] { return Engine().results.size() == count; });
        EXPECT_EQ(frame->lstMeas->GetItemText(long(count - 1), 1), reading.shown);
        EXPECT_EQ(frame->tcQuickReading->GetValue(), "");
        EXPECT_EQ(FocusName(), "tcQuickReading");
        EXPECT_EQ(Refusal(), "");
    }
    EXPECT_EQ(Engine().results, (std::vector<double>{100.002, 10.0001, 100.0023, 99.9}));
    EXPECT_EQ(frame->stResultCount->GetLabel(), "4");
}

TEST_F(QuickEntryTest, RefusedTextStaysMarkedWithItsReasonUntilItChanges)
{
    const struct
    {
        const char* typed;
        wxString reason;
    } refused[] = {
        {"100,0023 kg", kOtherUnit},
        {"100,0O2", L"Niepoprawna wartość pomiaru."},
        {"g", L"Niepoprawna wartość pomiaru."},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.typed);
        Enter(c.typed, [this] { return frame->stReadingRefusal->IsShown(); });
        EXPECT_EQ(frame->tcQuickReading->GetValue(), c.typed);
        EXPECT_EQ(Refusal(), c.reason);
        EXPECT_EQ(frame->stReadingRefusal->GetForegroundColour(), kDarkOrange);
        EXPECT_EQ(MarkedWith(), c.reason);
        EXPECT_EQ(FocusName(), "tcQuickReading");
        EXPECT_EQ(frame->lstMeas->GetItemCount(), 0);
        EXPECT_TRUE(Engine().results.empty());

        // Any change of the text takes the mark and the reason away.
        PressKey(WXK_BACK, [this] { return !frame->stReadingRefusal->IsShown(); });
        EXPECT_EQ(MarkedWith(), "");
        frame->tcQuickReading->Clear();
    }

    // Put right, it is taken.
    Enter("100,0023", [] { return Engine().results.size() == 1; });
    EXPECT_EQ(Shown(), std::vector<wxString>{"100,0023"});
}

TEST_F(QuickEntryTest, PastedLinesAreAllAddedOrNoneWithTheLineThatIsNot)
{
    Paste("10,0001\n10,0002 g\r\n\n 10,0003 \n", [] { return Engine().results.size() == 3; });
    EXPECT_EQ(Shown(), (std::vector<wxString>{"10,0001", "10,0002", "10,0003"}));
    EXPECT_EQ(Column(frame->lstMeas, 0), (std::vector<wxString>{"1", "2", "3"}));
    // Filled as one, the list is drawn again once the rows are in, not left frozen.
    EXPECT_FALSE(frame->lstMeas->IsFrozen());
    EXPECT_EQ(frame->tcQuickReading->GetValue(), "");
    EXPECT_EQ(Refusal(), "");

    Paste("10,0004\n10,0005 kg\n10,0006", [this] { return frame->stReadingRefusal->IsShown(); });
    EXPECT_EQ(Refusal(), L"Wiersz 2: " + kOtherUnit);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Engine().results.size(), 3u);
    EXPECT_EQ(frame->tcQuickReading->GetValue(), "");

    // One line is pasted into the field, to be looked at before Enter.
    Paste(" 10,0007 g ", [this] { return frame->tcQuickReading->GetValue() == " 10,0007 g "; });
    EXPECT_EQ(Shown().size(), 3u);
    PressKey(WXK_RETURN, [] { return Engine().results.size() == 4; });
    EXPECT_EQ(Shown().back(), "10,0007");
}
