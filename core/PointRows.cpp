/*
 * Writes a computed point as text cells of number, blank and unit, recognises such cells again,
 * and joins rows into tab-separated text for the clipboard.
 */
#include "core/PointRows.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/Units.h"

#include <algorithm>
#include <iterator>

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

bool IsPointCell(const wxString& cell)
{
    const size_t blank = cell.rfind(' ');
    if (blank == wxString::npos)
        return false;
    const wxString number = cell.substr(0, blank);
    const wxString unit = cell.substr(blank + 1);
    const ParsedNumber read = ReadNumber(number);
    // Formatting the parsed number must give back the same text, so a number spelled in any way
    // but FormatFixed's is refused, even if it is readable.
    return read.ok && FormatFixed(read.value) == number &&
           std::find(std::begin(kUnits), std::end(kUnits), unit) != std::end(kUnits);
}

wxString ClipboardCell(wxString cell)
{
    // A tab or line end left inside a cell would split it into further cells or rows when pasted.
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
