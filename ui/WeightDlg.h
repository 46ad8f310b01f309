#ifndef GRAVIK_UI_WEIGHTDLG_H
#define GRAVIK_UI_WEIGHTDLG_H

#include "core/WeightCheck.h"

#include <wx/dialog.h>

class wxButton;
class wxInitDialogEvent;
class wxStaticText;
class wxTextCtrl;

// The modal dialog in which one mass standard is entered or changed. It keeps no data: it shows
// the application's CWeight and writes the accepted values back there. ShowModal returns
// wxID_CANCEL unless the values were stored; the creator destroys the dialog afterwards.
class WeightDlg : public wxDialog
{
public:
    WeightDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
              const wxSize& size, long style);

    enum
    {
        ID_WXSTATICTEXT1 = 1001,
        ID_WXSTATICTEXT2 = 1002,
        ID_WXSTATICTEXT3 = 1003,
        ID_WXSTATICTEXT4 = 1004,
        ID_TCNOMINALMASS = 1005,
        ID_TCERROR = 1006,
        ID_TCUNCERTAINITY = 1007,
        ID_TCCOEFFICIENT = 1008,
    };

    // The four fields as typed.
    WeightFields Fields() const;

    wxButton* btCancel = nullptr;
    wxButton* btSave = nullptr;
    wxTextCtrl* tcCoefficient = nullptr;
    wxTextCtrl* tcUncertainity = nullptr;
    wxTextCtrl* tcError = nullptr;
    wxTextCtrl* tcNominalMass = nullptr;
    wxStaticText* WxStaticText4 = nullptr;
    wxStaticText* WxStaticText3 = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;

private:
    void CreateGUIControls();
    void Finish(int code);

    void OnClose(wxCloseEvent& event);
    void WeightDlgInitDialog(wxInitDialogEvent& event);
    void btSaveClick(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

#endif // GRAVIK_UI_WEIGHTDLG_H
