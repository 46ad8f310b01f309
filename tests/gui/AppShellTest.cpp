/*
 * Checks how the program starts, how its main window behaves and closes, and how its command line
 * is read. The start test runs the real start-up code on an emptied application object and follows
 * one value from the window's text field into the engine. The window tests share the global
 * application object and wxWidgets' list of top-level windows, so each has to leave no window
 * behind. The argument test needs no window.
 */
#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "app/StartArguments.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "ui/main/MainFrm.h"

#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

TEST(AppShell, OnInitCreatesEngineBeforeWindowAndShowsIt)
{
    GravikApp& app = wxGetApp();
    // Start-up must create both objects itself. Nulling the pointers after the deletes keeps a
    // stale address from passing the ASSERT_NE checks below.
    delete app.m_pCalculation;
    delete app.m_pWeight;
    app.m_pCalculation = nullptr;
    app.m_pWeight = nullptr;

    // The qualified name bypasses virtual dispatch, so GravikApp's own start-up runs even if the
    // running application object overrides it.
    ASSERT_TRUE(app.GravikApp::OnInit());

    ASSERT_NE(app.m_pWeight, nullptr);
    ASSERT_NE(app.m_pCalculation, nullptr);
    EXPECT_EQ(app.m_pWeight->extCoefficient, 2.0);

    MainFrm* frame = dynamic_cast<MainFrm*>(app.GetTopWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_EQ(frame->GetId(), 1);
    EXPECT_EQ(frame->GetTitle(), "TESK Gravik v1.01");
    EXPECT_EQ(frame->WxStaticText19->GetLabel(), "wersja 1.01");

    // The constructor's "2" went through the text handler into the engine.
    EXPECT_EQ(frame->tcVerExtCoefficient->GetValue(), "2");
    EXPECT_EQ(app.m_pCalculation->verExtCoefficient, 2.0);
    EXPECT_EQ(frame->stScaleStdUncertainity->GetLabel(), "0.000000");
    EXPECT_EQ(frame->tcVerExtUncertainity->GetValue(), "0.000000");
    EXPECT_EQ(frame->selectedWeight, -1);
    EXPECT_EQ(frame->selectedMeas, -1);
    EXPECT_EQ(frame->selectedVerifPoint, -1);

    // The window came from OnInit, not from a fixture, so the test removes it; a leftover would
    // break the count of zero expected after closing.
    DestroyTopLevel(frame);
}

TEST_F(MainFrmTest, WindowCanBeNeitherResizedNorMaximised)
{
    const long style = frame->GetWindowStyleFlag();
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
    EXPECT_TRUE(style & wxMINIMIZE_BOX);
    EXPECT_TRUE(style & wxCLOSE_BOX);
    EXPECT_EQ(frame->GetMinSize(), frame->GetSize());
}

TEST(AppShell, ClosingDestroysWindowAndAsksNothing)
{
    ResetAppObjects();
    MainFrm* frame = CreateMainWindow();
    frame->Show(true);
    // Typed and taken back: nothing is left to lose.
    frame->tcScaleMinLoad->SetValue("1");
    frame->tcScaleMinLoad->SetValue("");

    // Any question would reach the safety-net hook and fail the test.
    EXPECT_TRUE(frame->Close());
    // Close() only schedules a top-level window for deletion; idle processing carries it out, and
    // until then the window would still be counted.
    wxTheApp->ProcessIdle();

    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

// The arguments the desktop and the Start menu start the program with.
TEST(AppShell, StartArgumentsNameTheReportsFolderAndOneFileMadeAbsolute)
{
    const wxString lab = wxFileName::GetTempDir();
    const wxString folder = wxFileName(lab, "pomiary").GetFullPath();
    const wxString elsewhere = wxFileName(lab, "a.gravik").GetFullPath();
    // Relative names resolve against the folder given: from lab/pomiary, "../a.gravik" becomes
    // lab/a.gravik. With two files the first wins, and "--documents" counts in either position.
    const struct
    {
        std::vector<wxString> arguments;
        bool documents;
        wxString file;
    } cases[] = {
        {{}, false, ""},
        {{"--documents"}, true, ""},
        {{"waga 12.gravik"}, false, wxFileName(folder, "waga 12.gravik").GetFullPath()},
        {{"--documents", elsewhere}, true, elsewhere},
        {{elsewhere, "--documents", "b.gravik"}, true, elsewhere},
        {{wxString("..") + wxFileName::GetPathSeparator() + "a.gravik"}, false, elsewhere},
    };
    for (const auto& c : cases)
    {
        const StartArguments start = ReadStartArguments(c.arguments, folder);
        EXPECT_EQ(start.reportsInDocuments, c.documents) << c.file;
        EXPECT_EQ(start.file, c.file);
    }
}
