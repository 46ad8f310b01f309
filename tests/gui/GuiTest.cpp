/*
 * Drives real windows for the GUI tests, either by handing an event straight to a window's handler
 * or by simulating the mouse and keyboard. Simulated input arrives later through the event queue,
 * so helpers that depend on its effect poll a condition with WaitFor, which pumps events and
 * reports a timeout as a failure at the caller's line. Dialogs are met in two ways: an expectation
 * checks and answers a message box without running it, while AnswerInRealLoops lets dialogs open
 * and answers them from inside their own loops. A flag shared with the session's dialog hook says
 * when such real loops are allowed.
 */
#include "gui/GuiTest.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{

// While this is true the session's dialog hook lets dialogs open instead of failing the test. It
// is a flag and not a count, so RealModalLoops objects must not be nested: the inner one's end
// would clear it for the outer.
bool realModalLoops = false;

// The style bits worth comparing: buttons, default button, icon and centring. Both sides are
// masked with it, so other bits cannot cause a mismatch.
const long kStyleBits = wxYES_NO | wxOK | wxCANCEL | wxNO_DEFAULT | wxICON_MASK | wxCENTRE;

// The style a message box ends up with: wxMessageBox adds the icon the style lacks, and
// a box with no buttons named gets an OK button.
long AsShown(long style)
{
    // For example, wxYES_NO alone gains the question icon, while 0 gains the information icon here
    // and wxOK below.
    if (!(style & wxICON_MASK))
        style |= (style & wxYES) ? wxICON_QUESTION : wxICON_INFORMATION;
    if (!(style & (wxYES_NO | wxOK | wxCANCEL)))
        style |= wxOK;
    return style;
}

} // namespace

RealModalLoops::RealModalLoops()
{
    realModalLoops = true;
}

RealModalLoops::~RealModalLoops()
{
    realModalLoops = false;
}

bool RealModalLoops::Allowed()
{
    return realModalLoops;
}

ExpectDialog<wxMessageDialog> ExpectMessage(const wxString& message, const wxString& caption,
                                            long style, int answer, CallSite site)
{
    return ExpectDialog<wxMessageDialog>([=](wxMessageDialog* box) {
        ExpectEqualAt(site, "message box text", box->GetMessage(), message);
        ExpectEqualAt(site, "message box caption", box->GetCaption(), caption);
        // The expected text is part of the label, so a failure tells which box had the wrong
        // style.
        ExpectEqualAt(site, "style of the message box " + ::testing::PrintToString(message),
                      box->GetMessageDialogStyle() & kStyleBits, AsShown(style) & kStyleBits);
        return answer;
    });
}

bool WaitFor(const std::string& what, const std::function<bool()>& done, int milliseconds,
             CallSite site)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The condition is tested before the clock: one that already holds returns at once without
    // pumping events, and one that comes true during the last pause still counts.
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            ADD_FAILURE_AT(site.file, site.line)
                << "waited " << milliseconds << " ms in vain for " << what
                << "; the keyboard focus is on " << FocusName();
            return false;
        }
        // Handlers run in here, so the condition may be changed by this very thread. The short
        // sleep then leaves time to other threads and to the display server.
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void ChoosePath(wxFileDialog* dialog, const wxString& path, CallSite site)
{
    dialog->SetPath(path);
    // GTK's chooser takes a folder only once its events have run: until then the dialog has no
    // path to give.
    WaitFor(
        "the chooser holding the path", [dialog] { return !dialog->GetPath().empty(); }, 5000,
        site);
}

