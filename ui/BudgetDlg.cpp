/*
 * Shows the uncertainty budget of the current point or of a stored one, beside the program's own
 * expanded uncertainty. Changes of the model arrive through Follow, which passes them to the
 * components panel, rewrites the list of points when it may have changed, and has ShowBudget
 * redraw the rest. Entry 0 of the point choice is the current point and entry n is stored point n
 * - 1, so the choice has to be brought up to date before ShowBudget indexes the points with it.
 * The model is held by reference and must outlive the dialog.
 */
#include "ui/BudgetDlg.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/calibration/CalibrationModel.h"
#include "core/calibration/PointBudgets.h"
#include "core/procedure/BudgetTexts.h"
#include "ui/ComponentsPanel.h"
#include "ui/look/Accessibility.h"
#include "ui/look/ButtonTexts.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/Look.h"
#include "ui/look/SizedDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{

const wchar_t kCurrentPoint[] = L"Aktualny punkt";

// The values are the list's column numbers, so their order has to match the headings appended in
// CreateGUIControls. kColumns is the count that bounds the loops.
enum Column
{
    kName,
    kSource,
    kUncertainty,
    kDegrees,
    kShare,
    kColumns
};

// `value` to six significant digits, in the "C" convention and without an exponent
// ("0.0288675"); empty for no number.
wxString Figure(double value)
{
    if (!std::isfinite(value))
        return wxString();
    // Five digits after the point in scientific form make six significant ones. The text is read
    // back and written in its shortest form, which drops the exponent: 0.028867513 becomes
    // "2.88675e-02", then "0.0288675".
    char buffer[32];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 5).ptr;
    double rounded = 0.0;
    std::from_chars(buffer, end, rounded);
    return FormatShortest(rounded);
}

// `value` with one decimal, in the "C" convention ("12.5").
wxString OneDecimal(double value)
{
    char buffer[32];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1).ptr;
    return wxString(buffer, end);
}

// Degrees of freedom as shown: "∞" for infinitely many, else `finite` of them.
wxString Degrees(double degrees, wxString (*finite)(double))
{
    // The caller picks the format of a finite value: Figure for a component, OneDecimal for the
    // effective degrees.
    return std::isinf(degrees) ? wxString(L"∞") : finite(degrees);
}

// What a component's cells show; a gap names itself in place of u and leaves ν and the share
// empty, since nothing was worked out for them.
wxString Cell(const BudgetRow& row, int column)
{
    switch (column)
    {
    case kName:
        return row.name;
    case kSource:
        return row.source;
    case kUncertainty:
        // The gap is looked at before the number, so a component without data never shows its
        // uncertainty as if it had been worked out.
        if (row.gap == BudgetGap::NotTested)
            return BudgetText::NotTested();
        if (row.gap == BudgetGap::NoData)
            return BudgetText::NoData();
        return Figure(row.uncertainty);
    case kDegrees:
        return row.gap == BudgetGap::None ? Degrees(row.degrees, Figure) : wxString();
    default:
        return row.gap == BudgetGap::None ? OneDecimal(row.share) : wxString();
    }
}

// The entry of stored point `index` under "Punkt:" ("Punkt 1: 100.000000 g").
wxString PointEntry(const StoredPoint& point, std::size_t index)
{
    // Points are stored from 0 and numbered from 1; the number shown is thus also the entry's
    // position, as the current point takes position 0.
    return "Punkt " + FormatInt(long(index + 1)) + ": " + RowOf(point.results).load;
}

} // namespace

