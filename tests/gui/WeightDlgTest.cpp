/*
 * Checks the dialog that edits one mass standard: its layout, its refusals, what it stores in the
 * application's exchange record, and how it closes. Most tests fill the record with Prepare,
 * create the dialog, act as the user, and then compare the return code and the record, which may
 * change only on a successful save. Two ways of running the dialog are used. Under the test hook a
 * subclass imitates the modal state, which suits quick checks of entries and messages, while the
 * later tests run the toolkit's real modal loop to cover focus, keys and closing.
 */
#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "ui/WeightDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/icon.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{

// What the mass standards page passes.
const long kCallerStyle =
    wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT;

using Values = std::array<double, 4>;

// Reads the record afresh on each call, since Prepare replaces the application's objects. The
// order is nominal mass, error, uncertainty, coefficient, the same as in Prepare, so results
// compare directly with a preset. The comparison of doubles is exact.
Values Stored()
{
    const CWeight& weight = *wxGetApp().m_pWeight;
    return {weight.nominalMass, weight.error, weight.extUncertainity, weight.extCoefficient};
}

// Fresh application objects with the scale's load limits in the engine and the exchange record
// filled as the page fills it before showing the dialog.
void Prepare(double minLoad, double maxLoad, const Values& preset)
{
    // Has to come first: limits and preset values written before it would go to objects that are
    // then replaced.
    ResetAppObjects();
    wxGetApp().m_pCalculation->SetScaleParams(0.001, minLoad, maxLoad);
    wxGetApp().m_pWeight->SetParams(preset[0], preset[1], preset[2], preset[3]);
}

// Under the test hook ShowModal returns before the toolkit shows the dialog or runs its loop.
// This dialog plays that part for the simulated user: it is shown and modal from the moment the
// hook hands it over until EndModal, whose code is what ShowModal would then return.
class HookedWeightDlg : public WeightDlg
{
public:
    HookedWeightDlg()
        : WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize, kCallerStyle)
    {
    }

    // The toolkit's own closing code asks this to choose between EndModal and merely hiding the
    // dialog. Without the override a hooked dialog would look modeless and end without a return
    // code.
    bool IsModal() const override { return m_modal; }

    void EndModal(int code) override
    {
        // Catches a second EndModal as well as one made before EnterModal, because the flag is
        // true only between the two.
        EXPECT_TRUE(m_modal) << "EndModal without a modal loop";
        // The code is kept here for User, which hands it back as the result of ShowModal.
        SetReturnCode(code);
        m_modal = false;
        Hide();
    }

    // Has to run before the simulated user does anything, since a press of a button before it
    // would meet a hidden dialog that is not modal. User takes care of that.
    void EnterModal()
    {
        Show(true);
        m_modal = true;
    }

    void Type(const wxString& nominalMass, const wxString& error, const wxString& uncertainty,
              const wxString& coefficient)
    {
        tcNominalMass->SetValue(nominalMass);
        tcError->SetValue(error);
        tcUncertainity->SetValue(uncertainty);
        tcCoefficient->SetValue(coefficient);
    }

    // Uses the order of the arguments of Type, so a test can compare what is shown with the list
    // it typed.
    std::vector<wxString> Fields() const
    {
        return {tcNominalMass->GetValue(), tcError->GetValue(), tcUncertainity->GetValue(),
                tcCoefficient->GetValue()};
    }

private:
    bool m_modal = false;
};

// The user at the open dialog: `act` types and presses buttons; the answer is the code the
// dialog ended with.
ExpectDialog<HookedWeightDlg> User(std::function<void(HookedWeightDlg&)> act)
{
    // `act` is copied because the expectation is kept and run later, when the dialog opens.
    return ExpectDialog<HookedWeightDlg>([act](HookedWeightDlg* dlg) {
        dlg->EnterModal();
        act(*dlg);
        // A test whose actions forget to close the dialog fails here, and the dialog is still
        // ended so that the caller gets an ordinary cancel.
        if (dlg->IsModal())
        {
            ADD_FAILURE() << "the dialog was left open";
            dlg->EndModal(wxID_CANCEL);
        }
        return dlg->GetReturnCode();
    });
}