// For waits with nothing to observe: it always takes the full time. Where a condition can be
// tested, WaitFor ends sooner and reports failure.
void PumpEvents(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
    {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<wxString> Row(const wxListCtrl* list, long row)
{
    std::vector<wxString> cells;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        cells.push_back(list->GetItemText(row, column));
    return cells;
}

std::vector<wxString> Column(const wxListCtrl* list, int column)
{
    std::vector<wxString> cells;
    for (long row = 0; row < list->GetItemCount(); ++row)
        cells.push_back(list->GetItemText(row, column));
    return cells;
}

void Click(wxWindow* button)
{
    // The button's handler has run by the time Click returns. The pointer and the focus do not
    // move, so this does not show that a user could reach the button.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void PressEscape(wxDialog& dialog)
{
    // wxEVT_CHAR_HOOK is the event in which a wxDialog itself looks for Escape, before the focused
    // control gets the key.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(escape);
}

void MouseClickOn(wxWindow* window)
{
    wxUIActionSimulator sim;
    const wxRect rect = window->GetScreenRect();
    // The centre of the window: one at (100, 50) sized 80 by 20 is clicked at (140, 60). The yield
    // lets the move be handled before the press.
    sim.MouseMove(rect.GetPosition() + rect.GetSize() / 2);
    wxYield();
    sim.MouseClick();
    wxYield();
}

void MouseClickOnRow(wxListCtrl* list, long row, CallSite site)
{
    list->Raise();
    if (!WaitFor(
            list->GetName().utf8_string() + " shown on screen",
            [list] { return list->IsShownOnScreen(); }, 5000, site))
        return;
    wxYield();
    wxRect rect;
    if (!list->GetItemRect(row, rect))
    {
        ADD_FAILURE_AT(site.file, site.line)
            << list->GetName().utf8_string() << " has no row " << row << " to click";
        return;
    }
    wxUIActionSimulator sim;
    // The row's rectangle is in the list's client coordinates. The point is 20 pixels in from its
    // left edge and halfway down. No yield follows the click, so the caller has to wait for its
    // effect.
    sim.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
    wxYield();
    sim.MouseClick();
}

void TypeInto(wxTextCtrl* field, const wxString& text, CallSite site)
{
    const std::string name = field->GetName().utf8_string();
    MouseClickOn(field);
    // Simulated keys go to whatever has the focus, so without it the typing is given up rather
    // than sent to another control.
    if (!WaitFor(
            "the focus in " + name + " after a click into it",
            [&] { return wxWindow::FindFocus() == field; }, 5000, site))
        return;
    wxUIActionSimulator sim;
    sim.Text(text.utf8_str());
    // The whole value must equal `text`, and nothing here clears the field first, so the field
    // should be empty beforehand.
    WaitFor(
        name + " holding \"" + text.utf8_string() + "\"", [&] { return field->GetValue() == text; },
        5000, site);
}

bool PressKey(int key, const std::function<bool()>& done, int modifiers, CallSite site)
{
    wxUIActionSimulator sim;
    sim.Char(key, modifiers);
    wxYield();
    // Without a condition the key is sent, events are pumped once, and the result is true whatever
    // the key did.
    return done ? WaitFor("what key " + std::to_string(key) + " brings", done, 5000, site) : true;
}

bool TypeKeys(const wxString& text, const std::function<bool()>& done, CallSite site)
{
    wxUIActionSimulator sim;
    sim.Text(text.utf8_str());
    // Unlike in PressKey, `done` is required: WaitFor calls it unconditionally, and an empty
    // std::function throws.
    return WaitFor("what typing \"" + text.utf8_string() + "\" brings", done, 5000, site);
}

bool FocusOn(wxWindow* window, CallSite site)
{
    window->SetFocus();
    return WaitFor(
        "the focus on " + window->GetName().utf8_string(),
        [window] { return wxWindow::FindFocus() == window; }, 5000, site);
}

std::string FocusName()
{
    const wxWindow* focus = wxWindow::FindFocus();
    return focus ? focus->GetName().utf8_string() : "none";
}

void EndDialog(wxDialog* dialog, int code)
{
    // A message box is the platform's own and is closed its own way, without regard to `code`.
    // Other dialogs get EndModal only while modal, as the toolkit asserts otherwise.
    if (dynamic_cast<wxMessageDialog*>(dialog))
        EndNativeMessageBox(dialog);
    else if (dialog->IsModal())
        dialog->EndModal(code);
}

// Answers are used up in the order given, one for each dialog entered. The hook is registered
// last, when the answers and the watchdog are ready.
AnswerInRealLoops::AnswerInRealLoops(std::initializer_list<Answer> answers, CallSite site)
    : m_site(site),
      m_answers(answers)
{
    // The watchdog fires in whatever loop runs, the dialogs' own included.
    m_watchdog.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        const auto now = std::chrono::steady_clock::now();
        for (Open& open : m_open)
        {
            // A dialog has a deadline only once its answer has returned; until then it may stay
            // open as long as it needs.
            if (open.answered && now > open.deadline)
            {
                ADD_FAILURE_AT(m_site.file, m_site.line)
                    << "dialog \"" << open.dialog->GetTitle().utf8_string()
                    << "\" still open after its answer";
                // Moved on so that the next tick, 50 ms later, does not report the same dialog
                // again. If the cancel does not close it either, it is reported anew after another
                // 5 seconds.
                open.deadline = now + std::chrono::seconds(5);
                EndDialog(open.dialog, wxID_CANCEL);
            }
        }
    });
    m_watchdog.Start(50);
    Register();
}

AnswerInRealLoops::~AnswerInRealLoops()
{
    Unregister();
    m_watchdog.Stop();
    if (!m_answers.empty())
        ADD_FAILURE_AT(m_site.file, m_site.line)
            << m_answers.size() << " dialogs expected but never shown";
}

int AnswerInRealLoops::Enter(wxDialog* dialog)
{
    m_open.push_back({dialog, false, {}});
    // Stays empty when no answer is left; the call queued below then cancels the dialog, so the
    // test goes on instead of hanging.
    Answer answer;
    if (m_answers.empty())
    {
        ADD_FAILURE_AT(m_site.file, m_site.line)
            << "unexpected dialog \"" << dialog->GetTitle().utf8_string() << "\"";
    }
    else
    {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // Runs inside the dialog's loop once it is idle; the loop can only end after it returns.
    wxTheApp->CallAfter([this, dialog, answer] {
        if (!answer)
        {
            EndDialog(dialog, wxID_CANCEL);
            return;
        }
        answer(dialog);
        // The entry is looked up again after the answer, not remembered from before: an answer can
        // open further dialogs, and those add to and remove from m_open.
        for (Open& open : m_open)
        {
            if (open.dialog == dialog)
            {
                open.answered = true;
                open.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            }
        }
    });
    // wxID_NONE lets the dialog really open; any other value would be taken as its result without
    // showing it.
    return wxID_NONE;
}

void AnswerInRealLoops::Exit(wxDialog* dialog)
{
    // Once the entry is gone the watchdog no longer touches the dialog, whose pointer may soon be
    // invalid.
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [dialog](const Open& open) { return open.dialog == dialog; }),
                 m_open.end());
}

