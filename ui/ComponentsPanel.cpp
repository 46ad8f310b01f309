/*
 * Shows the model's uncertainty components as list rows and turns the buttons, row activation and
 * the Delete key into requests to the model. The handlers write no row themselves: a change
 * reaches the list when the owner passes it to Follow, which has the rows written again through
 * ShowComponents. List events set m_chosen, the row that editing and deleting act on, and every
 * rewrite of the rows resets it to -1. Row n of the list stands for element n of the model's
 * component vector, so a row number is also the index given to the model.
 */
#include "ui/ComponentsPanel.h"

#include "calc/Numbers.h"
#include "core/calibration/CalibrationModel.h"
#include "core/calibration/ComponentCheck.h"
#include "ui/ComponentDlg.h"
#include "ui/ListRows.h"
#include "ui/look/Accessibility.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <vector>

namespace
{

// What the list shows of `component`, column by column: its name, its kind, its value (with a
// point, as every number on screen, however it was typed) with the calibration's `unit` or mg/kg,
// and its degrees of freedom, "∞" when none are given.
std::vector<wxString> ComponentCells(const UncertaintyComponent& component, const wxString& unit)
{
    const bool relative = component.kind == ComponentKind::Relative;
    // The cells stand in the order in which CreateGUIControls appends the columns, because
    // ShowComponents takes a cell's position as its column number. A new column needs its cell at
    // the same place here.
    return {component.name, relative ? L"względny" : L"bezwzględny",
            FormatShortest(ReadNumber(component.value).value) + " " +
                (relative ? wxString("mg/kg") : unit),
            component.degreesOfFreedom.empty()
                ? wxString(L"∞")
                : FormatShortest(ReadNumber(component.degreesOfFreedom).value)};
}

} // namespace

ComponentsPanel::ComponentsPanel(wxWindow* parent, CalibrationModel& model)
    : wxPanel(parent, wxID_ANY),
      m_model(model)
{
    SetName("ComponentsPanel");
    CreateGUIControls();
    // Fills the list for the first time, so it has to follow CreateGUIControls. It also ends in
    // Choose(-1), which leaves "Edytuj..." and "Usuń" disabled until a row is chosen.
    Follow({CalibrationChange::Part::Everything});
}

void ComponentsPanel::CreateGUIControls()
{
    stCaption = new wxStaticText(this, wxID_ANY, L"Składniki laboratorium");
    // With single selection one row number is enough to remember what is chosen.
    lstComponents = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 120),
                                   wxLC_REPORT | wxLC_SINGLE_SEL);
    lstComponents->SetName("lstComponents");
    lstComponents->AppendColumn("Nazwa", wxLIST_FORMAT_LEFT, 200);
    lstComponents->AppendColumn("Rodzaj", wxLIST_FORMAT_LEFT, 100);
    lstComponents->AppendColumn(L"Wartość", wxLIST_FORMAT_LEFT, 120);
    lstComponents->AppendColumn(L"ν", wxLIST_FORMAT_LEFT, 50);
    LabelField(lstComponents, stCaption);
    btAdd = new wxButton(this, wxID_ANY, "Dodaj...");
    btAdd->SetName("btAdd");
    btEdit = new wxButton(this, wxID_ANY, "Edytuj...");
    btEdit->SetName("btEdit");
    btDelete = new wxButton(this, wxID_ANY, L"Usuń");
    btDelete->SetName("btDelete");

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(btAdd, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(btEdit, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(btDelete, 0, wxEXPAND);
    auto* list = new wxBoxSizer(wxHORIZONTAL);
    // The list takes up extra width; the column of buttons keeps its own.
    list->Add(lstComponents, 1, wxEXPAND | wxRIGHT, 8);
    list->Add(buttons, 0);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(stCaption, 0, wxBOTTOM, 4);
    top->Add(list, 1, wxEXPAND);
    SetSizerAndFit(top);

    btAdd->Bind(wxEVT_BUTTON, &ComponentsPanel::btAddClick, this);
    btEdit->Bind(wxEVT_BUTTON, &ComponentsPanel::btEditClick, this);
    btDelete->Bind(wxEVT_BUTTON, &ComponentsPanel::btDeleteClick, this);
    // Focus, selection and deselection share one handler, which takes the row from the event.
    lstComponents->Bind(wxEVT_LIST_ITEM_FOCUSED, &ComponentsPanel::lstComponentsItemFocused, this);
    lstComponents->Bind(wxEVT_LIST_ITEM_SELECTED, &ComponentsPanel::lstComponentsItemFocused, this);
    lstComponents->Bind(wxEVT_LIST_ITEM_DESELECTED, &ComponentsPanel::lstComponentsItemFocused,
                        this);
    // Activating a row, by double click or Enter, edits the row in m_chosen, not the one named by
    // the event. The event made here merely satisfies the handler's signature.
    lstComponents->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        wxCommandEvent edit;
        btEditClick(edit);
    });
    lstComponents->Bind(wxEVT_LIST_KEY_DOWN, &ComponentsPanel::lstComponentsKeyDown, this);
}

