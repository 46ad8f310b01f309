#ifndef GRAVIK_UI_COMPONENTDLG_H
#define GRAVIK_UI_COMPONENTDLG_H

#include "core/calibration/Refusal.h"
#include "core/calibration/ScaleTests.h"

#include <wx/dialog.h>

#include <functional>
#include <optional>

class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

// "Składnik niepewności": the modal dialog in which one of the lab's further uncertainty
// components is entered or changed: its name, whether its value is a standard uncertainty in the
// calibration's `unit` or one relative to the load in mg/kg, the value and its degrees of freedom.
// "OK" (or Enter) hands the component to `accept`, which keeps it or refuses it; a refusal is
// shown and the dialog stays open as typed, the refused field focused. ShowModal returns wxID_OK
// once `accept` has kept it and wxID_CANCEL for "Anuluj", Escape and the close box.
class ComponentDlg : public wxDialog
{
public:
    using Accept = std::function<std::optional<Refusal>(const UncertaintyComponent&)>;

    ComponentDlg(wxWindow* parent, const wxString& unit, const UncertaintyComponent& shown,
                 Accept accept);

    // The component as the fields hold it now.
    UncertaintyComponent Component() const;

    wxStaticText* stName = nullptr;
    wxTextCtrl* tcName = nullptr;
    wxStaticText* stKind = nullptr;
    wxChoice* chKind = nullptr;
    wxStaticText* stValue = nullptr;
    wxTextCtrl* tcValue = nullptr;
    wxStaticText* stDegrees = nullptr;
    wxTextCtrl* tcDegrees = nullptr;
    wxButton* btOk = nullptr;
    wxButton* btCancel = nullptr;

private:
    void CreateGUIControls(const wxString& unit);
    void ShowComponent(const UncertaintyComponent& shown);
    // The field whose text `accept` would refuse first; the name's when none is.
    wxTextCtrl* RefusedField() const;

    void btOkClick(wxCommandEvent& event);

    Accept m_accept;

    wxDECLARE_EVENT_TABLE();
};

#endif // GRAVIK_UI_COMPONENTDLG_H