// The mass standards page's part: create the dialog, show it modally, destroy it on every path.
class Caller
{
public:
    Caller()
        : dlg(new HookedWeightDlg)
    {
    }
    // Works from the destructor so that the dialog is also released when an assertion leaves the
    // test early.
    ~Caller() { DestroyTopLevel(dlg); }

    int ShowModal()
    {
        const int result = dlg->ShowModal();
        // The creator still owns the dialog after ShowModal. If the dialog had also scheduled its
        // own destruction, the destructor of this class would release it a second time.
        EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(dlg))
            << "the dialog destroyed itself while its creator still holds it";
        return result;
    }

    // The pointer is const, so the dialog created is the one destroyed.
    HookedWeightDlg* const dlg;
};

const wchar_t kNotPositive[] = L"Masa nominalna powinna być większa od zera.";
const wchar_t kEditing[] = L"Edycja wzorca";
const wchar_t kNoValue[] = L"Brak wartości";

} // namespace

TEST(WeightDlg, FieldsShowCWeightInFixedNotation)
{
    struct Case
    {
        Values preset;
        std::vector<wxString> shown;
    };
    // Six decimal places, rounded: 1.2345678 shows as 1.234568. 0.00000049 is below half of the
    // last place, 0.0000005, so it shows as 0.000000. The large value 20000 guards against
    // exponent notation.
    const Case cases[] = {
        {{0, 0, 0, 2}, {"0.000000", "0.000000", "0.000000", "2.000000"}},
        {{1.2345678, -0.0005, 0.00000049, 1.96}, {"1.234568", "-0.000500", "0.000000", "1.960000"}},
        {{20000, 0.5, 0.25, 3}, {"20000.000000", "0.500000", "0.250000", "3.000000"}},
    };
    for (const Case& c : cases)
    {
        // The record is filled before Caller creates the dialog, the same order as on the page.
        Prepare(1, 10, c.preset);
        Caller caller;
        const auto look = [&](HookedWeightDlg& dlg) {
            EXPECT_EQ(dlg.Fields(), c.shown);
            Click(dlg.btCancel);
        };
        wxTEST_DIALOG(caller.ShowModal(), User(look));
    }
}

