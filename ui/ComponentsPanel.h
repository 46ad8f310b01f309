#ifndef GRAVIK_UI_COMPONENTSPANEL_H
#define GRAVIK_UI_COMPONENTSPANEL_H

#include <wx/panel.h>

class CalibrationModel;
class wxButton;
class wxListCtrl;
class wxListEvent;
class wxStaticText;
struct CalibrationChange;

// "Składniki laboratorium": the lab's further uncertainty components, which every point's budget
// takes in, as a list with "Dodaj...", "Edytuj..." and "Usuń". The list shows what the model
// holds, each component's name, kind, value with its unit and degrees of freedom ("∞" when none
// are given); the buttons ask the model for each change, and the owner hands every change of the
// model to Follow.
class ComponentsPanel : public wxPanel
{
public:
    ComponentsPanel(wxWindow* parent, CalibrationModel& model);
    ~ComponentsPanel() override;

    // Shows the model's components again as far as `change` touched them.
    void Follow(const CalibrationChange& change);

    wxStaticText* stCaption = nullptr;
    wxListCtrl* lstComponents = nullptr;
    wxButton* btAdd = nullptr;
    wxButton* btEdit = nullptr;
    wxButton* btDelete = nullptr;

private:
    void CreateGUIControls();
    void ShowComponents(const CalibrationChange& change);
    // Makes component `row` of the list the one "Edytuj..." and "Usuń" act on; -1 for none.
    void Choose(long row);

    void btAddClick(wxCommandEvent& event);
    void btEditClick(wxCommandEvent& event);
    void btDeleteClick(wxCommandEvent& event);
    void lstComponentsItemFocused(wxListEvent& event);
    void lstComponentsKeyDown(wxListEvent& event);

    CalibrationModel& m_model;
    // The component the list's focused row shows; -1 for none.
    long m_chosen = -1;
};

#endif // GRAVIK_UI_COMPONENTSPANEL_H
