// Where dialogs open over the main window. The suite runs these again under a window manager,
// which places a window only once it has framed it: there GTK's toolkit sizes and places each new
// window from the frame that it last heard of around any window.

#include "gui/MainFrmDrivers.h"
#include "gui/gtk/WindowManager.h"

#include "ui/WeightDlg.h"
#include "ui/main/MainFrm.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/windowptr.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace
{

// What the standards page passes.
const long kStandardDialogStyle =
    wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT;

// How far apart two centres may lie: each is rounded, and a dialog's frame may be a pixel or two
// thicker or thinner than its parent's.
const int kTolerance = 3;

wxPoint Centre(const wxRect& rect)
{
    return rect.GetPosition() + rect.GetSize() / 2;
}

std::string Shown(const wxRect& rect)
{
    return wxString::Format("%d,%d %dx%d", rect.x, rect.y, rect.width, rect.height).utf8_string();
}

// Fails the test at `site` unless `window`, once on screen, stands centred on `parent`.
void ExpectCentredOn(wxWindow* window, const wxWindow* parent, CallSite site = Here())
{
    const std::string title = window->GetLabel().utf8_string();
    if (!WaitFor(
            "\"" + title + "\" on screen", [window] { return MappedOnScreen(window); }, 5000, site))
        return;
    // A window fitted to its contents once shown settles a moment after it is mapped: what
    // counts is where it comes to rest.
    const auto centred = [window, parent] {
        const wxPoint offset = Centre(window->GetScreenRect()) - Centre(parent->GetScreenRect());
        return std::max(std::abs(offset.x), std::abs(offset.y)) <= kTolerance;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!centred() && std::chrono::steady_clock::now() < deadline)
        PumpEvents(20);
    if (!centred())
        ADD_FAILURE_AT(site.file, site.line)
            << "\"" << title << "\" at " << Shown(window->GetScreenRect())
            << " is not centred on the main window at " << Shown(parent->GetScreenRect());
}

// The main window as a user meets it: with the scale's load limits typed, and framed by the
// window manager if there is one.
class PlacementTest : public MainFrmTest
{
protected:
    void SetUp() override
    {
        MainFrmTest::SetUp();
        FillScale(frame);
        ASSERT_TRUE(WaitFor("the main window framed", [this] {
            return MappedOnScreen(frame) &&
                   (!WindowManagerRuns() || frame->GetSize() != frame->GetClientSize());
        }));
    }
};

} // namespace

// The toolkit deletes a closed dialog at its next idle time, and a busy program reaches that
// after the window manager has let go of the dialog. The refused dialog is held that long here.
TEST_F(PlacementTest, StandardDialogOpensCentredOnTheMainWindowAfterARefusal)
{
    {
        const wxWindowPtr<WeightDlg> refused(new WeightDlg(
            frame, 1, "Parametry wzorca", wxDefaultPosition, wxDefaultSize, kStandardDialogStyle));
        AnswerInRealLoops answers{
            [this, &refused](wxDialog*) {
                ExpectCentredOn(refused.get(), frame);
                refused->tcNominalMass->SetValue("x");
                Click(refused->btSave);
                Click(refused->btCancel);
            },
            EnterOnMessage(wxString::FromUTF8("Masa nominalna powinna być większa od zera."))};
        EXPECT_EQ(refused->ShowModal(), wxID_CANCEL);
        PumpEvents(500);
    }
    wxTheApp->ProcessIdle();

    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        AnswerInRealLoops answers{[this](wxDialog* dialog) {
            ExpectCentredOn(dialog, frame);
            Click(static_cast<WeightDlg*>(dialog)->btCancel);
        }};
        Click(frame->btNewWeight);
    }
}

// The first prompt, closed, still exists while the refusal is shown, and the window manager lets
// go of it meanwhile.
TEST_F(PlacementTest, ReadingPromptOfferedAgainAfterARefusalOpensCentredOnTheMainWindow)
{
    AnswerInRealLoops answers{[this](wxDialog* prompt) {
                                  ExpectCentredOn(prompt, frame);
                                  static_cast<wxTextEntryDialog*>(prompt)->SetValue("abc");
                                  prompt->EndModal(wxID_OK);
                              },
                              EnterOnMessage(wxString::FromUTF8("Niepoprawna wartość pomiaru.")),
                              [this](wxDialog* prompt) {
                                  ExpectCentredOn(prompt, frame);
                                  prompt->EndModal(wxID_CANCEL);
                              }};
    Click(frame->btAddMeas);
}