TEST(WeightDlg, ControlsAsLaidOut)
{
    ResetAppObjects();
    // The title passed here differs on purpose from the one expected below: the dialog sets its
    // own title whatever the caller gives.
    WeightDlg* dlg =
        new WeightDlg(nullptr, 1, "another title", wxDefaultPosition, wxDefaultSize, kCallerStyle);

    struct Control
    {
        wxWindow* window;
        wxClassInfo* kind;
        int id;
        wxString name;
        wxString label;
        wxPoint pos;
        wxSize size; // wxDefaultSize: the label's own, see LabelsFitAndNothingOverlaps
    };
    const wxSize field(121, 19);
    const wxSize button(75, 25);
    // In creation order.
    const Control controls[] = {
        {dlg->btCancel,
         wxCLASSINFO(wxButton),
         wxID_CANCEL,
         "btCancel",
         "Anuluj",
         {205, 231},
         button},
        {dlg->btSave, wxCLASSINFO(wxButton), wxID_OK, "btSave", "Zapisz", {122, 231}, button},
        {dlg->tcCoefficient, wxCLASSINFO(wxTextCtrl), 1008, "tcCoefficient", "", {160, 148}, field},
        {dlg->tcUncertainity,
         wxCLASSINFO(wxTextCtrl),
         1007,
         "tcUncertainity",
         "",
         {160, 108},
         field},
        {dlg->tcError, wxCLASSINFO(wxTextCtrl), 1006, "tcError", "", {160, 68}, field},
        {dlg->tcNominalMass, wxCLASSINFO(wxTextCtrl), 1005, "tcNominalMass", "", {160, 28}, field},
        {dlg->WxStaticText4,
         wxCLASSINFO(wxStaticText),
         1004,
         "WxStaticText4",
         L"Współczynnik rozszerzenia:",
         {20, 150},
         wxDefaultSize},
        {dlg->WxStaticText3,
         wxCLASSINFO(wxStaticText),
         1003,
         "WxStaticText3",
         L"Niepewność rozszerzona:",
         {20, 110},
         wxDefaultSize},
        {dlg->WxStaticText2,
         wxCLASSINFO(wxStaticText),
         1002,
         "WxStaticText2",
         L"Błąd wzorca:",
         {20, 70},
         wxDefaultSize},
        {dlg->WxStaticText1,
         wxCLASSINFO(wxStaticText),
         1001,
         "WxStaticText1",
         "Masa nominalna:",
         {20, 30},
         wxDefaultSize},
        {dlg->WxStaticText5,
         wxCLASSINFO(wxStaticText),
         1009,
         "WxStaticText5",
         "Z biblioteki:",
         {20, 190},
         wxDefaultSize},
        {dlg->chLibrary, wxCLASSINFO(wxChoice), 1010, "chLibrary", "", {100, 186}, {181, 21}},
    };

    // A control added to the dialog must get a row in the table too, otherwise the counts differ
    // and the test stops here.
    ASSERT_EQ(dlg->GetChildren().size(), std::size(controls));
    for (const Control& c : controls)
    {
        ASSERT_NE(c.window, nullptr) << c.name;
        EXPECT_TRUE(c.window->IsKindOf(c.kind)) << c.name;
        EXPECT_EQ(c.window->GetId(), c.id) << c.name;
        EXPECT_EQ(c.window->GetName(), c.name);
        EXPECT_EQ(c.window->GetPosition(), c.pos) << c.name;
        if (c.size != wxDefaultSize)
        {
            EXPECT_EQ(c.window->GetSize(), c.size) << c.name;
        }
        // A text field holds its content as a value and not as a label, so the two kinds are read
        // differently.
        if (auto* text = dynamic_cast<wxTextCtrl*>(c.window))
        {
            EXPECT_EQ(text->GetValue(), c.label) << c.name;
        }
        else
        {
            EXPECT_EQ(c.window->GetLabel(), c.label) << c.name;
        }
    }

    EXPECT_EQ(dlg->GetTitle(), "Parametry wzorca");
    EXPECT_FALSE(dlg->GetIcon().IsOk());
    EXPECT_EQ(dlg->GetName(), "dialog");
    EXPECT_EQ(dlg->GetId(), 1);
    EXPECT_EQ(dlg->GetSize(), wxSize(308, 297));
    const wxSize screen = wxGetDisplaySize();
    // The dialog is centred on the screen, with integer division. On a 1920 by 1080 screen the
    // corner is at (806, 391), from 1612 / 2 and 783 / 2.
    EXPECT_EQ(dlg->GetPosition(), wxPoint((screen.x - 308) / 2, (screen.y - 297) / 2));

    DestroyTopLevel(dlg);
}

TEST(WeightDlg, LabelsFitAndNothingOverlaps)
{
    ResetAppObjects();
    WeightDlg* dlg = new WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
                                   kCallerStyle);
    dlg->Show();

    // Built from a size alone, the rectangle starts at (0, 0), the origin from which the
    // children's positions are counted.
    const wxRect client(dlg->GetClientSize());
    for (wxStaticText* label : {dlg->WxStaticText1, dlg->WxStaticText2, dlg->WxStaticText3,
                                dlg->WxStaticText4, dlg->WxStaticText5})
    {
        // The best size is what the text needs in the current font. A label smaller than that
        // would be cut off, for instance after a change of font or wording.
        const wxSize best = label->GetBestSize();
        EXPECT_LE(best.x, label->GetSize().x) << label->GetLabel().utf8_string();
        EXPECT_LE(best.y, label->GetSize().y) << label->GetLabel().utf8_string();
    }
    const wxWindowList& children = dlg->GetChildren();
    for (auto a = children.begin(); a != children.end(); ++a)
    {
        EXPECT_TRUE(client.Contains((*a)->GetRect())) << (*a)->GetName();
        // Starting after `a` compares each pair once and no control with itself. Twelve controls
        // make 66 pairs.
        for (auto b = std::next(a); b != children.end(); ++b)
            EXPECT_FALSE((*a)->GetRect().Intersects((*b)->GetRect()))
                << (*a)->GetName() << " overlaps " << (*b)->GetName();
    }

    DestroyTopLevel(dlg);
}

