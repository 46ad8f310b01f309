// The lab's further uncertainty components as the budget window lists them: added, edited and
// removed through the panel's buttons, keys and dialog, refused as typed with the dialog kept
// open, and the list following every change of the model, wherever it was made.

#include "gui/ComponentDrivers.h"
#include "gui/GuiTest.h"
#include "gui/LayoutChecks.h"

#include "calc/Calculation.h"
#include "core/calibration/CalibrationModel.h"
#include "ui/ComponentDlg.h"
#include "ui/ComponentsPanel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <string>
#include <vector>

namespace
{

const wxString kQuestion = wxString::FromUTF8("Czy na pewno chcesz usunąć składnik z listy?");
const wxString kCaption = wxString::FromUTF8("Składnik niepewności");
const wxString kAbsolute = wxString::FromUTF8("bezwzględny");
const wxString kRelative = wxString::FromUTF8("względny");
const wxString kInfinite = wxString::FromUTF8("∞");

using Rows = std::vector<std::vector<wxString>>;

// The panel in a frame of its own, over a model of its own that tells the panel every change, as
// the budget window does, and counts them.
class ComponentsPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pointer = wxGetMousePosition();
        model.Listen([this](const CalibrationChange& change) {
            ++changes;
            panel->Follow(change);
        });
        frame = new wxFrame(nullptr, wxID_ANY, "Components");
        panel = new ComponentsPanel(frame, model);
        frame->SetClientSize(panel->GetBestSize());
        frame->Show();
        WaitFor("the panel on screen", [this] { return panel->IsShownOnScreen(); });
        ActivateWindow(frame);
    }

    void TearDown() override
    {
        // Without a window manager the keyboard follows the pointer: left over this frame's rows,
        // it would keep the keys from the windows of the tests that follow.
        wxUIActionSimulator().MouseMove(pointer);
        wxYield();
        model.Listen(nullptr);
        DestroyTopLevel(frame);
    }

    Rows Shown() const
    {
        Rows rows;
        for (long row = 0; row < panel->lstComponents->GetItemCount(); ++row)
            rows.push_back(Row(panel->lstComponents, row));
        return rows;
    }

    // Clicks `row` as a user chooses it, the frame having the keyboard, and waits until it is the
    // one Edytuj and Usuń act on.
    bool ChooseByMouse(long row, CallSite site = Here())
    {
        ActivateWindow(frame);
        MouseClickOnRow(panel->lstComponents, row, site);
        return WaitFor(
            "the row chosen",
            [this, row] {
                return panel->btEdit->IsEnabled() &&
                       panel->lstComponents->GetNextItem(-1, wxLIST_NEXT_ALL,
                                                         wxLIST_STATE_FOCUSED) == row;
            },
            5000, site);
    }

    void Put(const UncertaintyComponent& component) { ASSERT_FALSE(model.AddComponent(component)); }

    CCalculation engine;
    CalibrationModel model{engine};
    wxFrame* frame = nullptr;
    ComponentsPanel* panel = nullptr;
    int changes = 0;
    wxPoint pointer;
};

const UncertaintyComponent kAir{wxString::FromUTF8("Wypór powietrza"), ComponentKind::Absolute,
                                "0.00002", "10"};
const UncertaintyComponent kConvection{"Konwekcja", ComponentKind::Relative, "0.5", ""};

} // namespace

TEST_F(ComponentsPanelTest, DialogOffersBothKindsInTheCalibrationUnit)
{
    model.SetUnit("kg");
    ComponentDlg dialog(frame, model.Entered().unit, kAir,
                        [](const UncertaintyComponent&) { return std::nullopt; });
    EXPECT_EQ(dialog.GetTitle(), kCaption);
    ASSERT_EQ(dialog.chKind->GetCount(), 2u);
    EXPECT_EQ(dialog.chKind->GetString(0), kAbsolute + " [kg]");
    EXPECT_EQ(dialog.chKind->GetString(1), kRelative + " [mg/kg]");
    EXPECT_EQ(dialog.Component(), kAir);
    EXPECT_EQ(dialog.tcDegrees->GetToolTipText(),
              wxString::FromUTF8("Puste pole oznacza nieskończenie wiele stopni swobody."));
}

