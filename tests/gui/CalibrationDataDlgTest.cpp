#include "gui/FilledIdentification.h"
#include "gui/GuiTest.h"
#include "gui/LayoutChecks.h"

#include "ui/CalibrationDataDlg.h"
#include "ui/look/DesignScale.h"
#include "ui/look/Look.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Today as the dialog offers it, by the C library's clock rather than the toolkit's.
wxString Today()
{
    const std::time_t now = std::time(nullptr);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

// The values of all twelve fields, as shown.
Identification Shown(const CalibrationDataDlg& dlg)
{
    Identification shown;
    for (size_t entry = 0; entry < shown.size(); ++entry)
        shown[entry] = dlg.fields[entry]->GetValue();
    return shown;
}

bool Marked(const wxTextCtrl* field)
{
    const wxToolTip* tip = field->GetToolTip();
    return tip && tip->GetTip() == L"Nieczytelna wartość: wpisz liczbę, np. 0.01 lub 0,01." &&
           field->GetBackgroundColour() == kUnreadableField && field->GetForegroundColour() == kInk;
}

bool Unmarked(const wxTextCtrl* field)
{
    return !field->GetToolTip() && field->GetBackgroundColour() != kUnreadableField;
}

// Runs the toolkit's own modal loop with `act` as the user inside it, then checks that the
// dialog left the loop without destroying itself, as its creator destroys it.
int ShowModalAndAct(CalibrationDataDlg* dlg, std::function<void(CalibrationDataDlg*)> act)
{
    RealModalLoops realLoops;
    dlg->CallAfter([dlg, act] {
        act(dlg);
        // Shown, not modal: Windows' dialog stays modal until its loop has returned.
        if (dlg->IsShown())
        {
            ADD_FAILURE() << "the dialog is still open";
            dlg->EndModal(wxID_ABORT);
        }
    });
    const int result = dlg->ShowModal();
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(dlg))
        << "the dialog destroyed itself while its creator still holds it";
    EXPECT_FALSE(dlg->IsShown());
    return result;
}

} // namespace

TEST(CalibrationDataDlg, OpensWithItsCaptionLabelsAndButtons)
{
    CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, Identification{});
    const wchar_t* const labels[] = {
        L"Numer świadectwa:",
        L"Zleceniodawca:",
        L"Przyrząd:",
        L"Producent:",
        L"Model:",
        L"Numer fabryczny:",
        L"Miejsce wzorcowania:",
        L"Data wzorcowania:",
        L"Wykonał:",
        L"Temperatura otoczenia [°C]:",
        L"Wilgotność względna [%]:",
        L"Uwagi:",
    };
    EXPECT_EQ(dlg->GetTitle(), "Dane wzorcowania");
    for (size_t entry = 0; entry < dlg->labels.size(); ++entry)
        EXPECT_EQ(dlg->labels[entry]->GetLabel(), labels[entry]);
    EXPECT_EQ(dlg->btSave->GetLabel(), "Zapisz");
    EXPECT_EQ(dlg->btSave->GetId(), wxID_OK);
    EXPECT_TRUE(dlg->btSave->IsThisEnabled());
    EXPECT_EQ(dlg->btCancel->GetLabel(), "Anuluj");
    EXPECT_EQ(dlg->btCancel->GetId(), wxID_CANCEL);
    // The customer's name and address and the remarks take several lines.
    for (size_t entry = 0; entry < dlg->fields.size(); ++entry)
        EXPECT_EQ(dlg->fields[entry]->IsMultiLine(), entry == kCustomer || entry == kRemarks)
            << dlg->fields[entry]->GetName();
    DestroyTopLevel(dlg);
}

// The date is the only entry the dialog fills itself, and only where none was entered.
TEST(CalibrationDataDlg, ShowsTheIdentificationItOpensWithAndTodayForNoDate)
{
    Identification withoutDate = FilledIdentification();
    withoutDate[kCalibrationDate].clear();
    Identification withOddDate = FilledIdentification();
    withOddDate[kCalibrationDate] = L"wczoraj, 5 marca";
    Identification onlyDate;
    onlyDate[kCalibrationDate] = "1999-12-31";
    struct Case
    {
        const char* name;
        Identification opened;
        wxString date;
    };
    const Case cases[] = {
        {"nothing entered", Identification{}, Today()},
        {"all entered", FilledIdentification(), "2024-03-05"},
        {"all but the date", withoutDate, Today()},
        {"a date in words", withOddDate, L"wczoraj, 5 marca"},
        {"only a date", onlyDate, "1999-12-31"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, c.opened);
        Identification expected = c.opened;
        expected[kCalibrationDate] = c.date;
        EXPECT_EQ(Shown(*dlg), expected);
        EXPECT_EQ(dlg->Entered(), expected);
        DestroyTopLevel(dlg);
    }
}

