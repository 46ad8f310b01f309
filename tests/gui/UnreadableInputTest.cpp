/*
 * Feeds malformed numbers through the main window's reading dialog, its standard dialog and its
 * live fields, and checks both the refusal and what is left behind. Each refused entry must
 * produce one particular message, keep the typed text on offer, and leave the lists and the
 * calculation engine as they were. The list of bad texts is shared by the reading test and the
 * live-field test, while the standard and point tests use tables of their own. Dialogs are
 * answered by expectations queued in the order they appear, so a message raised by a press of
 * "Zapisz" is listed after the dialog that holds the button.
 */
#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "ui/look/Look.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <cmath>
#include <vector>

// Text that is no plain, finite decimal number, as a technician might type or paste it. None of
// it may ever become a reading, a standard or a stored point.
namespace
{

// Returns a reference to one list built on first use, so the megabyte string is made once and not
// per test. The reading test skips "5 "; the live-field test uses all fifteen texts.
const std::vector<wxString>& Unreadable()
{
    // Several of these would pass a plain strtod: "nan" and "inf" are accepted by it, and "0x1p3"
    // is hexadecimal for 8. "1e309" lies above the largest double, about 1.8e308, and "1e-320"
    // below the smallest normal one, about 2.2e-308. The last text is 1048576 nines, which tests
    // length as well as overflow.
    static const std::vector<wxString> texts = {"   ",   L"\u00bd", L"\u0661\u0662\u0663",
                                                "nan",   "NaN",     "inf",
                                                "-inf",  "1e309",   "1e-320",
                                                "0x1p3", "1,2,3",   "12abc",
                                                "5 ",    "1e",      wxString('9', 1 << 20)};
    return texts;
}

// Shortened for a failure message: the megabyte text would drown it.
std::string Shown(const wxString& text)
{
    // Cuts only above 20 characters, so the short texts appear whole in the trace and the long one
    // as 20 nines and dots.
    return text.length() > 20 ? text.Left(20).utf8_string() + "..." : text.utf8_string();
}

const wxString kAddCaption = "Dodawanie punktu wzorcowania";

// A field counts as marked only when it has both a tooltip and the pink background. A field
// showing just one of the two therefore reads as unmarked, which matters where the tests expect
// false.
bool Marked(const wxTextCtrl* field)
{
    return field->GetToolTip() != nullptr &&
           field->GetBackgroundColour() == wxColour(255, 205, 205);
}

// Presses "Zapisz" on the standard dialog with `typed` (the refusal is expected after it) and
// checks that the dialog still holds what was typed before cancelling it.
ExpectDialog<WeightDlg> StandardRefused(const StandardFields& typed)
{
    // The lambda copies `typed`, because it runs later, when the dialog opens, and the caller's
    // array may be gone by then.
    return ExpectDialog<WeightDlg>([=](WeightDlg* dialog) {
        // The hook answers before the toolkit would send the init event, so it is sent by hand. It
        // has to come before the typing, or whatever it puts into the fields could replace the
        // typed texts.
        dialog->InitDialog();
        dialog->tcNominalMass->SetValue(typed[0]);
        dialog->tcError->SetValue(typed[1]);
        dialog->tcUncertainity->SetValue(typed[2]);
        dialog->tcCoefficient->SetValue(typed[3]);
        // The refusal message opens inside this click and is answered by the next queued
        // expectation. The checks below therefore run after the message has been closed.
        Click(dialog->btSave);
        EXPECT_EQ(dialog->tcError->GetValue(), typed[1]);
        EXPECT_EQ(dialog->tcCoefficient->GetValue(), typed[3]);
        // This code becomes the result of ShowModal, so the caller sees a cancelled dialog and
        // adds no standard.
        return int(wxID_CANCEL);
    });
}

} // namespace

