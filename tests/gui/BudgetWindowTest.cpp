// The menu item "Budżet niepewności..." and its window: the current point's budget following the
// readings typed into the main window, a stored point's budget chosen under "Punkt:", and the
// components without data named as such, never shown as 0.

#include "gui/ComponentDrivers.h"
#include "gui/LayoutChecks.h"
#include "gui/MainFrmDrivers.h"

#include "ui/BudgetDlg.h"
#include "ui/ComponentsPanel.h"
#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <vector>

namespace
{

const wxString kNotTested = wxString::FromUTF8("nie badano");
const wxString kNoData = wxString::FromUTF8("brak danych");
const wxString kCurrentPoint = "Aktualny punkt";

enum BudgetColumn
{
    kName,
    kSource,
    kUncertainty,
    kDegrees,
    kShare
};

// The main window with a scale of Max 200 g read to d = 0.1 g, at a load of 100 g.
class BudgetWindowTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        MainFrmTest::SetUp();
        FillScale(frame, "0", "200", "0.1");
        frame->tcVerCurrentLoad->SetValue("100");
    }

    BudgetDlg* OpenBudget(CallSite site = Here())
    {
        ChooseMenu(frame, MainFrm::ID_MNU_BUDGET);
        BudgetDlg* opened = frame->BudgetWindow();
        if (!opened)
        {
            ADD_FAILURE_AT(site.file, site.line) << "no window opened";
            return nullptr;
        }
        ActivateWindow(opened);
        WaitFor(
            "the window on screen", [opened] { return opened->IsShownOnScreen(); }, 5000, site);
        // Opened over the main window's middle, it would take the clicks meant for the quick
        // field: it goes to the screen's corner, as the technician would move it aside.
        const wxSize corner = wxGetDisplaySize() - opened->GetSize();
        opened->Move(corner.x, corner.y);
        return opened;
    }

    // Types `text` into the main window's quick field and presses Enter.
    void EnterReading(const wxString& text, CallSite site = Here())
    {
        const std::size_t before = frame->Entered().readings.size();
        frame->nbWizard->ChangeSelection(2);
        ActivateWindow(frame);
        TypeInto(frame->tcQuickReading, text, site);
        PressKey(
            WXK_RETURN, [&] { return frame->Entered().readings.size() == before + 1; }, wxMOD_NONE,
            site);
    }

    // Chooses the entry `index` under "Punkt:" as the technician's choice reports it.
    static void ChoosePoint(BudgetDlg* window, int index)
    {
        window->chPoint->SetSelection(index);
        wxCommandEvent chosen(wxEVT_CHOICE, window->chPoint->GetId());
        chosen.SetInt(index);
        chosen.SetEventObject(window->chPoint);
        window->chPoint->GetEventHandler()->ProcessEvent(chosen);
    }

    static std::vector<wxString> Entries(const BudgetDlg* window)
    {
        std::vector<wxString> entries;
        for (unsigned i = 0; i < window->chPoint->GetCount(); ++i)
            entries.push_back(window->chPoint->GetString(i));
        return entries;
    }

    // u(E), ν_eff, k, U(E), the program's U and the advice (empty when hidden), as shown.
    static std::vector<wxString> Results(const BudgetDlg* window)
    {
        return {window->stCombined->GetLabel(),
                window->stEffectiveDegrees->GetLabel(),
                window->stCoverage->GetLabel(),
                window->stExpanded->GetLabel(),
                window->stProgramExpanded->GetLabel(),
                window->stAdvice->IsShown() ? window->stAdvice->GetLabel() : wxString()};
    }
};