// Whatever ends the dialog, it ends its modal loop with the answer and leaves the dialog to its
// creator; only "Zapisz" gives the entries to take.
TEST(CalibrationDataDlg, ZapiszGivesOkAndEveryOtherWayCancel)
{
    struct Way
    {
        const char* name;
        std::function<void(CalibrationDataDlg*)> end;
        int result;
    };
    const Way ways[] = {
        {"Zapisz", [](CalibrationDataDlg* dlg) { Click(dlg->btSave); }, wxID_OK},
        {"Anuluj", [](CalibrationDataDlg* dlg) { Click(dlg->btCancel); }, wxID_CANCEL},
        {"Escape", [](CalibrationDataDlg* dlg) { PressEscape(*dlg); }, wxID_CANCEL},
        {"close box", [](CalibrationDataDlg* dlg) { dlg->Close(); }, wxID_CANCEL},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        const Identification opened = FilledIdentification();
        CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, opened);
        const int result = ShowModalAndAct(dlg, [&way](CalibrationDataDlg* shown) {
            shown->fields[kModel]->SetValue("WPT 3/6");
            way.end(shown);
        });
        EXPECT_EQ(result, way.result);
        DestroyTopLevel(dlg);
    }
}

TEST(CalibrationDataDlg, TypedEntriesComeBackExactlyAsTyped)
{
    CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, Identification{});
    Identification typed = FilledIdentification();
    // Nothing is refused: a temperature in words is kept.
    typed[kTemperature] = L"ok. 20 °C";
    typed[kHumidity] = "";
    const int result = ShowModalAndAct(dlg, [&typed](CalibrationDataDlg* shown) {
        for (size_t entry = 0; entry < typed.size(); ++entry)
            shown->fields[entry]->SetValue(typed[entry]);
        Click(shown->btSave);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg->Entered(), typed);
    DestroyTopLevel(dlg);
}

// The temperature and the humidity are only marked, as the main window marks a field that is no
// number, and the mark follows the text as it changes.
TEST(CalibrationDataDlg, ConditionThatIsNoNumberIsMarkedUntilItIsOne)
{
    struct Step
    {
        wxString text;
        bool marked;
    };
    const Step steps[] = {
        {"20,5", false},  {"20,5 C", true}, {"", false},     {"abc", true},
        {"-3.25", false}, {"5 ", true},     {"1,2,3", true}, {"45", false},
    };
    CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, Identification{});
    dlg->Show();
    for (auto [condition, other] : {std::pair(kTemperature, kHumidity), {kHumidity, kTemperature}})
    {
        wxTextCtrl* field = dlg->fields[condition];
        SCOPED_TRACE(field->GetName().utf8_string());
        for (const Step& step : steps)
        {
            field->SetValue(step.text);
            EXPECT_TRUE(step.marked ? Marked(field) : Unmarked(field)) << step.text.utf8_string();
            EXPECT_TRUE(Unmarked(dlg->fields[other])) << step.text.utf8_string();
            EXPECT_EQ(dlg->Entered()[condition], step.text);
        }
    }
    // The other entries hold any text unmarked.
    for (size_t entry = 0; entry < dlg->fields.size(); ++entry)
    {
        if (entry == kTemperature || entry == kHumidity)
            continue;
        dlg->fields[entry]->SetValue("abc");
        EXPECT_TRUE(Unmarked(dlg->fields[entry])) << dlg->fields[entry]->GetName();
    }
    DestroyTopLevel(dlg);
}

TEST(CalibrationDataDlg, OpenedWithAConditionThatIsNoNumberShowsItMarked)
{
    Identification opened = FilledIdentification();
    opened[kTemperature] = L"ok. 20 °C";
    CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, opened);
    EXPECT_TRUE(Marked(dlg->fields[kTemperature]));
    EXPECT_TRUE(Unmarked(dlg->fields[kHumidity]));
    EXPECT_EQ(dlg->Entered(), opened);
    DestroyTopLevel(dlg);
}

