#include "ui/ComponentDlg.h"

#include "core/calibration/ComponentCheck.h"
#include "ui/ShowRefusal.h"
#include "ui/look/Accessibility.h"
#include "ui/look/ButtonTexts.h"
#include "ui/look/SizedDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(ComponentDlg, wxDialog)
    EVT_BUTTON(      wxID_OK, ComponentDlg::btOkClick)
wxEND_EVENT_TABLE()
// clang-format on

ComponentDlg::ComponentDlg(wxWindow* parent, const wxString& unit,
                           const UncertaintyComponent& shown, Accept accept)
    : wxDialog(parent, wxID_ANY, kComponentCaption),
      m_accept(std::move(accept))
{
    CreateGUIControls(unit);
    ShowComponent(shown);
}

void ComponentDlg::CreateGUIControls(const wxString& unit)
{
    auto* fields = new wxFlexGridSizer(2, wxSize(8, 6));
    fields->AddGrowableCol(1);
    // Made in reading order, which is the tab order: each label before its field.
    const auto add = [this, fields](wxStaticText*& label, const wxString& text, wxWindow* field) {
        label = new wxStaticText(this, wxID_ANY, text);
        fields->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(field, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        LabelField(field, label);
    };
    tcName = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(240, -1));
    tcName->SetName("tcName");
    add(stName, "Nazwa:", tcName);
    const wxString kinds[] = {L"bezwzględny [" + unit + "]", L"względny [mg/kg]"};
    chKind = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, kinds);
    chKind->SetName("chKind");
    add(stKind, "Rodzaj:", chKind);
    tcValue = new wxTextCtrl(this, wxID_ANY);
    tcValue->SetName("tcValue");
    add(stValue, L"Wartość:", tcValue);
    tcDegrees = new wxTextCtrl(this, wxID_ANY);
    tcDegrees->SetName("tcDegrees");
    tcDegrees->SetToolTip(L"Puste pole oznacza nieskończenie wiele stopni swobody.");
    add(stDegrees, L"Stopnie swobody ν:", tcDegrees);

    btOk = new wxButton(this, wxID_OK, "OK");
    btOk->SetName("btOk");
    btCancel = new wxButton(this, wxID_CANCEL, kCancelButton);
    btCancel->SetName("btCancel");
    // Enter in any field is OK; Escape, through the wxID_CANCEL button, is "Anuluj".
    btOk->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(btOk, 0, wxRIGHT, 8);
    buttons->Add(btCancel, 0);

    LayOutDialog(this, fields, buttons);
}

void ComponentDlg::ShowComponent(const UncertaintyComponent& shown)
{
    tcName->ChangeValue(shown.name);
    chKind->SetSelection(shown.kind == ComponentKind::Relative ? 1 : 0);
    tcValue->ChangeValue(shown.value);
    tcDegrees->ChangeValue(shown.degreesOfFreedom);
    tcName->SetFocus();
}

UncertaintyComponent ComponentDlg::Component() const
{
    // The choice lists the absolute kind first, the relative one second.
    const ComponentKind kind =
        chKind->GetSelection() == 1 ? ComponentKind::Relative : ComponentKind::Absolute;
    return {tcName->GetValue(), kind, tcValue->GetValue(), tcDegrees->GetValue()};
}

// The check reports only the first field it refuses: each field is tried with the ones before it
// as typed and the ones after it as the check takes them.
wxTextCtrl* ComponentDlg::RefusedField() const
{
    UncertaintyComponent tried = Component();
    tried.value = "0";
    tried.degreesOfFreedom.clear();
    if (CheckComponent(tried))
        return tcName;
    tried.value = tcValue->GetValue();
    if (CheckComponent(tried))
        return tcValue;
    if (CheckComponent(Component()))
        return tcDegrees;
    return tcName;
}

void ComponentDlg::btOkClick(wxCommandEvent&)
{
    if (const std::optional<Refusal> refusal = m_accept(Component()))
    {
        wxTextCtrl* field = RefusedField();
        ShowRefusal(*refusal);
        field->SetFocus();
        field->SelectAll();
        return;
    }
    EndModal(wxID_OK);
}