// The budget of the point read as 100.0 g and 100.2 g on a scale read to d = 0.1 g, worked by
// hand. Rounding at zero and at the load: d/(2√3) = 0.0288675 g each. Repeatability from the
// point's own readings: s = 0.1414214 g, s/√2 = 0.1 g with ν = 1. No eccentricity test, no
// standard. u(E) = √(2·0.1²/12 + 0.1²) = √0.01166667 = 0.1080123 g; shares 0.000833/0.011667 =
// 7.1 % and 0.01/0.011667 = 85.7 %; ν_eff = 0.01166667²/(0.1⁴/1) = 1.36, so k = t(1) at
// Φ(2) = tan(π·(0.9772499 − 0.5)) = 13.96773 and U(E) = 13.96773·0.1080123 = 1.508687 g. The
// program's U is 2·√(0.0288675² + 0.1²) = 0.2081666 g.
const std::vector<wxString> kTwoReadingsUncertainties = {"0.0288675", "0.0288675", "0.1",
                                                         kNotTested, kNoData};
const std::vector<wxString> kTwoReadingsDegrees = {L"∞", L"∞", "1", "", ""};
const std::vector<wxString> kTwoReadingsShares = {"7.1", "7.1", "85.7", "", ""};
const std::vector<wxString> kTwoReadingsResults = {"0.108012", "1.4",      "13.9677",
                                                   "1.50869",  "0.208167", ""};

} // namespace

TEST_F(BudgetWindowTest, MenuOffersTheBudgetAfterTheTestsAndOpensOneWindow)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* tests = bar->GetMenu(bar->FindMenu(wxString::FromUTF8("Badania")));
    ASSERT_TRUE(tests);
    ASSERT_EQ(tests->GetMenuItemCount(), 3u);
    EXPECT_EQ(tests->FindItemByPosition(2)->GetId(), MainFrm::ID_MNU_BUDGET);
    EXPECT_EQ(bar->GetLabel(MainFrm::ID_MNU_BUDGET), wxString::FromUTF8("&Budżet niepewności..."));

    BudgetDlg* window = OpenBudget();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetTitle(), wxString::FromUTF8("Budżet niepewności"));
    EXPECT_TRUE(window->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(window->IsModal());
    EXPECT_EQ(Entries(window), std::vector<wxString>{kCurrentPoint});
    EXPECT_EQ(window->chPoint->GetSelection(), 0);
    EXPECT_EQ(window->btClose->GetLabel(), "Zamknij");
    ExpectTidy(window);

    // Tab goes down the window: the point, the budget's components, the lab's components and
    // "Dodaj..." (editing and removing wait for a chosen one), "Zamknij".
    ASSERT_TRUE(FocusOn(window->chPoint));
    for (wxWindow* next : std::initializer_list<wxWindow*>{
             window->lstComponents, window->pnComponents->lstComponents,
             window->pnComponents->btAdd, window->btClose})
        EXPECT_TRUE(PressKey(WXK_TAB, [next] { return wxWindow::FindFocus() == next; }))
            << next->GetName();

    // Escape closes it; chosen again, the same window comes back.
    ASSERT_TRUE(FocusOn(window->lstComponents));
    EXPECT_TRUE(PressKey(WXK_ESCAPE, [&] { return !window->IsShown(); }));
    EXPECT_EQ(OpenBudget(), window);
    EXPECT_TRUE(window->IsShown());
}