BudgetDlg::BudgetDlg(wxWindow* parent, CalibrationModel& model)
    : wxDialog(parent, wxID_ANY, L"Budżet niepewności", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_model(model)
{
    // Follow writes into the controls, so they come first. Reporting everything as changed fills
    // the dialog for the first time by the same path as later updates.
    CreateGUIControls();
    Follow({CalibrationChange::Part::Everything});
}

void BudgetDlg::CreateGUIControls()
{
    const auto label = [this](const wxString& text) {
        return new wxStaticText(this, wxID_ANY, text);
    };
    // The loop takes each pointer by reference to fill the array itself; the labels must exist
    // before the result rows below use them.
    for (wxStaticText*& shown : stUnits)
        shown = label("");

    chPoint = new wxChoice(this, wxID_ANY);
    chPoint->SetName("chPoint");
    wxStaticText* pointLabel = label("Punkt:");
    LabelField(chPoint, pointLabel);
    auto* point = new wxBoxSizer(wxHORIZONTAL);
    point->Add(pointLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    point->Add(chPoint, 1, wxALIGN_CENTER_VERTICAL);

    wxStaticText* listLabel = label(L"Składniki:");
    lstComponents = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 180),
                                   wxLC_REPORT | wxLC_SINGLE_SEL);
    lstComponents->SetName("lstComponents");
    // Given in the order of Column. The plain "u" stands only until ShowResults writes the unit
    // into it.
    for (const wchar_t* heading : {L"Składnik", L"Źródło", L"u", L"ν", L"Udział [%]"})
        lstComponents->AppendColumn(heading);
    LabelField(lstComponents, listLabel);
    stNoBudget = label("");
    stNoBudget->SetName("stNoBudget");

    stCombined = label("");
    stEffectiveDegrees = label("");
    stCoverage = label("");
    stExpanded = label("");
    stProgramExpanded = label("");
    auto* results = new wxFlexGridSizer(3, wxSize(8, 4));
    const auto result = [&](const wxString& text, const char* name, wxStaticText* value,
                            wxStaticText* unitLabel) {
        value->SetName(name);
        AddResult(results, label(text), value, unitLabel);
    };
    // The degrees of freedom and the coverage factor have no unit, so their rows pass no unit
    // label.
    result("u(E):", "stCombined", stCombined, stUnits[0]);
    result(L"ν_eff:", "stEffectiveDegrees", stEffectiveDegrees, nullptr);
    result("k:", "stCoverage", stCoverage, nullptr);
    result("U(E):", "stExpanded", stExpanded, stUnits[1]);
    result("U (wynik programu):", "stProgramExpanded", stProgramExpanded, stUnits[2]);
    // This text stands only until the constructor's Follow reaches ShowResults, which puts the
    // budget's own advice, or nothing, in its place.
    stAdvice = label(BudgetText::TooFewDegrees());
    stAdvice->SetName("stAdvice");
    stAdvice->SetForegroundColour(kDarkOrange);

    pnComponents = new ComponentsPanel(this, m_model);

    // Outside a modal loop wxDialog answers wxID_CANCEL by hiding the window, so Open can show the
    // same dialog again.
    btClose = new wxButton(this, wxID_CANCEL, kCloseButton);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(btClose);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(point, 0, wxEXPAND | wxBOTTOM, 12);
    content->Add(listLabel, 0, wxBOTTOM, 4);
    content->Add(lstComponents, 1, wxEXPAND | wxBOTTOM, 4);
    content->Add(stNoBudget, 0, wxEXPAND | wxBOTTOM, 8);
    content->Add(results, 0, wxEXPAND | wxBOTTOM, 4);
    content->Add(stAdvice, 0, wxEXPAND | wxBOTTOM, 8);
    content->Add(pnComponents, 1, wxEXPAND);

    LayOutDialog(this, content, buttons);

    chPoint->Bind(wxEVT_CHOICE, &BudgetDlg::chPointSelected, this);
    // Focus and selection are separate events in a list; both lead to the same handler, so the row
    // is described whichever of them comes.
    lstComponents->Bind(wxEVT_LIST_ITEM_FOCUSED, &BudgetDlg::lstComponentsItemFocused, this);
    lstComponents->Bind(wxEVT_LIST_ITEM_SELECTED, &BudgetDlg::lstComponentsItemFocused, this);
}

// The list, destroyed after this window has ceased to be one, tells of its rows losing the focus:
// nobody may hear it then.
BudgetDlg::~BudgetDlg()
{
    lstComponents->Unbind(wxEVT_LIST_ITEM_FOCUSED, &BudgetDlg::lstComponentsItemFocused, this);
    lstComponents->Unbind(wxEVT_LIST_ITEM_SELECTED, &BudgetDlg::lstComponentsItemFocused, this);
}

void BudgetDlg::Follow(const CalibrationChange& change)
{
    using Part = CalibrationChange::Part;
    // The panel is told of every change, also of those for which the dialog itself returns early.
    pnComponents->Follow(change);
    if (change.part == Part::Identification)
        return;
    // Other changes leave the entries and the selection alone, but still redraw the budget, since
    // new data can alter the current point's figures.
    if (change.part == Part::Points || change.part == Part::Everything)
        ShowPoints(change);
    ShowBudget();
}

void BudgetDlg::Open()
{
    // Show has no effect on a dialog already visible; Raise then brings it to the front.
    Show();
    Raise();
}

// The entries are written anew; the point chosen stays chosen while it is stored, its entry
// moving up when one before it is removed, and the current point is chosen in its place once it
// is gone or another calibration is put in place.
void BudgetDlg::ShowPoints(const CalibrationChange& change)
{
    // Before the first filling nothing is selected and GetSelection gives -1, which is taken as
    // the current point.
    int chosen = std::max(chPoint->GetSelection(), 0);
    if (change.part == CalibrationChange::Part::Everything ||
        change.kind == CalibrationChange::Kind::Replaced)
        chosen = 0;
    else if (change.kind == CalibrationChange::Kind::Removed && chosen > 0)
    {
        // change.index counts stored points from 0, the entries count them from 1. With entry 3
        // chosen, removing index 0 gives removed = 1 and moves the choice to 2; removing index 2
        // gives removed = 3 and falls back to 0.
        const int removed = int(change.index) + 1;
        if (chosen == removed)
            chosen = 0;
        else if (chosen > removed)
            --chosen;
    }
    const std::vector<StoredPoint>& points = m_model.Entered().points;
    wxArrayString entries;
    entries.Add(kCurrentPoint);
    for (std::size_t i = 0; i < points.size(); ++i)
        entries.Add(PointEntry(points[i], i));
    // Set drops the old selection, which is why it was read beforehand. SetSelection sends no
    // event, so the redraw is left to Follow.
    chPoint->Set(entries);
    chPoint->SetSelection(chosen < int(entries.size()) ? chosen : 0);
}

