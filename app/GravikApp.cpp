#include "app/GravikApp.h"

#include "app/ReportsFolder.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "core/DurableFile.h"
#include "ui/DesktopLanguage.h"
#include "ui/MainFrm.h"
#include "ui/StockTexts.h"

// The entry point lives in main.cpp so that the tests can run this application
// class under a main of their own.
wxIMPLEMENT_APP_NO_MAIN(GravikApp);

GravikApp::~GravikApp() = default;

bool GravikApp::OnInit()
{
    UseDesktopLanguageInPlatformDialogs();
    UsePolishStockTexts();
    if (argc == 2 && argv[1] == kReportsInDocumentsOption)
        EnterReportsFolder();

    // Both objects must exist before the window: its constructor already drives the engine.
    m_pWeight = new CWeight;
    m_pCalculation = new CCalculation;

    MainFrm* frame = CreateMainWindow();
    SetTopWindow(frame);
    frame->Show(true);
    frame->KeepJournal(StateFolder());
    return true;
}

MainFrm* CreateMainWindow()
{
    return new MainFrm(nullptr, 1, "TESK Gravik", wxDefaultPosition, wxDefaultSize,
                       wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
}

int GravikApp::OnExit()
{
    delete m_pCalculation;
    delete m_pWeight;
    return 0;
}
