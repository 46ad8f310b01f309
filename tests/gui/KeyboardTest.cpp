#include "gui/GuiTest.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "ui/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{

CCalculation& Engine()
{
    return *wxGetApp().m_pCalculation;
}

// The main window shown and active, with load limits that take any standard used here.
class KeyboardTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        MainFrmTest::SetUp();
        frame->tcScaleMinLoad->SetValue("0.001");
        frame->tcScaleMaxLoad->SetValue("1000");
        frame->Raise();
        ASSERT_TRUE(WaitFor([this] { return frame->IsShownOnScreen(); }));
    }

    void AddStandard(const wxString& mass)
    {
        wxTEST_DIALOG(Click(frame->btNewWeight),
                      AnswerStandard({mass, "0", "0", "2"}, kNewStandard));
    }

    void AddReading(const wxString& typed)
    {
        wxTEST_DIALOG(Click(frame->btAddMeas), AnswerReading(typed));
    }

    void AddPoint()
    {
        frame->tcVerCurrentLoad->SetValue("1");
        Click(frame->btVerAddPoint);
    }

    // Shows the page of a list and gives the list the keyboard focus.
    void FocusList(wxListCtrl* list, int page)
    {
        frame->nbWizard->ChangeSelection(page);
        ASSERT_TRUE(FocusOn(list));
    }

    // A refresh, as any change of an input field makes one.
    void Refresh() { frame->tcVerCurrentLoad->SetValue(frame->tcVerCurrentLoad->GetValue()); }
};

bool Pause(int milliseconds)
{
    return WaitFor([] { return false; }, milliseconds);
}

// Lets the toolkit's double-click time pass, so that the next click is a click of its own.
void WaitPastDoubleClick()
{
    const int time = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    Pause((time > 0 ? time : 500) + 100);
}

bool ShownSelected(const wxListCtrl* list, long row)
{
    return list->GetItemState(row, wxLIST_STATE_SELECTED) != 0;
}

const wxString kStandardDeleteQuestion =
    wxString::FromUTF8("Czy na pewno chcesz usunąć wzorzec z listy?");
const wxString kReadingDeleteQuestion =
    wxString::FromUTF8("Czy na pewno chcesz usunąć pomiar z listy?");
const wxString kPointDeleteQuestion =
    wxString::FromUTF8("Czy na pewno chcesz usunąć punkt wzorcowania z listy?");
const wxString kStoreQuestion =
    wxString::FromUTF8("Czy chcesz dodać do listy aktualny punkt wzorcowania?");

} // namespace

TEST_F(KeyboardTest, TabFollowsEachPageAsTheEyeReadsIt)
{
    struct Page
    {
        int index;
        std::vector<std::string> order; // "none": the unit choice, see FocusName
    };
    const Page pages[] = {
        {0,
         {"none", "tcScaleMinLoad", "tcScaleMaxLoad", "tcScaleReadingUnit", "tcVerCurrentLoad",
          "btScaleNext"}},
        {1,
         {"lstWeight", "btNewWeight", "btEditWeight", "btDeleteWeight", "btWeightPrev",
          "btWeightNext"}},
        {2, {"lstMeas", "btAddMeas", "btEditMeas", "btDeleteMeas", "btMeasPrev", "btMeasNext"}},
        {3, {"tcVerExtCoefficient", "btVerificationPointPrev", "btVerificationPointNext"}},
        {4,
         {"lstVerifPoints", "btVerCopyToClipboard", "btVerAddPoint", "btVerDeletePoint",
          "btNewPoint", "btVerificationAllPointsPrev", "btReport"}},
    };
    for (const Page& page : pages)
    {
        SCOPED_TRACE(page.index);
        frame->nbWizard->ChangeSelection(page.index);
        // From the page's last control Tab goes to the tabs, never to the logo panel, and on
        // into the page from its top.
        wxWindow* last = wxWindow::FindWindowByName(page.order.back(), frame);
        ASSERT_TRUE(FocusOn(last));
        std::vector<std::string> expected = {"notebook"};
        expected.insert(expected.end(), page.order.begin(), page.order.end());
        for (const std::string& name : expected)
        {
            const wxWindow* before = wxWindow::FindFocus();
            PressKey(WXK_TAB, [before] { return wxWindow::FindFocus() != before; });
            EXPECT_EQ(FocusName(), name);
        }
    }
}

