// Where the program started with the documents option writes its reports, on a desktop that
// names its folders in user-dirs.dirs. The home folder and the desktop's settings are scratch
// folders of the test's own, never the real ones.

#include "gui/GuiTest.h"

#include "app/GravikApp.h"
#include "app/ReportsFolder.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "core/record/CalibrationFile.h"
#include "support/FileBytes.h"
#include "ui/main/MainFrm.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <string>
#include <vector>

namespace
{

// An environment variable set for as long as this lives, then restored.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const wxString& name, const wxString& value)
        : m_name(name),
          m_had(wxGetEnv(name, &m_previous))
    {
        wxSetEnv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            wxSetEnv(m_name, m_previous);
        else
            wxUnsetEnv(m_name);
    }

private:
    wxString m_name;
    wxString m_previous;
    bool m_had;
};

// The application's command line replaced for as long as this lives, then restored.
class ScopedArguments
{
public:
    explicit ScopedArguments(const wxArrayString& arguments)
        : m_previous(wxGetApp().argv.GetArguments())
    {
        Set(arguments);
    }
    ~ScopedArguments() { Set(m_previous); }

private:
    static void Set(const wxArrayString& arguments)
    {
        std::vector<std::wstring> texts(arguments.begin(), arguments.end());
        std::vector<wchar_t*> pointers;
        for (std::wstring& text : texts)
            pointers.push_back(text.data());
        wxGetApp().argc = static_cast<int>(pointers.size());
        wxGetApp().argv.Init(wxGetApp().argc, pointers.data());
    }

    wxArrayString m_previous;
};

// Every message logged while this lives, where the program would show it in the toolkit's error
// box; the previous log target is restored afterwards.
class ScopedLogCapture : public wxLog
{
public:
    ScopedLogCapture()
        : m_previous(wxLog::SetActiveTarget(this))
    {
    }
    ~ScopedLogCapture() override { wxLog::SetActiveTarget(m_previous); }
    const wxArrayString& Messages() const { return m_messages; }

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override
    {
        m_messages.push_back(message);
    }

private:
    wxLog* m_previous;
    wxArrayString m_messages;
};

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened()) << path;
    ASSERT_TRUE(file.Write(bytes.data(), bytes.size()) == bytes.size()) << path;
}

// A scratch working directory with a scratch home folder in it, whose desktop settings say
// nothing until a test writes them.
class ReportsFolderTest : public ::testing::Test
{
protected:
    // Names the documents folder in user-dirs.dirs, as the desktop writes it, and makes it.
    void NameDocuments(const wxString& underHome)
    {
        ASSERT_TRUE(wxFileName::Mkdir(home + "/.config", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        WriteFile(home + "/.config/user-dirs.dirs",
                  ("XDG_DOCUMENTS_DIR=\"$HOME/" + underHome + "\"\n").utf8_string());
        ASSERT_TRUE(wxFileName::Mkdir(home + "/" + underHome, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    }

    ScopedWorkingDirectory scratch;
    const wxString home = scratch.Path() + "/home";
    ScopedEnvironment homeVariable{"HOME", home};
    ScopedEnvironment configVariable{"XDG_CONFIG_HOME", home + "/.config"};
};

TEST_F(ReportsFolderTest, MadeInTheDocumentsFolderTheDesktopNamesAndEntered)
{
    struct Case
    {
        const char* documents; // as user-dirs.dirs names it under $HOME; empty: not named
        const char* reports;   // where the reports go, under the home folder
    };
    const Case cases[] = {
        {"Dokumenty", "Dokumenty/Gravik"},
        {"Moje dokumenty/Praca", "Moje dokumenty/Praca/Gravik"},
        {"", "Gravik"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.documents);
        wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
        ASSERT_TRUE(wxMkdir(home));
        ASSERT_TRUE(wxSetWorkingDirectory(scratch.Path()));
        if (*c.documents != '\0')
            NameDocuments(c.documents);

        EXPECT_TRUE(EnterReportsFolder());

        EXPECT_EQ(wxGetCwd(), home + "/" + c.reports);
    }
}

TEST_F(ReportsFolderTest, ExistingFolderIsEnteredAndItsReportsKept)
{
    NameDocuments("Dokumenty");
    const wxString reports = home + "/Dokumenty/Gravik";
    ASSERT_TRUE(wxMkdir(reports));
    WriteFile(reports + "/raport.htm", "earlier report");

    EXPECT_TRUE(EnterReportsFolder());

    EXPECT_EQ(wxGetCwd(), reports);
    EXPECT_EQ(FileBytes("raport.htm"), "earlier report");
}

TEST_F(ReportsFolderTest, FolderThatCannotBeMadeLeavesTheProgramWhereItStarted)
{
    NameDocuments("Dokumenty");
    WriteFile(home + "/Dokumenty/Gravik", "a file in the way");
    ScopedLogCapture log;

    EXPECT_FALSE(EnterReportsFolder());

    EXPECT_EQ(wxJoin(log.Messages(), '\n'), "");
    EXPECT_EQ(wxGetCwd(), scratch.Path());
    EXPECT_EQ(FileBytes(home + "/Dokumenty/Gravik"), "a file in the way");
}

TEST_F(ReportsFolderTest, StartOnlyWithTheOptionMovesIntoTheReportsFolder)
{
    NameDocuments("Dokumenty");
    // A calibration file named beside the option is found where it was named, and opened.
    const wxString file = scratch.Path() + "/waga.gravik";
    wxString reason;
    ASSERT_TRUE(SaveCalibrationFile(file, UntouchedCalibration(), wxDateTime::Now(), reason));
    struct Case
    {
        std::vector<const char*> arguments;
        wxString workingDirectory;
        wxString opened;
    };
    const Case cases[] = {
        {{"gravik"}, scratch.Path(), ""},
        {{"gravik", "--documents"}, home + "/Dokumenty/Gravik", ""},
        {{"gravik", "--documents", "waga.gravik"}, home + "/Dokumenty/Gravik", file},
        {{"gravik", "--dokumenty"}, scratch.Path(), ""},
    };
    for (const Case& c : cases)
    {
        wxArrayString arguments;
        for (const char* argument : c.arguments)
            arguments.push_back(argument);
        SCOPED_TRACE(wxJoin(arguments, ' ').utf8_string());
        ASSERT_TRUE(wxSetWorkingDirectory(scratch.Path()));
        ScopedArguments commandLine(arguments);
        GravikApp& app = wxGetApp();
        delete app.m_pCalculation;
        delete app.m_pWeight;

        ASSERT_TRUE(app.GravikApp::OnInit());

        EXPECT_EQ(wxGetCwd(), c.workingDirectory);
        auto* frame = dynamic_cast<MainFrm*>(app.GetTopWindow());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->CalibrationFile(), c.opened);
        DestroyTopLevel(frame);
    }
}

} // namespace