TEST(WeightDlg, NewStandardSavedAtOnceIsRefused)
{
    // The preset of a new standard has a nominal mass of 0, which is a readable number but not an
    // acceptable mass.
    Prepare(1, 10, {0, 0, 0, 2});
    Caller caller;
    int result = 0;
    const auto saveAtOnce = [](HookedWeightDlg& dlg) {
        Click(dlg.btSave);
        // The refusal must neither end the modal state nor hide the dialog, as the user still has
        // to correct the entry.
        EXPECT_TRUE(dlg.IsModal());
        EXPECT_TRUE(dlg.IsShown());
        Click(dlg.btCancel);
    };
    wxTEST_DIALOG(result = caller.ShowModal(), User(saveAtOnce),
                  ExpectMessage(kNotPositive, kEditing, wxICON_INFORMATION));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(Stored(), (Values{0, 0, 0, 2}));
}

TEST(WeightDlg, RefusedEntriesLeaveDialogOpenAsTyped)
{
    struct Case
    {
        std::vector<wxString> typed;
        wxString message;
        wxString caption;
        long flags;
    };
    // The limits are 1 and 10, so "0,5" falls below and "10,5" above. Both reach the limit checks
    // only because a comma is read as a decimal separator. In the later rows the mass of 5 is
    // valid, so the message comes from another field.
    const Case cases[] = {
        {{"abc", "0", "0", "2"}, kNotPositive, kEditing, wxICON_INFORMATION},
        {{"0,5", "0", "0", "2"},
         L"Masa nominalna wzorca nie może być mniejsza od minimalnego obciążenia wagi.",
         kNoValue,
         wxOK | wxCENTRE},
        {{"10,5", "0", "0", "2"},
         L"Masa nominalna wzorca nie może być większa od maksymalnego obciążenia wagi.",
         kNoValue,
         wxOK | wxCENTRE},
        {{"5", "1 ", "0", "2"}, L"Niepoprawna wartość błędu wzorca.", kEditing, wxICON_INFORMATION},
        {{"5", "0", "x", "2"},
         L"Niepoprawna wartość niopewności wzorca.",
         kEditing,
         wxICON_INFORMATION},
        {{"5", "0", "-0,0001", "2"},
         L"Niepewność rozszerzona wzorca nie może być ujemna.",
         kEditing,
         wxICON_INFORMATION},
        {{"5", "0", "0", ""},
         L"Niepoprawna wartość współczynnika rozszerzenia.",
         kEditing,
         wxICON_INFORMATION},
    };
    // Differs from every typed mass, so a partial store would show up. In the rows with a mass of
    // 5 the record must still say 3.
    const Values preset{3, 0.1, 0.2, 2};
    for (const Case& c : cases)
    {
        Prepare(1, 10, preset);
        Caller caller;
        int result = 0;
        const auto typeAndSave = [&](HookedWeightDlg& dlg) {
            dlg.Type(c.typed[0], c.typed[1], c.typed[2], c.typed[3]);
            Click(dlg.btSave);
            EXPECT_TRUE(dlg.IsModal()) << c.message;
            EXPECT_EQ(dlg.Fields(), c.typed);
            // Checked while the dialog is still open: a refusal may not store the fields that were
            // good.
            EXPECT_EQ(Stored(), preset) << c.message;
            Click(dlg.btCancel);
        };
        wxTEST_DIALOG(result = caller.ShowModal(), User(typeAndSave),
                      ExpectMessage(c.message, c.caption, c.flags));
        EXPECT_EQ(result, wxID_CANCEL);
    }
}

TEST(WeightDlg, AcceptedEntriesAreStoredAndNotCancelled)
{
    Prepare(1, 10, {0, 0, 0, 2});
    Caller caller;
    // Starts as the value that must not come back, so the check below cannot pass unless ShowModal
    // returned something else.
    int result = wxID_CANCEL;
    const auto typeAndSave = [](HookedWeightDlg& dlg) {
        // Mixes comma and point, and has a negative error: an error may have either sign, unlike
        // the uncertainty.
        dlg.Type("1,5", "-0,25", "0.001", "1,96");
        Click(dlg.btSave);
    };
    wxTEST_DIALOG(result = caller.ShowModal(), User(typeAndSave));
    EXPECT_NE(result, wxID_CANCEL);
    EXPECT_FALSE(caller.dlg->IsShown());
    EXPECT_EQ(Stored(), (Values{1.5, -0.25, 0.001, 1.96}));
}

