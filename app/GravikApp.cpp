#include "app/GravikApp.h"

#include "app/ReportsFolder.h"
#include "app/StartArguments.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "core/files/DurableFile.h"
#include "core/library/StandardsLibrary.h"
#include "core/record/SettingsFile.h"
#include "ui/look/DesktopLanguage.h"
#include "ui/look/StockTexts.h"
#include "ui/main/MainFrm.h"

#include <wx/filefn.h>

#include <vector>

// The entry point lives in main.cpp so that the tests can run this application
// class under a main of their own.
wxIMPLEMENT_APP_NO_MAIN(GravikApp);

GravikApp::~GravikApp() = default;

bool GravikApp::OnInit()
{
    UseDesktopLanguageInPlatformDialogs();
    UsePolishStockTexts();
    std::vector<wxString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    const StartArguments start = ReadStartArguments(arguments, wxGetCwd());
    if (start.reportsInDocuments)
        EnterReportsFolder();

    // Both objects must exist before the window: its constructor already drives the engine.
    m_pWeight = new CWeight;
    m_pCalculation = new CCalculation;

    MainFrm* frame = CreateMainWindow();
    SetTopWindow(frame);
    frame->Show(true);
    frame->KeepSettings(SettingsPath());
    frame->KeepStandardsLibrary(StandardsLibraryPath());
    frame->KeepJournal(StateFolder());
    if (!start.file.empty())
        frame->OpenAtStart(start.file);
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
