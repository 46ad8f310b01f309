#ifndef GRAVIK_APP_GRAVIKAPP_H
#define GRAVIK_APP_GRAVIKAPP_H

#include <wx/app.h>

class CWeight;
class CCalculation;
class MainFrm;

class GravikApp : public wxApp
{
public:
    ~GravikApp() override;
    bool OnInit() override;
    int OnExit() override;

    CWeight* m_pWeight = nullptr;
    CCalculation* m_pCalculation = nullptr;
};

wxDECLARE_APP(GravikApp);

// A new main window, with the title, window ID and style the program starts with: it can be moved,
// minimised and closed, but neither resized nor maximised, for its size is that of its contents.
MainFrm* CreateMainWindow();

#endif