TEST_F(MainFrmTest, ReadingThatIsNoNumberIsRefusedAndOfferedAgainAsTyped)
{
    // Two good readings go in first, one with a point and one with a comma, so the checks after
    // the loop can tell "nothing added" from "nothing works".
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("100.001"));
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("99,999"));
    for (const wxString& typed : Unreadable())
    {
        // Blanks after a reading are dropped, as a paste or a balance leaves them.
        if (typed == "5 ")
            continue;
        SCOPED_TRACE(Shown(typed));
        // The dialog's single-line field may keep less than a megabyte; whatever it kept is
        // what comes back.
        wxString kept;
        // Three dialogs are expected in a row for one click: the entry, the refusal, and the entry
        // again with the text it held. Cancelling the last one ends the attempt without a reading.
        wxTEST_DIALOG(
            Click(frame->btAddMeas),
            ExpectDialog<wxTextEntryDialog>([&](wxTextEntryDialog* dialog) {
                dialog->SetValue(typed);
                // Read back from the field, since the field decides how much it keeps. `kept` is
                // declared outside the lambdas because the first writes it and the last compares
                // with it.
                kept = dialog->GetValue();
                return int(wxID_OK);
            }),
            ExpectMessage(L"Niepoprawna wartość pomiaru.", "Edycja pomiaru", wxICON_INFORMATION),
            ExpectDialog<wxTextEntryDialog>([&](wxTextEntryDialog* dialog) {
                // EXPECT_TRUE on the comparison, and not EXPECT_EQ, keeps a very long text out of
                // the failure message.
                EXPECT_TRUE(dialog->GetValue() == kept);
                return int(wxID_CANCEL);
            }));
    }
    EXPECT_EQ(frame->lstMeas->GetItemCount(), 2);
    // The engine holds exactly the two good readings after all the refusals, with "99,999" read as
    // 99.999.
    EXPECT_EQ(Engine().results, (std::vector<double>{100.001, 99.999}));

    // Refused, then corrected in the dialog that came back: only the corrected value counts.
    wxTEST_DIALOG(
        Click(frame->btAddMeas), AnswerReading("100,0O2"),
        ExpectMessage(L"Niepoprawna wartość pomiaru.", "Edycja pomiaru", wxICON_INFORMATION),
        AnswerReading("100,002", wxID_OK, "100,0O2"));
    // The list shows the text as typed, comma included, while the engine gets the number 100.002.
    // The refused attempt had the letter O in place of a zero and left no row behind.
    EXPECT_EQ(frame->lstMeas->GetItemText(2, 1), "100,002");
    EXPECT_EQ(Engine().results, (std::vector<double>{100.001, 99.999, 100.002}));

    // An edit is refused alike and leaves the reading as it was.
    FocusRow(frame->lstMeas, 0);
    // The third argument is the text the dialog must open with: first the stored "100.001", then,
    // after the refusal, the rejected "nan".
    wxTEST_DIALOG(
        Click(frame->btEditMeas), AnswerReading("nan", wxID_OK, "100.001"),
        ExpectMessage(L"Niepoprawna wartość pomiaru.", "Edycja pomiaru", wxICON_INFORMATION),
        AnswerReading("", wxID_CANCEL, "nan"));
    EXPECT_EQ(frame->lstMeas->GetItemText(0, 1), "100.001");
    EXPECT_EQ(Engine().results[0], 100.001);
}

TEST_F(MainFrmTest, StandardThatIsNoNumberIsRefusedAndNothingAdded)
{
    // The limits 0 and 1000 leave room for a mass of 5, so no load-limit message can come ahead of
    // the one being tested.
    FillScale(frame, "0", "1000");
    const wchar_t* caption = L"Edycja wzorca";
    // Each row has one bad field and three good ones, which ties the message to that field. "-0"
    // reads as a number but is not greater than zero, so it gets the range message and not the
    // format one.
    const struct
    {
        StandardFields typed;
        const wchar_t* message;
    } cases[] = {
        {{"5 g", "0", "0", "2"}, L"Niepoprawna wartość masy nominalnej."},
        {{"1e-320", "0", "0", "2"}, L"Niepoprawna wartość masy nominalnej."},
        {{"inf", "0", "0", "2"}, L"Niepoprawna wartość masy nominalnej."},
        {{"5", "nan", "0", "2"}, L"Niepoprawna wartość błędu wzorca."},
        {{"5", "0", "-inf", "2"}, L"Niepoprawna wartość niopewności wzorca."},
        {{"5", "0", "0.001", "inf"}, L"Niepoprawna wartość współczynnika rozszerzenia."},
        {{"5", "0", "0.001", "-0"}, L"Współczynnik rozszerzenia powinien być większy od zera."},
        {{"5", "0", "-0,0001", "2"}, L"Niepewność rozszerzona wzorca nie może być ujemna."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed[0] + " " + c.typed[1] + " " + c.typed[2] + " " + c.typed[3]);
        wxTEST_DIALOG(Click(frame->btNewWeight), StandardRefused(c.typed),
                      ExpectMessage(c.message, caption, wxICON_INFORMATION));
    }
    EXPECT_EQ(frame->lstWeight->GetItemCount(), 0);
    EXPECT_TRUE(Engine().weights.empty());
}