TEST(WeightDlg, CancelAfterFailedSavesKeepsPreset)
{
    const Values preset{3, 0.1, 0.2, 2};
    Prepare(1, 10, preset);
    Caller caller;
    int result = 0;
    // The two attempts fail at different checks, first the mass of 0 and then the error "x". The
    // second has a valid mass of 5, which must not reach the record either.
    const auto failTwiceAndCancel = [](HookedWeightDlg& dlg) {
        dlg.Type("0", "0", "0", "2");
        Click(dlg.btSave);
        dlg.Type("5", "x", "0", "2");
        Click(dlg.btSave);
        Click(dlg.btCancel);
    };
    wxTEST_DIALOG(
        result = caller.ShowModal(), User(failTwiceAndCancel),
        ExpectMessage(kNotPositive, kEditing, wxICON_INFORMATION),
        ExpectMessage(L"Niepoprawna wartość błędu wzorca.", kEditing, wxICON_INFORMATION));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(Stored(), preset);
}

TEST(WeightDlg, EveryWayOfCancellingStoresNothing)
{
    struct Way
    {
        const char* name;
        std::function<void(HookedWeightDlg&)> cancel;
    };
    const Way ways[] = {
        {"Anuluj",
         [](HookedWeightDlg& dlg) {
             Click(dlg.btCancel);
         }},
        {"Escape",
         [](HookedWeightDlg& dlg) {
             PressEscape(dlg);
         }},
        {"close box",
         [](HookedWeightDlg& dlg) {
             dlg.Close();
         }},
    };
    const Values preset{0, 0, 0, 2};
    for (const Way& way : ways)
    {
        Prepare(1, 10, preset);
        Caller caller;
        int result = 0;
        const auto typeAndCancel = [&](HookedWeightDlg& dlg) {
            // These entries would pass a save with limits 1 and 10, so an unchanged record shows
            // that the cancelling dropped them and not a refusal.
            dlg.Type("5", "0", "0", "2");
            way.cancel(dlg);
        };
        wxTEST_DIALOG(result = caller.ShowModal(), User(typeAndCancel));
        EXPECT_EQ(result, wxID_CANCEL) << way.name;
        EXPECT_FALSE(caller.dlg->IsShown()) << way.name;
        EXPECT_EQ(Stored(), preset) << way.name;
    }
}

TEST(WeightDlg, ClosedWithoutModalLoopDestroysItself)
{
    ResetAppObjects();
    // Made directly and not through Caller, because here the dialog has to release itself and a
    // second destruction would be wrong.
    WeightDlg* dlg = new WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
                                   kCallerStyle);
    dlg->Show();
    dlg->tcNominalMass->SetValue("5");

    dlg->Close();
    // Destroying a top-level window is put off until idle time, so one idle pass is run by hand
    // before looking for it.
    wxTheApp->ProcessIdle();

    // Only the pointer's value is compared with the list; the dialog must not be touched any more.
    EXPECT_EQ(wxTopLevelWindows.Find(dlg), nullptr);
    // The fresh record is 0, 0, 0, 2, and the typed mass of 5 did not get into it.
    EXPECT_EQ(Stored(), (Values{0, 0, 0, 2}));
}

