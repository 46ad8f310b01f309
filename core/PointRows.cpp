#include "core/PointRows.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"

namespace
{

wxString Cell(double value, const wxString& unit)
{
    return FormatFixed(value) + " " + unit;
}

} // namespace

PointRow PointRowOf(const CCalculation& calculation, const wxString& unit)
{
    return {Cell(calculation.verCurrentLoad, unit), Cell(calculation.verResultError, unit),
            Cell(calculation.verExtUncertainity, unit)};
}

wxString ClipboardCell(wxString cell)
{
    for (const wchar_t* separator : {L"\t", L"\r", L"\n"})
        cell.Replace(separator, L" ");
    return cell;
}

wxString ClipboardText(const PointRows& rows)
{
    wxString text;
    for (const PointRow& row : rows)
    {
        text << ClipboardCell(row.load) << '\t' << ClipboardCell(row.error) << '\t'
             << ClipboardCell(row.uncertainty) << '\r';
    }
    return text;
}