TEST_F(MainFrmTest, LiveFieldThatIsNoNumberIsMarkedItsResultsEmptyAndNoPointStored)
{
    FillScale(frame, "0", "1000", "0.01");
    frame->tcVerCurrentLoad->SetValue("100");
    wxGetApp().m_pCalculation->AddWeight(100, 0, 2, 0.001);
    wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading("100.001"));
    // Remembered to prove below that a restored field brings the same result back. If it were
    // empty, that comparison would show nothing, hence the assertion.
    const wxString shownUncertainty = frame->tcVerExtUncertainity->GetValue();
    ASSERT_FALSE(shownUncertainty.empty());

    const wchar_t* noMin = L"Nie określono minimalnego obciążenia wagi.";
    const wchar_t* noMax = L"Nie określono maksymalnego obciążenia wagi.";
    // Each row says which results must vanish while its field is unreadable. A bad division clears
    // the scale's standard uncertainty and the extended one, a bad coverage factor only the
    // extended one, and the load limits and the current load neither.
    const struct
    {
        wxTextCtrl* field;
        const wchar_t* message;
        const wchar_t* caption;
        long flags;
        bool divisionShown; // the scale's standard uncertainty
        bool uncertaintyShown;
        wxString sum; // the nominal sum as shown
    } fields[] = {
        {frame->tcScaleMinLoad, noMin, L"Brak wartości", wxOK | wxCENTRE, true, true, "100.000000"},
        {frame->tcScaleMaxLoad, noMax, L"Brak wartości", wxOK | wxCENTRE, true, true, "100.000000"},
        {frame->tcScaleReadingUnit, L"Nie określono poprawnie działki odczytowej wagi.",
         kAddCaption, wxICON_INFORMATION, false, false, "100.000000"},
        {frame->tcVerCurrentLoad, L"Nie określono poprawnie aktualnego punktu wzorcowania.",
         kAddCaption, wxICON_INFORMATION, true, true, "100.000000"},
        {frame->tcVerExtCoefficient, L"Nie określono poprawnie współczynnika rozszerzania.",
         kAddCaption, wxICON_INFORMATION, true, false, "100.000000"},
    };
    for (const auto& f : fields)
    {
        // The valid text is put back after the inner loop, because the next row expects the other
        // four fields to be readable.
        const wxString valid = f.field->GetValue();
        for (const wxString& typed : Unreadable())
        {
            SCOPED_TRACE(f.field->GetName() + ": " + Shown(typed));
            f.field->SetValue(typed);
            EXPECT_TRUE(Marked(f.field));
            EXPECT_EQ(frame->stScaleStdUncertainity->GetLabel().empty(), !f.divisionShown);
            EXPECT_EQ(frame->tcVerExtUncertainity->GetValue().empty(), !f.uncertaintyShown);
            // The reading 100.001 less the standard of 100 gives 0.001000, and it stays shown
            // whichever of the five fields is spoiled.
            EXPECT_EQ(frame->tcVerResultError->GetValue(), "0.001000");
            // Never green, and no "too much / too little" when the load is no number.
            EXPECT_EQ(frame->stWeightNominalMassSum->GetLabel(), f.sum);
            // The sum 100 equals the load 100, so it is green until the load itself cannot be
            // read.
            EXPECT_EQ(frame->stWeightNominalMassSum->GetForegroundColour(),
                      f.field == frame->tcVerCurrentLoad ? kDarkRed : kDarkGreen);

            wxTEST_DIALOG(Click(frame->btVerAddPoint),
                          ExpectMessage(f.message, f.caption, f.flags));
        }
        f.field->SetValue(valid);
        EXPECT_FALSE(Marked(f.field));
        EXPECT_EQ(frame->tcVerExtUncertainity->GetValue(), shownUncertainty);
    }
    // Five fields with fifteen texts each make 75 refused attempts, and none may leave a point.
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);

    // Empty fields keep today's display: they count as 0 and are not marked.
    frame->tcScaleReadingUnit->SetValue("");
    // Empty is tolerated for display only: the next test shows that a point cannot be stored with
    // an empty division.
    EXPECT_FALSE(Marked(frame->tcScaleReadingUnit));
    EXPECT_EQ(frame->stScaleStdUncertainity->GetLabel(), "0.000000");
}