TEST_F(BudgetWindowTest, CurrentPointFollowsTheReadingsTypedIntoTheMainWindow)
{
    BudgetDlg* window = OpenBudget();
    ASSERT_TRUE(window);
    const std::vector<wxString> names = {
        wxString::FromUTF8("Rozdzielczość przy zerze"),
        wxString::FromUTF8("Rozdzielczość przy obciążeniu"), wxString::FromUTF8("Powtarzalność"),
        wxString::FromUTF8("Mimośrodowość"), wxString::FromUTF8("Wzorce masy")};
    // Before any reading the repeatability has nothing to go on.
    EXPECT_EQ(Column(window->lstComponents, kUncertainty),
              (std::vector<wxString>{"0.0288675", "0.0288675", kNoData, kNotTested, kNoData}));
    EXPECT_EQ(window->stUnits[0]->GetLabel(), "g");

    EnterReading("100.0");
    EnterReading("100.2");
    EXPECT_EQ(Column(window->lstComponents, kName), names);
    EXPECT_EQ(Column(window->lstComponents, kUncertainty), kTwoReadingsUncertainties);
    EXPECT_EQ(Column(window->lstComponents, kDegrees), kTwoReadingsDegrees);
    EXPECT_EQ(Column(window->lstComponents, kShare), kTwoReadingsShares);
    EXPECT_EQ(Results(window), kTwoReadingsResults);

    // A third reading, 100.1: s = 0.1 g, s/√3 = 0.0577350 g with ν = 2; u(E) = √(0.1²/6 +
    // 0.1²/3) = √0.005 = 0.0707107 g, ν_eff = 0.005²/((0.1²/3)²/2) = 4.5, k = t(4) at Φ(2) =
    // 2.869309 (the quantile found by integrating t's density numerically) and U(E) =
    // 0.2028908 g; the program's U is 2·√(0.1²/12 + 0.1²/3) = 0.1290994 g.
    EnterReading("100.1");
    EXPECT_EQ(CellText(window->lstComponents, 2, kUncertainty), "0.057735");
    EXPECT_EQ(CellText(window->lstComponents, 2, kDegrees), "2");
    EXPECT_EQ(Results(window),
              (std::vector<wxString>{"0.0707107", "4.5", "2.86931", "0.202891", "0.129099", ""}));
}

TEST_F(BudgetWindowTest, ComponentWithoutDataIsNamedNeverZero)
{
    BudgetDlg* window = OpenBudget();
    ASSERT_TRUE(window);
    EnterReading("100.0");
    EnterReading("100.2");
    const std::vector<wxString> names = Column(window->lstComponents, kName);
    const std::vector<wxString> uncertainties = Column(window->lstComponents, kUncertainty);
    ASSERT_EQ(names.size(), uncertainties.size());
    for (std::size_t row = 0; row < names.size(); ++row)
    {
        EXPECT_NE(uncertainties[row], "0") << names[row];
        EXPECT_NE(uncertainties[row], "") << names[row];
    }
    // The eccentricity was not tested; the standards' certificates are not there to be read.
    EXPECT_EQ(uncertainties[3], kNotTested);
    EXPECT_EQ(uncertainties[4], kNoData);
    // Nor does a gap claim a share of u(E) or degrees of freedom.
    EXPECT_EQ(CellText(window->lstComponents, 3, kShare), "");
    EXPECT_EQ(CellText(window->lstComponents, 4, kDegrees), "");
}

TEST_F(BudgetWindowTest, StoredPointChosenShowsItsBudgetAndTheProgramsU)
{
    EnterReading("100.0");
    EnterReading("100.2");
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectDoubts({SumDoubt("0.000000 g", "100.000000 g")}, wxID_YES));
    ASSERT_EQ(frame->Entered().points.size(), 1u);
    // The current point goes on with another reading, the stored one keeps its own.
    EnterReading("100.1");

    BudgetDlg* window = OpenBudget();
    ASSERT_TRUE(window);
    EXPECT_EQ(Entries(window), (std::vector<wxString>{kCurrentPoint, "Punkt 1: 100.000000 g"}));
    EXPECT_EQ(window->stCombined->GetLabel(), "0.0707107");
    ChoosePoint(window, 1);
    EXPECT_EQ(Column(window->lstComponents, kUncertainty), kTwoReadingsUncertainties);
    EXPECT_EQ(Column(window->lstComponents, kShare), kTwoReadingsShares);
    EXPECT_EQ(Results(window), kTwoReadingsResults);
    // The program's U is the one the points table shows for it.
    EXPECT_EQ(CellText(frame->lstVerifPoints, 0, 2), "0.208167 g");

    // Still chosen when another point is stored after it; the current point again once it is
    // removed.
    frame->tcVerCurrentLoad->SetValue("150");
    frame->Model().StorePoint();
    EXPECT_EQ(Entries(window), (std::vector<wxString>{kCurrentPoint, "Punkt 1: 100.000000 g",
                                                      "Punkt 2: 150.000000 g"}));
    EXPECT_EQ(window->chPoint->GetSelection(), 1);
    EXPECT_EQ(Results(window), kTwoReadingsResults);
    frame->Model().DeletePoint(0);
    EXPECT_EQ(Entries(window), (std::vector<wxString>{kCurrentPoint, "Punkt 1: 150.000000 g"}));
    EXPECT_EQ(window->chPoint->GetSelection(), 0);
}

