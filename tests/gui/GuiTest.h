#ifndef GRAVIK_TESTS_GUI_GUITEST_H
#define GRAVIK_TESTS_GUI_GUITEST_H

// Helpers for tests that drive real windows under Xvfb.
//
// Dialogs are answered through the toolkit's modal-dialog hook: wrap the code that
// opens them in wxTEST_DIALOG(code, expectations...). A dialog that no expectation
// claims fails the current test and is cancelled, so the run never hangs on it.

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/string.h>

#include <functional>
#include <string>

class GuiTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GuiTestModalHook
#include <wx/testing.h>

#include <wx/timer.h>

#include <chrono>
#include <deque>
#include <vector>

class wxListCtrl;
class wxWindow;

// Where a helper was called from. Left to its default, it is the caller's own file and line, so
// that a helper's failure points at the line of the test that called it.
struct CallSite
{
    const char* file;
    int line;
};
inline CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return {file, line};
}

// A dialog that wxTEST_DIALOG did not expect, or one it expected and never saw, fails the test at
// the line of that wxTEST_DIALOG.
class GuiTestModalHook : public wxTestingModalHook
{
public:
    GuiTestModalHook(const char* file, int line, const char* func)
        : wxTestingModalHook(file, line, func),
          m_site{file, line}
    {
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        const int answer = wxTestingModalHook::Enter(dialog);
        return answer == wxID_NONE ? wxID_CANCEL : answer;
    }

    void ReportFailure(const wxString& message) override
    {
        ADD_FAILURE_AT(m_site.file, m_site.line) << message.utf8_string();
    }

private:
    CallSite m_site;
};

// Fails the test at `site` unless `got` equals `expected`, printing both as GoogleTest would.
template <class T, class U>
void ExpectEqualAt(CallSite site, const std::string& what, const T& got, const U& expected)
{
    if (!(got == expected))
        ADD_FAILURE_AT(site.file, site.line)
            << what << "\n    expected: " << ::testing::PrintToString(expected)
            << "\n         got: " << ::testing::PrintToString(got);
}

// While one lives, a dialog that no wxTEST_DIALOG claims runs its real modal loop instead of
// failing the test: the test must end that loop itself (e.g. from CallAfter).
class RealModalLoops
{
public:
    RealModalLoops();
    ~RealModalLoops();
    static bool Allowed();
};

// Expects a dialog of class T and lets `answer` act on it (fill fields, press a
// button) and return the modal result.
template <class T>
class ExpectDialog : public wxExpectModalBase<T, ExpectDialog<T>>
{
public:
    explicit ExpectDialog(std::function<int(T*)> answer)
        : m_answer(std::move(answer))
    {
    }

    // What the answer does with `dialog`, as when the dialog is shown.
    int Answer(T* dialog) const { return m_answer(dialog); }

protected:
    int OnInvoked(T* dialog) const override { return m_answer(dialog); }

private:
    std::function<int(T*)> m_answer;
};

// Expects a message box with exactly this text, caption and style, and answers it
// with `answer` (wxID_OK, wxID_YES, wxID_NO, ...). A box that differs fails the test at `site`.
ExpectDialog<wxMessageDialog> ExpectMessage(const wxString& message, const wxString& caption,
                                            long style, int answer = wxID_OK,
                                            CallSite site = Here());

// Puts `path` into a file dialog as a user would choose it, and waits until the dialog gives it
// back; fails the test at `site` when it does not.
void ChoosePath(class wxFileDialog* dialog, const wxString& path, CallSite site = Here());

// Pumps events until `done` holds. If it does not within `milliseconds`, fails the test at `site`,
// saying what was awaited and where the keyboard focus is. Returns whether it held, for an ASSERT
// that must stop the test there.
bool WaitFor(const std::string& what, const std::function<bool()>& done, int milliseconds = 5000,
             CallSite site = Here());

// Pumps events for `milliseconds`: for what tells nobody when it is done.
void PumpEvents(int milliseconds);

// The texts of one row of a report list, column by column.
std::vector<wxString> Row(const wxListCtrl* list, long row);

// The texts of one column of a report list, row by row.
std::vector<wxString> Column(const wxListCtrl* list, int column);

// Sends a button click as the toolkit would: from the button, with it as the event object.
void Click(wxWindow* button);

// Sends Escape to a dialog as the toolkit's key hook would, whichever control has the focus.
void PressEscape(wxDialog& dialog);

// Gives a list row the focus, which is what a click on the row reports.
void FocusRow(wxListCtrl* list, long row);

// The text of one cell of a report list.
wxString CellText(const wxListCtrl* list, long row, int column);