TEST_F(MainFrmTest, PointNeedsEveryFieldAPositiveCoverageFactorAndFiniteResults)
{
    const wchar_t* noValue = L"Brak wartości";
    // The first five rows each repair the field named by the row before, which pins the order of
    // checks: minimum, maximum, division, load, coverage factor. Only then come the sign of the
    // factor and the finiteness of the result. The division 1e308 is still a finite double, so it
    // passes the field checks and fails at the last one.
    const struct
    {
        const char *minLoad, *maxLoad, *division, *load, *coefficient;
        const wchar_t* message;
        const wchar_t* caption;
        long flags;
    } cases[] = {
        // The first empty or unreadable field of the five is named; a load limit as missing.
        {"", "", "", "x", "x", L"Nie określono minimalnego obciążenia wagi.", noValue,
         wxOK | wxCENTRE},
        {"0", "", "", "x", "x", L"Nie określono maksymalnego obciążenia wagi.", noValue,
         wxOK | wxCENTRE},
        {"0", "10", "", "x", "x", L"Nie określono poprawnie działki odczytowej wagi.", kAddCaption,
         wxICON_INFORMATION},
        {"0", "10", "0.1", "x", "x", L"Nie określono poprawnie aktualnego punktu wzorcowania.",
         kAddCaption, wxICON_INFORMATION},
        {"0", "10", "0.1", "5", "x", L"Nie określono poprawnie współczynnika rozszerzania.",
         kAddCaption, wxICON_INFORMATION},
        {"0", "10", "0.1", "5", "0", L"Współczynnik rozszerzania powinien być większy od zera.",
         kAddCaption, wxICON_INFORMATION},
        {"0", "10", "0.1", "5", "-0", L"Współczynnik rozszerzania powinien być większy od zera.",
         kAddCaption, wxICON_INFORMATION},
        {"0", "10", "0.1", "5", "-2", L"Współczynnik rozszerzania powinien być większy od zera.",
         kAddCaption, wxICON_INFORMATION},
        // Every field readable, yet the uncertainty overflows.
        {"0", "10", "1e308", "5", "2",
         L"Nie można obliczyć błędu pomiaru wagi lub jego niepewności.", kAddCaption,
         wxICON_INFORMATION},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s|%s|%s|%s|%s", c.minLoad, c.maxLoad, c.division, c.load,
                                      c.coefficient)
                         .utf8_string());
        FillScale(frame, c.minLoad, c.maxLoad, c.division);
        frame->tcVerCurrentLoad->SetValue(c.load);
        frame->tcVerExtCoefficient->SetValue(c.coefficient);
        wxTEST_DIALOG(Click(frame->btVerAddPoint), ExpectMessage(c.message, c.caption, c.flags));
    }
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 0);

    // The last row left 1e308 as the division, so good values are entered again. Storing one point
    // here shows that the refusals above came from the fields and not from a button that never
    // stores.
    FillScale(frame, "0", "10", "0.1");
    frame->tcVerExtCoefficient->SetValue("2");
    StoreBarePoint(frame, "5");
    EXPECT_EQ(frame->lstVerifPoints->GetItemCount(), 1);
}
