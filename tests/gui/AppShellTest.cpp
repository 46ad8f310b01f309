#include "gui/MainFrmDrivers.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "ui/MainFrm.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

TEST(AppShell, OnInitCreatesEngineBeforeWindowAndShowsIt)
{
    GravikApp& app = wxGetApp();
    delete app.m_pCalculation;
    delete app.m_pWeight;
    app.m_pCalculation = nullptr;
    app.m_pWeight = nullptr;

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
    wxTheApp->ProcessIdle();

    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}