TEST_F(ComponentsPanelTest, PanelAndDialogShowAllTheyHold)
{
    Put(kAir);
    Put(kConvection);
    ExpectTidy(panel);
    auto* dialog = new ComponentDlg(frame, model.Entered().unit, kAir,
                                    [](const UncertaintyComponent&) { return std::nullopt; });
    dialog->Show();
    WaitFor("the dialog on screen", [dialog] { return dialog->IsShownOnScreen(); });
    ExpectTidy(dialog);
    DestroyTopLevel(dialog);
}

TEST_F(ComponentsPanelTest, AddedComponentIsListedAndHeldAsTyped)
{
    EXPECT_FALSE(panel->btEdit->IsEnabled());
    EXPECT_FALSE(panel->btDelete->IsEnabled());
    {
        const AnswerInRealLoops answers{EnterComponent(UncertaintyComponent{}, kConvection)};
        Click(panel->btAdd);
    }
    EXPECT_EQ(model.Entered().components, std::vector<UncertaintyComponent>{kConvection});
    EXPECT_EQ(Shown(), (Rows{{"Konwekcja", kRelative, "0.5 mg/kg", kInfinite}}));
}

// Each refusal is shown, and the dialog stays open on the field refused until it is cancelled.
TEST_F(ComponentsPanelTest, RefusedComponentKeepsDialogOpenOnTheField)
{
    struct Case
    {
        UncertaintyComponent typed;
        const char* message;
        wxTextCtrl* ComponentDlg::*field;
    };
    const Case cases[] = {
        {{"  ", ComponentKind::Absolute, "0.1", ""},
         "Nazwa składnika niepewności nie może być pusta.",
         &ComponentDlg::tcName},
        {{"Konwekcja", ComponentKind::Relative, "abc", ""},
         "Niepoprawna wartość składnika niepewności.",
         &ComponentDlg::tcValue},
        {{"Konwekcja", ComponentKind::Absolute, "-0.1", ""},
         "Wartość składnika niepewności nie może być ujemna.",
         &ComponentDlg::tcValue},
        {{"Konwekcja", ComponentKind::Absolute, "0.1", "0.5"},
         "Liczba stopni swobody nie może być mniejsza od 1.",
         &ComponentDlg::tcDegrees},
        {{"Konwekcja", ComponentKind::Absolute, "0.1", "x"},
         "Niepoprawna liczba stopni swobody.",
         &ComponentDlg::tcDegrees},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        const AnswerInRealLoops answers{[&c](wxDialog* opened) {
                                            auto* dialog = dynamic_cast<ComponentDlg*>(opened);
                                            ASSERT_TRUE(dialog);
                                            Fill(dialog, c.typed);
                                            Click(dialog->btOk);
                                            EXPECT_TRUE(dialog->IsModal());
                                            EXPECT_EQ(dialog->Component(), c.typed);
                                            wxTextCtrl* field = dialog->*c.field;
                                            WaitFor("the refused field focused", [field] {
                                                return wxWindow::FindFocus() == field;
                                            });
                                            PressEscape(*dialog);
                                        },
                                        EnterOnMessage(wxString::FromUTF8(c.message))};
        Click(panel->btAdd);
    }
    EXPECT_TRUE(model.Entered().components.empty());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(panel->lstComponents->GetItemCount(), 0);
}