AnswerInRealLoops::Answer EnterOnMessage(const wxString& message, CallSite site)
{
    return [=](wxDialog* dialog) {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (!box)
        {
            // The dialog is left open here. The caller marks it as answered, so the watchdog
            // cancels it after 5 seconds.
            ADD_FAILURE_AT(site.file, site.line)
                << "\"" << dialog->GetTitle().utf8_string() << "\" is no message box";
            return;
        }
        ExpectEqualAt(site, "message box text", box->GetMessage(), message);
        // The box is the platform's own and tells nobody when it can take keys.
        PumpEvents(300);
        PressKey(WXK_RETURN, nullptr, wxMOD_NONE, site);
    };
}

void DrawOnScreen(wxWindow* window)
{
    window->Raise();
    // Shown as the window a user works in: without a window manager nothing makes it the active
    // one, and GTK would draw its labels in the dimmed colours of an inactive window.
    ActivateWindow(wxGetTopLevelParent(window));
    window->Refresh();
    window->Update();
    // Let the X server and the toolkit finish drawing before the screen is read.
    for (int i = 0; i < 20; ++i)
    {
        // Twenty rounds of 10 ms: at least 200 ms of event handling in all.
        wxYield();
        wxMilliSleep(10);
    }
}

wxImage ScreenImage(wxWindow* window)
{
    DrawOnScreen(window);
    return ScreenPixels(window);
}

void FocusRow(wxListCtrl* list, long row)
{
    // Only the focused state is in the mask, so the row's selection stays as it was.
    list->SetItemState(row, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

wxString CellText(const wxListCtrl* list, long row, int column)
{
    return list->GetItemText(row, column);
}

void DestroyTopLevel(wxWindow* window)
{
    // Destroy only queues a top-level window for deletion; the idle processing deletes it. The
    // pointer must not be used afterwards.
    window->Destroy();
    wxTheApp->ProcessIdle();
}

ScopedWorkingDirectory::ScopedWorkingDirectory()
    : m_previous(wxGetCwd())
{
    // This creates an empty file to reserve a unique name. The file has to go before a directory
    // can take that name.
    m_dir = wxFileName::CreateTempFileName("gravik-test");
    wxRemoveFile(m_dir);
    wxMkdir(m_dir);
    wxSetWorkingDirectory(m_dir);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    // The directory is left before it is removed: Windows refuses to delete a process's current
    // directory.
    wxSetWorkingDirectory(m_previous);
    wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
}