// The toolkit's own modal loop, as the program runs it: the user's action arrives inside the
// loop, and the creator deletes the dialog once ShowModal has returned (the sanitizer build
// reports any use of a dialog freed while its loop still ran).
TEST(WeightDlg, RealModalLoopEndsWithTheUsersChoice)
{
    struct Case
    {
        const char* name;
        std::function<void(WeightDlg*)> act;
        int result;
        Values stored;
    };
    const Case cases[] = {
        {"Zapisz",
         [](WeightDlg* dlg) {
             // Only the mass is typed. The other three fields keep the preset they opened with and
             // are read back as 0, 0 and 2.
             dlg->tcNominalMass->SetValue("20,5");
             Click(dlg->btSave);
         },
         wxID_OK,
         {20.5, 0, 0, 2}},
        {"Anuluj", [](WeightDlg* dlg) { Click(dlg->btCancel); }, wxID_CANCEL, {0, 0, 0, 2}},
        {"close box", [](WeightDlg* dlg) { dlg->Close(); }, wxID_CANCEL, {0, 0, 0, 2}},
        {"Escape", [](WeightDlg* dlg) { PressEscape(*dlg); }, wxID_CANCEL, {0, 0, 0, 2}},
    };

    // Declared outside the loop, so it stays in force for each case.
    RealModalLoops realLoops;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Prepare(0.1, 500, {0, 0, 0, 2});
        WeightDlg* dlg = new WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition,
                                       wxDefaultSize, kCallerStyle);
        // Queued and not called at once: the action has to run when the modal loop handles its
        // events, and that loop starts only with ShowModal below. Capturing `c` by reference is
        // fine because the table outlives the loop.
        dlg->CallAfter([dlg, &c] {
            c.act(dlg);
            if (dlg->IsModal())
            {
                ADD_FAILURE() << "the dialog is still open";
                // Keeps a failed case from hanging in the loop for ever. wxID_ABORT is not the
                // expected result of any case, so the check of the result fails as well.
                dlg->EndModal(wxID_ABORT);
            }
        });
        EXPECT_EQ(dlg->ShowModal(), c.result);
        EXPECT_EQ(Stored(), c.stored);
        // Comes after ShowModal has returned, when the loop no longer uses the dialog.
        DestroyTopLevel(dlg);
    }
}

namespace
{

bool AllSelected(const wxTextCtrl* field)
{
    long from = 0;
    long to = 0;
    field->GetSelection(&from, &to);
    // An empty field has the selection 0 to 0, which would equal its whole length. The last
    // condition keeps that from counting as selected.
    return from == 0 && to == field->GetLastPosition() && to > 0;
}

bool FocusedAndSelected(wxTextCtrl* field)
{
    // Both are needed, as a field may keep its selection after the focus has moved on.
    return wxWindow::FindFocus() == field && AllSelected(field);
}

} // namespace

// From its first moment the dialog works from the keyboard: the nominal mass has the focus with
// its text selected; Tab goes down the fields, each selected in turn, then to the library's choice,
// Zapisz and Anuluj.
TEST(WeightDlg, KeyboardStartsInNominalMassAndTabGoesDown)
{
    // Non-zero values in the first three fields, so a store by mistake would differ visibly from a
    // cleared record.
    Prepare(0.1, 500, {200, -0.012, 0.0375, 2});
    WeightDlg* dlg = new WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
                                   kCallerStyle);
    int result = 0;
    {
        AnswerInRealLoops answers{[dlg](wxDialog*) {
            // The focus may arrive only after the loop has started, so the test waits for it
            // before sending keys.
            WaitFor("tcNominalMass focused and selected",
                    [dlg] { return FocusedAndSelected(dlg->tcNominalMass); });
            for (wxTextCtrl* field : {dlg->tcError, dlg->tcUncertainity, dlg->tcCoefficient})
                EXPECT_TRUE(PressKey(WXK_TAB, [field] { return FocusedAndSelected(field); }))
                    << field->GetName() << ": focus on " << FocusName();
            // "Z biblioteki:": GTK gives the focus to the button inside the choice.
            EXPECT_TRUE(PressKey(WXK_TAB, [] { return FocusName() == "none"; }))
                << "chLibrary: focus on " << FocusName();
            // The nominal mass closes the list because Tab goes round from Anuluj to the first
            // field. Only the focus is checked in this part, not the selection.
            const std::vector<wxWindow*> next = {dlg->btSave, dlg->btCancel, dlg->tcNominalMass};
            for (wxWindow* button : next)
                EXPECT_TRUE(PressKey(WXK_TAB, [button] { return wxWindow::FindFocus() == button; }))
                    << button->GetName() << ": focus on " << FocusName();
            PressKey(WXK_ESCAPE);
        }};
        result = dlg->ShowModal();
    }
    EXPECT_EQ(result, wxID_CANCEL);
    // Walking through the fields and leaving with Escape stores nothing.
    EXPECT_EQ(Stored(), (Values{200, -0.012, 0.0375, 2}));
    DestroyTopLevel(dlg);
}