TEST_F(BudgetWindowTest, ChosenPointMovesUpWhenAnEarlierOneIsRemoved)
{
    StoreBarePoint(frame, "50");
    StoreBarePoint(frame, "150");
    BudgetDlg* window = OpenBudget();
    ASSERT_TRUE(window);
    ChoosePoint(window, 2);
    frame->Model().DeletePoint(0);
    EXPECT_EQ(Entries(window), (std::vector<wxString>{kCurrentPoint, "Punkt 1: 150.000000 g"}));
    EXPECT_EQ(window->chPoint->GetSelection(), 1);
}

TEST_F(BudgetWindowTest, PointKeptWithoutItsBasisSaysSo)
{
    EnterReading("100.0");
    EnterReading("100.2");
    wxTEST_DIALOG(Click(frame->btVerAddPoint),
                  ExpectDoubts({SumDoubt("0.000000 g", "100.000000 g")}, wxID_YES));
    // As a file of a version that kept no basis holds it.
    Calibration old = frame->Entered();
    ASSERT_EQ(old.points.size(), 1u);
    old.points[0].basis = PointBasis{};
    ASSERT_TRUE(frame->Model().Replace(old));

    BudgetDlg* window = OpenBudget();
    ASSERT_TRUE(window);
    ChoosePoint(window, 1);
    EXPECT_EQ(window->lstComponents->GetItemCount(), 0);
    EXPECT_TRUE(window->stNoBudget->IsShown());
    EXPECT_EQ(window->stNoBudget->GetLabel(),
              wxString::FromUTF8("Punkt zapisany bez danych do budżetu."));
    // The program's own U of the point is still there to see.
    EXPECT_EQ(window->stProgramExpanded->GetLabel(), "0.208167");
    EXPECT_EQ(window->stCombined->GetLabel(), "");
}

// A component the lab adds in the window's own list enters the budget shown at once: 0.05 g with
// infinitely many degrees of freedom beside the two readings above gives u(E) = √(0.0116667 +
// 0.0025) = 0.119024 g, a share of 0.0025/0.0141667 = 17.6 %, ν_eff = 0.0141667²/0.1⁴ = 2.0,
// k = t(2) at Φ(2) = q·√(2/(1 − q²)) with q = 2Φ(2) − 1, 4.52654, and U(E) = 0.538766 g.
TEST_F(BudgetWindowTest, ComponentAddedInTheWindowEntersTheBudget)
{
    EnterReading("100.0");
    EnterReading("100.2");
    BudgetDlg* window = OpenBudget();
    ASSERT_TRUE(window);
    const UncertaintyComponent convection{"Konwekcja", ComponentKind::Absolute, "0.05", ""};
    {
        const AnswerInRealLoops answers{EnterComponent(UncertaintyComponent{}, convection)};
        Click(window->pnComponents->btAdd);
    }
    EXPECT_EQ(frame->Entered().components, std::vector<UncertaintyComponent>{convection});
    const long last = window->lstComponents->GetItemCount() - 1;
    EXPECT_EQ(window->lstComponents->GetItemText(last, kName), "Konwekcja");
    EXPECT_EQ(window->lstComponents->GetItemText(last, kUncertainty), "0.05");
    EXPECT_EQ(window->lstComponents->GetItemText(last, kShare), "17.6");
    EXPECT_EQ(Results(window),
              (std::vector<wxString>{"0.119024", "2.0", "4.52654", "0.538766", "0.208167", ""}));
}
