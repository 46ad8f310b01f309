#ifndef GRAVIK_APP_GRAVIKAPP_H
#define GRAVIK_APP_GRAVIKAPP_H

#include <wx/app.h>

class CWeight;
class CCalculation;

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

#endif
