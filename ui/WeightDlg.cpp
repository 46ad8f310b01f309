#include "ui/WeightDlg.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "calc/Weight.h"
#include "core/WeightCheck.h"
#include "ui/Accessibility.h"
#include "ui/CompactTheme.h"
#include "ui/ControlTable.h"
#include "ui/DesignScale.h"
#include "ui/Keyboard.h"
#include "ui/Look.h"
#include "ui/ShowRefusal.h"
#include "ui/WindowFrame.h"

#include <wx/button.h>
#include <wx/icon.h>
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
    IgnoreFrameReportsWhileHidden(this);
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
    SetFont(CompactFont(scale));

    // clang-format off
    MakeControls(this, scale, {
        {&btCancel,       wxID_CANCEL,       "btCancel",       {205, 191}, {75, 25},  "Anuluj"},
        {&btSave,         wxID_OK,           "btSave",         {122, 191}, {75, 25},  "Zapisz"},
        {&tcCoefficient,  ID_TCCOEFFICIENT,  "tcCoefficient",  {160, 148}, {121, 19}},
        {&tcUncertainity, ID_TCUNCERTAINITY, "tcUncertainity", {160, 108}, {121, 19}},
        {&tcError,        ID_TCERROR,        "tcError",        {160, 68},  {121, 19}},
        {&tcNominalMass,  ID_TCNOMINALMASS,  "tcNominalMass",  {160, 28},  {121, 19}},
        {&WxStaticText4,  ID_WXSTATICTEXT4,  "WxStaticText4",  {20, 150},  {},        L"Współczynnik rozszerzenia:"},
        {&WxStaticText3,  ID_WXSTATICTEXT3,  "WxStaticText3",  {20, 110},  {},        L"Niepewność rozszerzona:"},
        {&WxStaticText2,  ID_WXSTATICTEXT2,  "WxStaticText2",  {20, 70},   {},        L"Błąd wzorca:"},
        {&WxStaticText1,  ID_WXSTATICTEXT1,  "WxStaticText1",  {20, 30},   {},        "Masa nominalna:"},
    });
    // clang-format on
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
    ShowWithoutWaitingForFrame(this);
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

WeightFields WeightDlg::Fields() const
{
    return {tcNominalMass->GetValue(), tcError->GetValue(), tcUncertainity->GetValue(),
            tcCoefficient->GetValue()};
}

void WeightDlg::btSaveClick(wxCommandEvent&)
{
    const CCalculation& calculation = *wxGetApp().m_pCalculation;
    const WeightCheck check =
        CheckWeight(Fields(), calculation.scaleMinLoad, calculation.scaleMaxLoad);
    if (check.refusal)
    {
        ShowRefusal(*check.refusal);
        return;
    }
    const SWeight& standard = check.values;
    wxGetApp().m_pWeight->SetParams(standard.nominalMass, standard.error, standard.extUncertainity,
                                    standard.extCoefficient);
    Finish(wxID_OK);
}