// Edytuj through its button and through Enter on the chosen row: the dialog shows the component as
// typed, and what is given replaces it in the model and in its row alone.
TEST_F(ComponentsPanelTest, ChosenComponentIsEditedByButtonAndEnter)
{
    const UncertaintyComponent edited{"Konwekcja", ComponentKind::Absolute, "0.00003", "4"};
    struct Way
    {
        const char* name;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"button",
         [this] {
             Click(panel->btEdit);
         }},
        {"Enter on the row",
         [this, &edited] {
             PressKey(WXK_RETURN,
                      [this, &edited] { return model.Entered().components[1] == edited; });
         }},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(model.Replace(UntouchedCalibration()));
        Put(kAir);
        Put(kConvection);

        ASSERT_TRUE(ChooseByMouse(1));
        {
            const AnswerInRealLoops answers{EnterComponent(kConvection, edited)};
            way.open();
        }
        EXPECT_EQ(model.Entered().components, (std::vector<UncertaintyComponent>{kAir, edited}));
        EXPECT_EQ(Shown(),
                  (Rows{{wxString::FromUTF8("Wypór powietrza"), kAbsolute, "0.00002 g", "10"},
                        {"Konwekcja", kAbsolute, "0.00003 g", "4"}}));
    }
}

TEST_F(ComponentsPanelTest, EditGivenBackUnchangedChangesNothing)
{
    Put(kAir);
    changes = 0;
    FocusRow(panel->lstComponents, 0);
    {
        const AnswerInRealLoops answers{EnterComponent(kAir, kAir)};
        Click(panel->btEdit);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(model.Entered().components, std::vector<UncertaintyComponent>{kAir});
}

// Usuń and the Delete key ask first, as the other lists do; only "Tak" removes.
TEST_F(ComponentsPanelTest, ChosenComponentIsRemovedAfterTheQuestion)
{
    Put(kAir);
    Put(kConvection);

    FocusRow(panel->lstComponents, 0);
    {
        const AnswerInRealLoops answers{[](wxDialog* box) {
            ExpectEqualAt(Here(), "question", dynamic_cast<wxMessageDialog&>(*box).GetMessage(),
                          kQuestion);
            EndDialog(box, wxID_NO);
        }};
        Click(panel->btDelete);
    }
    EXPECT_EQ(model.Entered().components.size(), 2u);

    FocusRow(panel->lstComponents, 0);
    {
        const AnswerInRealLoops answers{EnterOnMessage(kQuestion)};
        Click(panel->btDelete);
    }
    EXPECT_EQ(model.Entered().components, std::vector<UncertaintyComponent>{kConvection});
    EXPECT_EQ(Shown(), (Rows{{"Konwekcja", kRelative, "0.5 mg/kg", kInfinite}}));
    EXPECT_FALSE(panel->btDelete->IsEnabled());

    ASSERT_TRUE(ChooseByMouse(0));
    {
        const AnswerInRealLoops answers{EnterOnMessage(kQuestion)};
        PressKey(WXK_DELETE, [this] { return model.Entered().components.empty(); });
    }
    EXPECT_TRUE(Shown().empty());
}

// What the model is told elsewhere (a file opened, the unit chosen on the main window) shows.
TEST_F(ComponentsPanelTest, ListFollowsTheModel)
{
    Put(kAir);
    EXPECT_EQ(Shown(),
              (Rows{{wxString::FromUTF8("Wypór powietrza"), kAbsolute, "0.00002 g", "10"}}));
    Put(kConvection);
    model.SetUnit("mg");
    EXPECT_EQ(Shown(), (Rows{{wxString::FromUTF8("Wypór powietrza"), kAbsolute, "0.00002 mg", "10"},
                             {"Konwekcja", kRelative, "0.5 mg/kg", kInfinite}}));
    ASSERT_FALSE(model.EditComponent(0, {"Powietrze", ComponentKind::Relative, "1.2", "50"}));
    EXPECT_EQ(Row(panel->lstComponents, 0),
              (std::vector<wxString>{"Powietrze", kRelative, "1.2 mg/kg", "50"}));
    model.DeleteComponent(0);
    EXPECT_EQ(Shown(), (Rows{{"Konwekcja", kRelative, "0.5 mg/kg", kInfinite}}));
    Calibration opened = UntouchedCalibration();
    opened.components = {kAir, kAir};
    ASSERT_TRUE(model.Replace(opened));
    EXPECT_EQ(Shown().size(), 2u);
}