// With real keys: the dialog opens in the first field, Tab goes down the fields, through the
// multi-line ones, then to the buttons; Enter starts a new line in a multi-line field and saves
// from any other.
TEST(CalibrationDataDlg, KeyboardGoesDownTheFieldsAndEnterSavesOutsideMultiLineFields)
{
    CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, Identification{});
    int result = 0;
    {
        AnswerInRealLoops answers{[dlg](wxDialog*) {
            wxTextCtrl* first = dlg->fields[kCertificateNumber];
            ASSERT_TRUE(WaitFor("the first field focused",
                                [first] { return wxWindow::FindFocus() == first; }));
            std::vector<wxWindow*> next(dlg->fields.begin() + 1, dlg->fields.end());
            next.insert(next.end(), {dlg->btSave, dlg->btCancel, first});
            for (wxWindow* window : next)
                EXPECT_TRUE(PressKey(WXK_TAB, [window] { return wxWindow::FindFocus() == window; }))
                    << window->GetName() << ": focus on " << FocusName();

            wxTextCtrl* customer = dlg->fields[kCustomer];
            ASSERT_TRUE(
                PressKey(WXK_TAB, [customer] { return wxWindow::FindFocus() == customer; }));
            ASSERT_TRUE(TypeKeys("ACME", [customer] { return customer->GetValue() == "ACME"; }));
            PressKey(WXK_RETURN);
            EXPECT_TRUE(TypeKeys("ul. Polna 1", [customer] {
                return customer->GetValue() == "ACME\nul. Polna 1";
            })) << customer->GetValue();
            EXPECT_TRUE(dlg->IsModal());
            wxTextCtrl* instrument = dlg->fields[kInstrument];
            ASSERT_TRUE(
                PressKey(WXK_TAB, [instrument] { return wxWindow::FindFocus() == instrument; }));
            PressKey(WXK_RETURN);
        }};
        result = dlg->ShowModal();
    }
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg->Entered()[kCustomer], "ACME\nul. Polna 1");
    DestroyTopLevel(dlg);
}

TEST(CalibrationDataDlg, EscapeKeyCancelsFromAMultiLineField)
{
    CalibrationDataDlg* dlg = new CalibrationDataDlg(nullptr, Identification{});
    int result = 0;
    {
        AnswerInRealLoops answers{[dlg](wxDialog*) {
            ASSERT_TRUE(FocusOn(dlg->fields[kRemarks]));
            PressKey(WXK_ESCAPE);
        }};
        result = dlg->ShowModal();
    }
    EXPECT_EQ(result, wxID_CANCEL);
    DestroyTopLevel(dlg);
}

// Run again on desktops with larger text and with the dark theme (see tests/CMakeLists.txt).
class CalibrationDataDlgLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = new wxFrame(nullptr, wxID_ANY, "Gravik", wxPoint(100, 80), wxSize(900, 760));
        parent->Show();
        dlg = new CalibrationDataDlg(parent, FilledIdentification());
        dlg->Show();
        WaitFor("the dialog shown on screen", [this] { return dlg->IsShownOnScreen(); });
    }

    void TearDown() override
    {
        DestroyTopLevel(dlg);
        DestroyTopLevel(parent);
    }

    wxFrame* parent = nullptr;
    CalibrationDataDlg* dlg = nullptr;
};

TEST_F(CalibrationDataDlgLayoutTest, NothingIsCutOrCoveredAndTheLongFieldsShowTheirLines)
{
    ExpectTidy(dlg);
    EXPECT_EQ(CutOffTextPixels(dlg->fields[kCustomer], 3), 0) << "name and address";
    EXPECT_EQ(CutOffTextPixels(dlg->fields[kRemarks], 2), 0) << "remarks";
}

// Each label stands left of its field, level with its first line, and the rows go down in the
// order of the entries, with the buttons below them all.
TEST_F(CalibrationDataDlgLayoutTest, EachLabelStandsBesideItsFieldInReadingOrder)
{
    int rowsEnd = 0;
    for (size_t entry = 0; entry < dlg->fields.size(); ++entry)
    {
        const wxRect label = dlg->labels[entry]->GetRect();
        const wxRect field = dlg->fields[entry]->GetRect();
        SCOPED_TRACE(dlg->labels[entry]->GetLabel().utf8_string());
        EXPECT_LT(label.GetRight(), field.GetLeft());
        EXPECT_GE(label.GetTop(), field.GetTop());
        EXPECT_LE(label.GetTop(), field.GetTop() + DesignScale(dlg)(4));
        EXPECT_GT(field.GetTop(), rowsEnd);
        rowsEnd = std::max(label.GetBottom(), field.GetBottom());
    }
    for (wxButton* button : {dlg->btSave, dlg->btCancel})
        EXPECT_GT(button->GetRect().GetTop(), rowsEnd) << button->GetLabel();
    EXPECT_LT(dlg->btSave->GetRect().GetRight(), dlg->btCancel->GetRect().GetLeft());
}

TEST_F(CalibrationDataDlgLayoutTest, CentredOnItsParent)
{
    const wxPoint dialogCentre = dlg->GetScreenRect().GetPosition() + dlg->GetSize() / 2;
    const wxPoint parentCentre = parent->GetScreenRect().GetPosition() + parent->GetSize() / 2;
    EXPECT_NEAR(dialogCentre.x, parentCentre.x, 1);
    EXPECT_NEAR(dialogCentre.y, parentCentre.y, 1);
}