// A real mouse click in the middle of a window; events are pumped around it.
void MouseClickOn(wxWindow* window);

// A real mouse click on a row of a list, once the list is shown on screen; fails the test at
// `site` when it is not.
void MouseClickOnRow(wxListCtrl* list, long row, CallSite site = Here());

// Real keystrokes into an empty text field, after a real click into it; fails the test at `site`
// when the click does not focus the field or the field does not end up holding `text`.
void TypeInto(class wxTextCtrl* field, const wxString& text, CallSite site = Here());

// A real key press, with modifiers, on whatever has the keyboard focus; events are pumped until
// `done` holds, as WaitFor does. Returns whether it held.
bool PressKey(int key, const std::function<bool()>& done = nullptr, int modifiers = wxMOD_NONE,
              CallSite site = Here());

// Real keystrokes of ASCII text into whatever has the keyboard focus, then pumps events until
// `done` holds, as WaitFor does; returns whether it held.
bool TypeKeys(const wxString& text, const std::function<bool()>& done, CallSite site = Here());

// Gives a window the keyboard focus and waits until the toolkit reports it there, as WaitFor does.
bool FocusOn(wxWindow* window, CallSite site = Here());

// The window that has the keyboard focus, as a name for messages ("none" when wx sees none:
// GTK focuses the button inside a choice, which wx does not report as a window of its own).
std::string FocusName();

// Ends a dialog whatever runs it: EndModal for the toolkit's own loop, the platform's call for a
// native message box.
void EndDialog(wxDialog* dialog, int code);

// Ends a native message box running its platform loop (platform file).
void EndNativeMessageBox(wxDialog* box);

// The text on the button of a native message box that gives this answer (wxID_YES, wxID_NO,
// wxID_OK, wxID_CANCEL), as the user reads it; empty when the box has no such button (platform
// file).
wxString MessageBoxButtonText(wxDialog* box, int id);

// The text that the platform draws on a button (platform file).
wxString ButtonTextShown(wxWindow* button);

// Gives a top-level window the keyboard at once, as a window manager does (platform file).
void ActivateWindow(wxWindow* window);

// While it lives, dialogs run their real modal loops, and each dialog that opens gets the next
// answer, run inside its loop: typically real keys. A dialog still open five seconds after its
// answer, or one with no answer left, fails the test and is ended, so nothing hangs.
class AnswerInRealLoops : public wxModalDialogHook
{
public:
    using Answer = std::function<void(wxDialog*)>;
    // A dialog left open, unexpected or never shown fails the test at `site`.
    explicit AnswerInRealLoops(std::initializer_list<Answer> answers, CallSite site = Here());
    ~AnswerInRealLoops() override;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    struct Open
    {
        wxDialog* dialog;
        bool answered;
        std::chrono::steady_clock::time_point deadline;
    };
    RealModalLoops m_realLoops;
    CallSite m_site;
    std::deque<Answer> m_answers;
    std::vector<Open> m_open;
    wxTimer m_watchdog;
};

// Answers a message box with Enter, its default button, after checking its text; fails the test
// at `site`.
AnswerInRealLoops::Answer EnterOnMessage(const wxString& message, CallSite site = Here());

// The resolution the toolkit renders text at, in dots per inch; 96 unless the desktop scales
// text (platform file).
double TextResolution();

// Where a notebook shows the tab of a page, in the notebook's own coordinates; an empty
// rectangle when the tab is not shown, e.g. scrolled out of sight (platform file).
wxRect ShownTabRect(class wxNotebook* notebook, size_t page);

// How many pixels of `lines` lines of text a field cuts off: a single-line field shows one, a
// multi-line one as many as it has room for (platform file).
int CutOffTextPixels(class wxTextCtrl* field, int lines = 1);

// From here on, each critical or warning that the toolkit itself logs fails the running test
// (platform file).
void FailOnToolkitWarnings();

// Raises the window and waits until it has been drawn as the window a user works in.
void DrawOnScreen(wxWindow* window);

// Waits until the window has been drawn, then returns what the screen shows of it, in the
// screen's own pixels (which a scaled desktop multiplies).
wxImage ScreenImage(wxWindow* window);

// What the screen shows where `window` is, as it is now, in the screen's own pixels (platform
// file).
wxImage ScreenPixels(wxWindow* window);

// Destroys a top-level window and lets the toolkit delete it.
void DestroyTopLevel(wxWindow* window);

// Makes a fresh directory the working directory for as long as it lives, then removes it.
class ScopedWorkingDirectory
{
public:
    ScopedWorkingDirectory();
    ~ScopedWorkingDirectory();
    const wxString& Path() const { return m_dir; }

private:
    wxString m_previous;
    wxString m_dir;
};

#endif