TEST_F(KeyboardTest, NextAndBackLeaveTheFocusInTheNewPagesFirstField)
{
    struct Step
    {
        int from;
        wxWindow* pressed; // Enter on a button presses it; in a last field it goes on
        int to;
        std::string focus;
    };
    const Step steps[] = {
        {0, frame->btScaleNext, 1, "lstWeight"},
        {0, frame->tcVerCurrentLoad, 1, "lstWeight"},
        {1, frame->btWeightNext, 2, "lstMeas"},
        {2, frame->btMeasNext, 3, "tcVerExtCoefficient"},
        {3, frame->btVerificationPointNext, 4, "lstVerifPoints"},
        {3, frame->tcVerExtCoefficient, 4, "lstVerifPoints"},
        {4, frame->btVerificationAllPointsPrev, 3, "tcVerExtCoefficient"},
        {3, frame->btVerificationPointPrev, 2, "lstMeas"},
        {2, frame->btMeasPrev, 1, "lstWeight"},
        {1, frame->btWeightPrev, 0, "chUnit"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.pressed->GetName().utf8_string());
        frame->nbWizard->ChangeSelection(step.from);
        ASSERT_TRUE(FocusOn(step.pressed));
        const auto arrived = [&] {
            return frame->nbWizard->GetSelection() == step.to && FocusName() == step.focus;
        };
        if (step.to == 4)
        {
            wxTEST_DIALOG(EXPECT_TRUE(PressKey(WXK_RETURN, arrived)),
                          ExpectMessage(kStoreQuestion, "Dodawanie punktu wzorcowania",
                                        wxYES_NO | wxICON_QUESTION, wxID_NO));
        }
        else
        {
            EXPECT_TRUE(PressKey(WXK_RETURN, arrived))
                << "page " << frame->nbWizard->GetSelection() << ", focus " << FocusName();
        }
    }

    // A second Enter stays on the page it led to.
    frame->nbWizard->ChangeSelection(0);
    ASSERT_TRUE(FocusOn(frame->btScaleNext));
    ASSERT_TRUE(PressKey(WXK_RETURN, [] { return FocusName() == "lstWeight"; }));
    PressKey(WXK_RETURN);
    Pause(200);
    EXPECT_EQ(frame->nbWizard->GetSelection(), 1);
    EXPECT_EQ(FocusName(), "lstWeight");
}

TEST_F(KeyboardTest, CtrlPageKeysTurnPagesFromAnywhere)
{
    ASSERT_TRUE(FocusOn(frame->tcScaleMaxLoad));
    const std::string firsts[] = {"lstWeight", "lstMeas", "tcVerExtCoefficient", "lstVerifPoints",
                                  "chUnit"};
    for (int page = 1; page <= 5; ++page)
    {
        EXPECT_TRUE(PressKey(
            WXK_PAGEDOWN,
            [&] {
                return frame->nbWizard->GetSelection() == page % 5 &&
                       FocusName() == firsts[page - 1];
            },
            wxMOD_CONTROL))
            << "to page " << page % 5 << ", focus " << FocusName();
    }
    EXPECT_TRUE(PressKey(
        WXK_PAGEUP, [this] { return frame->nbWizard->GetSelection() == 4; }, wxMOD_CONTROL));
    EXPECT_TRUE(PressKey(
        WXK_PAGEUP, [this] { return frame->nbWizard->GetSelection() == 3; }, wxMOD_CONTROL));
    EXPECT_EQ(FocusName(), "tcVerExtCoefficient");

    // From the tabs as well.
    ASSERT_TRUE(FocusOn(frame->nbWizard));
    EXPECT_TRUE(PressKey(
        WXK_PAGEDOWN, [this] { return frame->nbWizard->GetSelection() == 4; }, wxMOD_CONTROL));
    EXPECT_EQ(FocusName(), "lstVerifPoints");
}
