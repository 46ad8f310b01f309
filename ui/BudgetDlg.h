#ifndef GRAVIK_UI_BUDGETDLG_H
#define GRAVIK_UI_BUDGETDLG_H

#include <wx/dialog.h>

class CalibrationModel;
class ComponentsPanel;
struct CalibrationChange;
struct PointBudget;
class wxButton;
class wxChoice;
class wxListCtrl;
class wxListEvent;
class wxStaticText;

// "Budżet niepewności": the uncertainty budget of the current point, following it as readings
// arrive, or of a stored point chosen under "Punkt:". One row per component (its name, how it was
// obtained, u, ν and its share of u(E)²; a component without data says why instead of a 0), then
// u(E), ν_eff, k and U(E), and beside them the expanded uncertainty the program gives the same
// point. Modeless, as the tests' windows are: the main window keeps one and shows it again; it
// reads the calibration only through the main window's model.
class BudgetDlg : public wxDialog
{
public:
    BudgetDlg(wxWindow* parent, CalibrationModel& model);
    ~BudgetDlg() override;

    // Shows the budget again after `change` of the model.
    void Follow(const CalibrationChange& change);
    // Shows the window, or brings it to the front when it is shown.
    void Open();

    wxChoice* chPoint = nullptr;
    wxListCtrl* lstComponents = nullptr;
    // Why there is no budget to show, hidden while there is one.
    wxStaticText* stNoBudget = nullptr;
    wxStaticText* stCombined = nullptr;
    wxStaticText* stEffectiveDegrees = nullptr;
    wxStaticText* stCoverage = nullptr;
    wxStaticText* stExpanded = nullptr;
    wxStaticText* stProgramExpanded = nullptr;
    wxStaticText* stAdvice = nullptr;
    // The units beside u(E), U(E) and the program's U.
    wxStaticText* stUnits[3] = {};
    // The lab's further components, edited below the budget they enter.
    ComponentsPanel* pnComponents = nullptr;
    wxButton* btClose = nullptr;

private:
    void CreateGUIControls();
    void ShowPoints(const CalibrationChange& change);
    void ShowBudget();
    void ShowRows(const PointBudget* budget);
    void ShowResults(const PointBudget* budget, double programExpanded, const wxString& unit);

    void chPointSelected(wxCommandEvent& event);
    void lstComponentsItemFocused(wxListEvent& event);

    CalibrationModel& m_model;
};

#endif // GRAVIK_UI_BUDGETDLG_H
