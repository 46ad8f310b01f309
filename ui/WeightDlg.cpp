#include "ui/WeightDlg.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "calc/Weight.h"
#include "ui/Accessibility.h"
#include "ui/CompactTheme.h"
#include "ui/DesignScale.h"
#include "ui/Keyboard.h"
#include "ui/WeightCheck.h"
#include "ui/WeightRows.h"

#include <wx/button.h>
#include <wx/icon.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(WeightDlg, wxDialog)
    EVT_CLOSE(                WeightDlg::OnClose)
    EVT_INIT_DIALOG(          WeightDlg::WeightDlgInitDialog)
    EVT_BUTTON(      wxID_OK, WeightDlg::btSaveClick)
wxEND_EVENT_TABLE()
// clang-format on

WeightDlg::WeightDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
{
    wxDialog::Create(parent, id, title, pos, size, style, wxDialogNameStr);
    CreateGUIControls();
}

void WeightDlg::CreateGUIControls()
{
    // The positions and sizes below are the design's, mapped to this desktop's once the
    // controls exist.
    const DesignScale scale(this);
    ApplyCompactTheme(this);
    // With GTK's default font the labels at x 20 would run under the fields at x 160. Set
    // before the children so that they inherit it.
    SetFont(scale.CompactFont());

    btCancel = new wxButton(this, wxID_CANCEL, "Anuluj", wxPoint(205, 191), wxSize(75, 25), 0,
                            wxDefaultValidator, "btCancel");
    btSave = new wxButton(this, wxID_OK, "Zapisz", wxPoint(122, 191), wxSize(75, 25), 0,
                          wxDefaultValidator, "btSave");
    tcCoefficient = new wxTextCtrl(this, ID_TCCOEFFICIENT, wxEmptyString, wxPoint(160, 148),
                                   wxSize(121, 19), 0, wxDefaultValidator, "tcCoefficient");
    tcUncertainity = new wxTextCtrl(this, ID_TCUNCERTAINITY, wxEmptyString, wxPoint(160, 108),
                                    wxSize(121, 19), 0, wxDefaultValidator, "tcUncertainity");
    tcError = new wxTextCtrl(this, ID_TCERROR, wxEmptyString, wxPoint(160, 68), wxSize(121, 19), 0,
                             wxDefaultValidator, "tcError");
    tcNominalMass = new wxTextCtrl(this, ID_TCNOMINALMASS, wxEmptyString, wxPoint(160, 28),
                                   wxSize(121, 19), 0, wxDefaultValidator, "tcNominalMass");
    WxStaticText4 = new wxStaticText(this, ID_WXSTATICTEXT4, L"Współczynnik rozszerzenia:",
                                     wxPoint(20, 150), wxDefaultSize, 0, "WxStaticText4");
    WxStaticText3 = new wxStaticText(this, ID_WXSTATICTEXT3, L"Niepewność rozszerzona:",
                                     wxPoint(20, 110), wxDefaultSize, 0, "WxStaticText3");
    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, L"Błąd wzorca:", wxPoint(20, 70),
                                     wxDefaultSize, 0, "WxStaticText2");
    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, "Masa nominalna:", wxPoint(20, 30),
                                     wxDefaultSize, 0, "WxStaticText1");

    for (wxStaticText* label : {WxStaticText4, WxStaticText3, WxStaticText2, WxStaticText1})
        FitLabel(label);
    scale.Apply(this);

    // Tab reads the fields top to bottom, then the buttons left to right; Enter in any field
    // saves.
    SetTabOrder({tcNominalMass, tcError, tcUncertainity, tcCoefficient, btSave, btCancel});
    btSave->SetDefault();

    // The toolkit ties a label to the control after it in the tab order, which is not its field.
    LabelField(tcNominalMass, WxStaticText1);
    LabelField(tcError, WxStaticText2);
    LabelField(tcUncertainity, WxStaticText3);
    LabelField(tcCoefficient, WxStaticText4);
    MarkAsDialog(this);

    SetTitle("Parametry wzorca");
    SetIcon(wxNullIcon);
    SetSize(scale(wxRect(7, 8, 308, 257)));
    Center();
}

// A modal dialog only ends its loop: ShowModal is still running on this object and its creator
// deletes it after ShowModal returns. Shown without a loop, nobody else owns it.
void WeightDlg::Finish(int code)
{
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Destroy();
}

// The close box is a cancel: it never stores a standard.
void WeightDlg::OnClose(wxCloseEvent&)
{
    Finish(wxID_CANCEL);
}

// The toolkit sends this each time the dialog is shown, so after the caller filled the CWeight.
void WeightDlg::WeightDlgInitDialog(wxInitDialogEvent&)
{
    const CWeight& weight = *wxGetApp().m_pWeight;
    tcNominalMass->SetValue(FormatFixed(weight.nominalMass));
    tcError->SetValue(FormatFixed(weight.error));
    tcUncertainity->SetValue(FormatFixed(weight.extUncertainity));
    tcCoefficient->SetValue(FormatFixed(weight.extCoefficient));

    // Typing replaces the prefilled nominal mass.
    tcNominalMass->SetFocus();
    tcNominalMass->SelectAll();
}

void WeightDlg::btSaveClick(wxCommandEvent&)
{
    const CCalculation& calculation = *wxGetApp().m_pCalculation;
    const WeightFields fields{tcNominalMass->GetValue(), tcError->GetValue(),
                              tcUncertainity->GetValue(), tcCoefficient->GetValue()};
    const WeightCheck check =
        CheckWeight(fields, calculation.scaleMinLoad, calculation.scaleMaxLoad);
    if (!check.ok)
    {
        wxMessageBox(check.message, check.caption, check.flags);
        return;
    }
    SetStandard(*wxGetApp().m_pWeight, check.values);
    Finish(wxID_OK);
}