void BudgetDlg::ShowBudget()
{
    const Calibration& entered = m_model.Entered();
    const int chosen = chPoint->GetSelection();
    if (chosen <= 0)
    {
        // The current point's budget is worked out anew on each call, as its data may still
        // change; it is empty while there is nothing to work with.
        const std::optional<PointBudget> budget = BudgetOf(entered, CurrentBasis(entered));
        stNoBudget->SetLabel(budget ? wxString()
                                    : wxString(L"Aktualny punkt nie ma jeszcze danych."));
        ShowRows(budget ? &*budget : nullptr);
        ShowResults(budget ? &*budget : nullptr, m_model.Engine().verExtUncertainity, entered.unit);
    }
    else
    {
        const StoredPoint& point = entered.points[std::size_t(chosen - 1)];
        // A stored point shows the budget saved with it, and its own unit, rather than one worked
        // out from today's settings.
        const PointBudget* budget = point.budget ? &*point.budget : nullptr;
        stNoBudget->SetLabel(budget ? wxString()
                                    : wxString(L"Punkt zapisany bez danych do budżetu."));
        ShowRows(budget);
        ShowResults(budget, point.results.uncertainty, point.results.unit);
    }
    // Hidden when empty so that it takes no room; the dialog is widened last, once all the texts
    // are in place.
    stNoBudget->Show(!stNoBudget->GetLabel().empty());
    WidenToFit(this);
}

void BudgetDlg::ShowRows(const PointBudget* budget)
{
    lstComponents->DeleteAllItems();
    // Without a budget the list is left empty, but its columns are still measured by their
    // headings.
    const std::size_t count = budget ? budget->rows.size() : 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const BudgetRow& row = budget->rows[i];
        const long item = lstComponents->InsertItem(long(i), Cell(row, kName));
        for (int column = kSource; column < kColumns; ++column)
            lstComponents->SetItem(item, column, Cell(row, column));
    }
    // Each column as wide as its widest text, so that no name or source is cut.
    int width = 0;
    for (int column = 0; column < kColumns; ++column)
    {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        lstComponents->GetColumn(column, heading);
        // The heading sets the least width, and each cell of the column can only raise it.
        int columnWidth = lstComponents->GetTextExtent(heading.GetText()).x;
        for (long item = 0; item < lstComponents->GetItemCount(); ++item)
            columnWidth =
                std::max(columnWidth,
                         lstComponents->GetTextExtent(lstComponents->GetItemText(item, column)).x);
        columnWidth += 16;
        lstComponents->SetColumnWidth(column, columnWidth);
        width += columnWidth;
    }
    // Room for the columns, the list's border and a vertical scroll bar, and for every row under
    // the headings: a component the lab added must not hide below the list's end.
    wxRect row;
    const long rows = lstComponents->GetItemCount();
    // An empty list has no row to measure, so the height is estimated from the font.
    const int rowHeight =
        rows > 0 && lstComponents->GetItemRect(0, row) ? row.height : GetCharHeight() + 8;
    // One row more than listed leaves room for the headings. Eight rows 20 pixels high need 20 * 9
    // + 12 = 192; five need 132 and get the least height, 180.
    lstComponents->SetMinSize(wxSize(width + 32, std::max(180, rowHeight * int(rows + 1) + 12)));
}

void BudgetDlg::ShowResults(const PointBudget* budget, double programExpanded, const wxString& unit)
{
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    // The unit belongs to the point shown, so the heading is rewritten whenever the point may have
    // changed.
    heading.SetText("u [" + unit + "]");
    lstComponents->SetColumn(kUncertainty, heading);
    for (wxStaticText* shown : stUnits)
        shown->SetLabel(unit);

    stCombined->SetLabel(budget ? Figure(budget->combined) : wxString());
    stEffectiveDegrees->SetLabel(budget ? Degrees(budget->effectiveDegrees, OneDecimal)
                                        : wxString());
    // A budget can have a combined uncertainty and still no coverage factor or expanded one; each
    // is shown only when present.
    stCoverage->SetLabel(budget && budget->coverage ? Figure(*budget->coverage) : wxString());
    stExpanded->SetLabel(budget && budget->expanded ? Figure(*budget->expanded) : wxString());
    // This comes from the program's result, not from the budget, so it is shown even when there is
    // no budget; Figure leaves it empty for a value that is not finite.
    stProgramExpanded->SetLabel(Figure(programExpanded));
    stAdvice->SetLabel(budget ? budget->advice : wxString());
    stAdvice->Show(budget && !budget->advice.empty());
}

void BudgetDlg::chPointSelected(wxCommandEvent&)
{
    ShowBudget();
}

void BudgetDlg::lstComponentsItemFocused(wxListEvent& event)
{
    DescribeFocusedRow(lstComponents, event.GetIndex());
}
