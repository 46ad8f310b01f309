#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "ui/ReportFrm.h"
#include "ui/WeightDlg.h"
#include "ui/main/MainFrm.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

namespace
{

// Tab until the named control has the focus, at most `limit` times.
bool TabTo(const char* name, int limit = 8)
{
    for (int i = 0; i < limit; ++i)
    {
        const wxWindow* before = wxWindow::FindFocus();
        PressKey(WXK_TAB, [before] { return wxWindow::FindFocus() != before; });
        if (FocusName() == name)
            return true;
    }
    return false;
}

// The standard dialog answered from the keyboard: the nominal mass field has the focus with
// its text selected, so typing replaces it; Tab moves down the fields; Enter saves.
AnswerInRealLoops::Answer TypeStandard(const wxString& mass, const wxString& error,
                                       const wxString& uncertainty)
{
    return [=](wxDialog* dialog) {
        auto* dlg = dynamic_cast<WeightDlg*>(dialog);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(WaitFor("the focus on tcNominalMass",
                            [dlg] { return wxWindow::FindFocus() == dlg->tcNominalMass; }));
        EXPECT_TRUE(TypeKeys(mass, [dlg, mass] { return dlg->tcNominalMass->GetValue() == mass; }));
        ASSERT_TRUE(PressKey(WXK_TAB, [dlg] { return wxWindow::FindFocus() == dlg->tcError; }));
        EXPECT_TRUE(TypeKeys(error, [dlg, error] { return dlg->tcError->GetValue() == error; }));
        ASSERT_TRUE(
            PressKey(WXK_TAB, [dlg] { return wxWindow::FindFocus() == dlg->tcUncertainity; }));
        EXPECT_TRUE(TypeKeys(uncertainty, [dlg, uncertainty] {
            return dlg->tcUncertainity->GetValue() == uncertainty;
        }));
        PressKey(WXK_RETURN);
    };
}

// The reading prompt answered from the keyboard: type, then Enter.
AnswerInRealLoops::Answer TypeReading(const wxString& reading)
{
    return [=](wxDialog* dialog) {
        ASSERT_NE(dynamic_cast<wxTextEntryDialog*>(dialog), nullptr);
        wxTextCtrl* field = nullptr;
        ASSERT_TRUE(WaitFor("the focus in a text field", [&field] {
            field = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
            return field != nullptr;
        }));
        EXPECT_TRUE(TypeKeys(reading, [field, reading] { return field->GetValue() == reading; }));
        PressKey(WXK_RETURN);
    };
}

std::vector<ReportFrm*> ReportWindows()
{
    std::vector<ReportFrm*> windows;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* report = dynamic_cast<ReportFrm*>(window))
            windows.push_back(report);
    return windows;
}

class KeyboardCalibrationTest : public MainFrmTest
{
protected:
    // Back in the main window after a dialog, with the keyboard on the named control. No window
    // manager runs under Xvfb: when a dialog closes, the test gives the keyboard back to the
    // main window, as a desktop's window manager does.
    bool BackOn(const char* name) const
    {
        if (!frame->IsActive())
            ActivateWindow(frame);
        return frame->IsActive() && FocusName() == name;
    }
};

} // namespace

