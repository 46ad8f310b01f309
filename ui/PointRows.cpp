#include "ui/PointRows.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"

namespace
{

wxString Cell(double value, const wxString& unit)
{
    return FormatFixed(value) + " " + unit;
}

// The cell with each tab and line break made a blank: in a spreadsheet they would split the
// cell or its row in two.
wxString OneCell(wxString cell)
{
    for (const wchar_t* separator : {L"\t", L"\r", L"\n"})
        cell.Replace(separator, L" ");
    return cell;
}

} // namespace

PointRow PointRowOf(const CCalculation& calculation, const wxString& unit)
{
    return {Cell(calculation.verCurrentLoad, unit), Cell(calculation.verResultError, unit),
            Cell(calculation.verExtUncertainity, unit)};
}

wxString ClipboardText(const PointRows& rows)
{
    wxString text;
    for (const PointRow& row : rows)
    {
        text << OneCell(row.load) << '\t' << OneCell(row.error) << '\t' << OneCell(row.uncertainty)
             << '\r';
    }
    return text;
}
