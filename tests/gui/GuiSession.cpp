#include "gui/GuiSession.h"

#include "gui/GuiTest.h"

#include "app/GravikApp.h"
#include "ui/look/DesktopLanguage.h"
#include "ui/look/StockTexts.h"

#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace
{

// Any dialog shown outside wxTEST_DIALOG fails the test and is cancelled.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (RealModalLoops::Allowed())
            return wxID_NONE;
        ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert in " << func.utf8_string() << ": "
                                          << cond.utf8_string() << " " << msg.utf8_string();
}

// The program's application class, minus its window: each test or picture builds its own.
class GuiSessionApp : public GravikApp
{
public:
    bool OnInit() override
    {
        UseDesktopLanguageInPlatformDialogs();
        SetExitOnFrameDelete(false);
        wxSetAssertHandler(FailOnAssert);
        delete wxLog::SetActiveTarget(new wxLogStderr);
        UsePolishStockTexts();
        return true;
    }
};

} // namespace

int RunInGuiSession(int& argc, char** argv, const std::function<int()>& run)
{
    FailOnToolkitWarnings();
    // What the desktop's dialogs remember (the file chooser's folder and order) stays in memory:
    // the user's own settings are none of the session's, and under Xvfb no session bus reaches
    // them.
    wxSetEnv("GSETTINGS_BACKEND", "memory");
    wxApp::SetInstance(new GuiSessionApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    wxTheApp->CallOnInit();

    // The program's own start keeps a journal in the user's state folder, its settings in the
    // settings folder and the library of standards in the data folder: here, scratch ones.
    const wxString state = wxFileName::CreateTempFileName("gravik-gui-state-");
    wxRemoveFile(state);
    wxSetEnv("XDG_STATE_HOME", state);
    const wxString config = wxFileName::CreateTempFileName("gravik-gui-config-");
    wxRemoveFile(config);
    wxSetEnv("XDG_CONFIG_HOME", config);
    const wxString data = wxFileName::CreateTempFileName("gravik-gui-data-");
    wxRemoveFile(data);
    wxSetEnv("XDG_DATA_HOME", data);

    // The windows are driven outside the application's main loop. Without an active loop, the
    // toolkit's wxYield on Windows finds the waiting messages but dispatches none of them, so a
    // timer there never ticks however long one waits.
    wxEventLoop loop;
    UnexpectedDialogHook safetyNet;
    safetyNet.Register();
    int result;
    {
        wxEventLoopActivator activate(&loop);
        result = run();
    }
    safetyNet.Unregister();
    wxFileName::Rmdir(state, wxPATH_RMDIR_RECURSIVE);
    wxFileName::Rmdir(config, wxPATH_RMDIR_RECURSIVE);
    wxFileName::Rmdir(data, wxPATH_RMDIR_RECURSIVE);

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