// Enter in any field is Zapisz, with its checks: typing replaces the selected nominal mass.
TEST(WeightDlg, EnterInAnyFieldSavesWithTheSameChecks)
{
    // The number of Tab presses picks the field in which Enter is pressed: 0 is the nominal mass,
    // 1 the error, 2 the uncertainty and 3 the coefficient.
    for (int tabs = 0; tabs < 4; ++tabs)
    {
        SCOPED_TRACE(tabs);
        Prepare(0.1, 500, {0, 0, 0, 2});
        WeightDlg* dlg = new WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition,
                                       wxDefaultSize, kCallerStyle);
        int result = 0;
        {
            AnswerInRealLoops answers{[dlg, tabs](wxDialog*) {
                ASSERT_TRUE(WaitFor("tcNominalMass focused and selected",
                                    [dlg] { return FocusedAndSelected(dlg->tcNominalMass); }));
                // The field opens with "0.000000" selected, so one key must leave just "5".
                // Waiting for that text also makes sure the key has been handled before the next
                // one is sent.
                EXPECT_TRUE(TypeKeys("5", [dlg] { return dlg->tcNominalMass->GetValue() == "5"; }));
                for (int i = 0; i < tabs; ++i)
                    PressKey(WXK_TAB);
                PressKey(WXK_RETURN);
            }};
            result = dlg->ShowModal();
        }
        EXPECT_EQ(result, wxID_OK);
        // The same record whichever field had the focus: Enter saves all four values, not only the
        // current one.
        EXPECT_EQ(Stored(), (Values{5, 0, 0, 2}));
        DestroyTopLevel(dlg);
    }

    // Enter at once: the nominal mass 0 is refused and the dialog stays; Tab back into the
    // field selects it again for the next try.
    Prepare(0.1, 500, {0, 0, 0, 2});
    WeightDlg* dlg = new WeightDlg(nullptr, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize,
                                   kCallerStyle);
    int result = 0;
    {
        // Shared by the two answers below: the message's answer sets it and the dialog's answer
        // waits for it. It is declared before them, so it outlives both.
        bool refused = false;
        AnswerInRealLoops answers{
            [dlg, &refused](wxDialog*) {
                ASSERT_TRUE(WaitFor("tcNominalMass focused and selected",
                                    [dlg] { return FocusedAndSelected(dlg->tcNominalMass); }));
                // Enter opens the message box while this answer is still waiting, so the second
                // answer runs inside this wait. Going on earlier would send the next keys to the
                // message box.
                ASSERT_TRUE(PressKey(WXK_RETURN, [&refused] { return refused; }));
                // The focus has to come back from the closed message box first, otherwise the Tab
                // below would start from somewhere else.
                ASSERT_TRUE(WaitFor("the focus on tcNominalMass",
                                    [dlg] { return wxWindow::FindFocus() == dlg->tcNominalMass; }));
                ASSERT_TRUE(PressKey(WXK_TAB, [dlg] { return FocusedAndSelected(dlg->tcError); }));
                // Shift+Tab returns from the error field, and entering the mass field this way
                // must select its text, so that "7" replaces it and is not added to it.
                ASSERT_TRUE(PressKey(
                    WXK_TAB, [dlg] { return FocusedAndSelected(dlg->tcNominalMass); },
                    wxMOD_SHIFT));
                EXPECT_TRUE(TypeKeys("7", [dlg] { return dlg->tcNominalMass->GetValue() == "7"; }));
                PressKey(WXK_RETURN);
            },
            [&refused](wxDialog* box) {
                EnterOnMessage(kNotPositive)(box);
                // Set last, after the message has been answered, so the waiting answer does not go
                // on while the box still needs its key.
                refused = true;
            }};
        result = dlg->ShowModal();
    }
    EXPECT_EQ(result, wxID_OK);
    // Only the second try is stored, and the refused 0 left the dialog usable.
    EXPECT_EQ(Stored(), (Values{7, 0, 0, 2}));
    DestroyTopLevel(dlg);
}