// Scale, two standards, three readings, the stored point, the clipboard and the report, with
// simulated keys alone: no click and no call into the window.
TEST_F(KeyboardCalibrationTest, WholeCalibrationWithoutTheMouse)
{
    ScopedWorkingDirectory directory;
    const CCalculation& engine = *wxGetApp().m_pCalculation;
    frame->Raise();
    ASSERT_TRUE(
        WaitFor("the main window shown on screen", [this] { return frame->IsShownOnScreen(); }));

    // Page 0: the keyboard starts on the unit, and Tab reaches the fields in screen order.
    ASSERT_TRUE(TabTo("tcScaleMinLoad", 1));
    ASSERT_TRUE(TypeKeys("1", [this] { return frame->tcScaleMinLoad->GetValue() == "1"; }));
    ASSERT_TRUE(TabTo("tcScaleMaxLoad", 1));
    ASSERT_TRUE(TypeKeys("1000", [this] { return frame->tcScaleMaxLoad->GetValue() == "1000"; }));
    ASSERT_TRUE(TabTo("tcScaleReadingUnit", 1));
    ASSERT_TRUE(
        TypeKeys("0.01", [this] { return frame->tcScaleReadingUnit->GetValue() == "0.01"; }));
    ASSERT_TRUE(TabTo("tcVerCurrentLoad", 1));
    ASSERT_TRUE(TypeKeys("100", [this] { return frame->tcVerCurrentLoad->GetValue() == "100"; }));
    ASSERT_TRUE(PressKey(WXK_RETURN, [] { return FocusName() == "lstWeight"; }));
    EXPECT_EQ(frame->nbWizard->GetSelection(), 1);

    {
        AnswerInRealLoops answers{TypeStandard("50", "0.001", "0.0008"),
                                  TypeStandard("50", "0.001", "0.0008"),
                                  TypeReading("100.01"),
                                  TypeReading("100.02"),
                                  TypeReading("100,00"),
                                  EnterOnMessage(wxString::FromUTF8(
                                      "Czy chcesz dodać do listy aktualny punkt wzorcowania?"))};

        // Page 1: two standards through the add button.
        ASSERT_TRUE(TabTo("btNewWeight", 1));
        for (int count = 1; count <= 2; ++count)
        {
            ASSERT_TRUE(
                WaitFor("the focus back on btNewWeight", [this] { return BackOn("btNewWeight"); }));
            ASSERT_TRUE(PressKey(
                WXK_RETURN, [this, count] { return frame->lstWeight->GetItemCount() == count; }));
        }
        ASSERT_TRUE(
            WaitFor("the focus back on btNewWeight", [this] { return BackOn("btNewWeight"); }));
        ASSERT_TRUE(TabTo("btWeightNext", 5));
        ASSERT_TRUE(PressKey(WXK_RETURN, [] { return FocusName() == "lstMeas"; }));

        // Page 2: three readings, through the add button after the quick field.
        ASSERT_TRUE(TabTo("btAddMeas", 2));
        for (int count = 1; count <= 3; ++count)
        {
            ASSERT_TRUE(
                WaitFor("the focus back on btAddMeas", [this] { return BackOn("btAddMeas"); }));
            ASSERT_TRUE(PressKey(
                WXK_RETURN, [this, count] { return frame->lstMeas->GetItemCount() == count; }));
        }
        ASSERT_TRUE(WaitFor("the focus back on btAddMeas", [this] { return BackOn("btAddMeas"); }));
        ASSERT_TRUE(TabTo("btMeasNext", 4));
        ASSERT_TRUE(PressKey(WXK_RETURN, [] { return FocusName() == "tcVerExtCoefficient"; }));

        // Page 3: Enter in the coverage factor goes on, and Enter stores the point.
        ASSERT_TRUE(
            PressKey(WXK_RETURN, [this] { return frame->lstVerifPoints->GetItemCount() == 1; }));
    }
    EXPECT_EQ(frame->nbWizard->GetSelection(), 4);
    EXPECT_EQ(engine.weights.size(), 2u);
    EXPECT_EQ(engine.results, (std::vector<double>{100.01, 100.02, 100.0}));
    EXPECT_EQ(CellText(frame->lstVerifPoints, 0, 0), "100.000000 g");
    EXPECT_EQ(CellText(frame->lstVerifPoints, 0, 1), "0.008000 g");

    // Page 4: copy the table, then the report.
    ASSERT_TRUE(
        WaitFor("the focus back on lstVerifPoints", [this] { return BackOn("lstVerifPoints"); }));
    ASSERT_TRUE(TabTo("btVerCopyToClipboard", 1));
    {
        AnswerInRealLoops answers{EnterOnMessage(
            wxString::FromUTF8("Dane z tabeli zostały pomyślnie skopiowane do pamięci."))};
        bool copied = false;
        ASSERT_TRUE(PressKey(WXK_RETURN, [&copied] {
            wxTextDataObject text;
            if (wxTheClipboard->Open())
            {
                wxTheClipboard->GetData(text);
                wxTheClipboard->Close();
            }
            copied = text.GetText().StartsWith("100.000000 g\t0.008000 g\t");
            return copied;
        }));
        ASSERT_TRUE(WaitFor("the focus back on btVerCopyToClipboard",
                            [this] { return BackOn("btVerCopyToClipboard"); }));
    }

    ASSERT_TRUE(TabTo("btReport", 5));
    ASSERT_TRUE(PressKey(WXK_RETURN, [] { return !ReportWindows().empty(); }));
    EXPECT_TRUE(wxFileName::FileExists(directory.Path() + "/raport.htm"));
    for (ReportFrm* report : ReportWindows())
        DestroyTopLevel(report);
}
