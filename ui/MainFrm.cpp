#include "ui/MainFrm.h"

#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrm, wxFrame)
    EVT_CLOSE(                                 MainFrm::OnClose)
    EVT_TEXT(  ID_TCVEREXTCOEFFICIENT,         MainFrm::tcReadingUnitUpdated)
    EVT_TEXT(  ID_TCVERCURRENTLOAD,            MainFrm::tcReadingUnitUpdated)
    EVT_CHOICE(ID_CHUNIT,                      MainFrm::chUnitSelected)
    EVT_TEXT(  ID_TCSCALEREADINGUNIT,          MainFrm::tcReadingUnitUpdated)
    EVT_TEXT(  ID_TCSCALEMAXLOAD,              MainFrm::tcReadingUnitUpdated)
    EVT_TEXT(  ID_TCSCALEMINLOAD,              MainFrm::tcReadingUnitUpdated)
wxEND_EVENT_TABLE()
// clang-format on

MainFrm::MainFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, "frame");
    selectedWeight = -1;
    selectedMeas = -1;
    selectedVerifPoint = -1;
    CreateGUIControls();

    // SetValue, not ChangeValue: the text event feeds the engine and writes every
    // result before the window is first shown.
    tcVerExtCoefficient->SetValue("2");
}

MainFrm::~MainFrm() = default;

void MainFrm::OnClose(wxCloseEvent&)
{
    Destroy();
}