// The list, destroyed after this panel has ceased to be one, tells of its rows losing the focus:
// nobody may hear it then.
ComponentsPanel::~ComponentsPanel()
{
    // Unbind finds a handler by the same event type, method and object that Bind was given, so a
    // change to these bindings in CreateGUIControls has to be repeated here.
    lstComponents->Unbind(wxEVT_LIST_ITEM_FOCUSED, &ComponentsPanel::lstComponentsItemFocused,
                          this);
    lstComponents->Unbind(wxEVT_LIST_ITEM_SELECTED, &ComponentsPanel::lstComponentsItemFocused,
                          this);
    lstComponents->Unbind(wxEVT_LIST_ITEM_DESELECTED, &ComponentsPanel::lstComponentsItemFocused,
                          this);
    lstComponents->Unbind(wxEVT_LIST_KEY_DOWN, &ComponentsPanel::lstComponentsKeyDown, this);
}

void ComponentsPanel::Follow(const CalibrationChange& change)
{
    using Part = CalibrationChange::Part;
    switch (change.part)
    {
    case Part::Components:
    case Part::Everything:
        ShowComponents(change);
        return;
    case Part::Unit:
        // An absolute component's value is shown with the unit.
        ShowComponents({Part::Everything});
        return;
    // Changes elsewhere in the calibration leave the rows alone, and with them the technician's
    // choice.
    default:
        return;
    }
}

void ComponentsPanel::ShowComponents(const CalibrationChange& change)
{
    // The model is read afresh at each call, and `write` fills one whole row from the component of
    // the same index. The reference it holds to the model's data is used during this call alone.
    const Calibration& entered = m_model.Entered();
    const auto write = [this, &entered](long row) {
        const std::vector<wxString> cells =
            ComponentCells(entered.components[std::size_t(row)], entered.unit);
        for (std::size_t column = 0; column < cells.size(); ++column)
            lstComponents->SetItem(row, int(column), cells[column]);
    };
    FollowChange(lstComponents, change, entered.components.size(), write);
    // The rows moved or were written anew: none is chosen until the technician chooses one.
    for (long row = lstComponents->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
         row != -1; row = lstComponents->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED))
        lstComponents->SetItemState(row, 0, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    // This has to come after the loop: taking the selection from a row can send a deselection
    // event, whose handler would choose that very row again.
    Choose(-1);
}

void ComponentsPanel::Choose(long row)
{
    // Row 0 is a valid choice, hence the test for >= 0; with -1 both buttons are disabled.
    m_chosen = row;
    btEdit->Enable(row >= 0);
    btDelete->Enable(row >= 0);
}

void ComponentsPanel::lstComponentsItemFocused(wxListEvent& event)
{
    Choose(event.GetIndex());
    DescribeFocusedRow(lstComponents, event.GetIndex());
}

void ComponentsPanel::lstComponentsKeyDown(wxListEvent& event)
{
    // Other keys are skipped so that the list still handles them itself, moving between rows for
    // instance.
    if (event.GetKeyCode() != WXK_DELETE)
        return event.Skip();
    // The key works even while "Usuń" is disabled, so btDeleteClick checks for itself that a row
    // is chosen.
    wxCommandEvent remove;
    btDeleteClick(remove);
}

void ComponentsPanel::btAddClick(wxCommandEvent&)
{
    // Starts from an empty component. The model's answer goes straight back to the dialog, which
    // stays open on a refusal and closes once there is none.
    ComponentDlg dialog(
        this, m_model.Entered().unit, UncertaintyComponent{},
        [this](const UncertaintyComponent& typed) { return m_model.AddComponent(typed); });
    // The result is not needed: when the dialog ends with wxID_OK, the model has already accepted
    // the component.
    dialog.ShowModal();
}

void ComponentsPanel::btEditClick(wxCommandEvent&)
{
    // Copied, because a change of the model that reaches Follow while the dialog is open resets
    // m_chosen to -1.
    const long row = m_chosen;
    const std::vector<UncertaintyComponent>& components = m_model.Entered().components;
    // Row activation gets here without passing the button's enabled state, so both ends of the
    // range are checked before indexing.
    if (row < 0 || std::size_t(row) >= components.size())
        return;
    // A copy, not a reference into the vector, so the comparison below is with the component as it
    // was when the dialog opened. The lambda refers to this copy, which outlives the dialog
    // declared after it.
    const UncertaintyComponent before = components[std::size_t(row)];
    // Kept as it was, the component is no change: nothing to journal, nothing left unsaved.
    ComponentDlg dialog(this, m_model.Entered().unit, before,
                        [this, row, &before](const UncertaintyComponent& typed) {
                            return typed == before ? std::nullopt
                                                   : m_model.EditComponent(std::size_t(row), typed);
                        });
    dialog.ShowModal();
}

void ComponentsPanel::btDeleteClick(wxCommandEvent&)
{
    // The row is fixed before the question is asked, since events go on being handled while the
    // message box is open. With no row chosen the condition stops at its first half and nothing is
    // asked.
    const long row = m_chosen;
    if (row < 0 || wxMessageBox(L"Czy na pewno chcesz usunąć składnik z listy?", kComponentCaption,
                                wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    m_model.DeleteComponent(std::size_t(row));
}
