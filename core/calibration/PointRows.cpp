/*
 * Turns the engine's point into table text and back. Going out, PointResultsOf takes the doubles
 * and RowOf formats each one through PointCell; coming back, ResultsOfRow passes each cell to
 * CellNumberOf and joins the numbers only when their units agree. Cells hold rounded numbers, so
 * results read from a row can differ slightly from those that made it.
 */
#include "core/calibration/PointRows.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/text/Units.h"

bool operator==(const PointRow& a, const PointRow& b)
{
    // Compares the cells as text, so two points that differ only beyond the shown digits count as
    // equal.
    return a.load == b.load && a.error == b.error && a.uncertainty == b.uncertainty;
}

wxString PointCell(double value, const wxString& unit)
{
    return FormatFixed(value) + " " + unit;
}

bool operator==(const PointResults& a, const PointResults& b)
{
    return a.load == b.load && a.error == b.error && a.uncertainty == b.uncertainty &&
           a.unit == b.unit;
}

PointResults PointResultsOf(const CCalculation& calculation, const wxString& unit)
{
    return {calculation.verCurrentLoad, calculation.verResultError, calculation.verExtUncertainity,
            unit};
}

PointRow RowOf(const PointResults& results)
{
    return {PointCell(results.load, results.unit), PointCell(results.error, results.unit),
            PointCell(results.uncertainty, results.unit)};
}

PointRow PointRowOf(const CCalculation& calculation, const wxString& unit)
{
    return RowOf(PointResultsOf(calculation, unit));
}

std::optional<CellNumber> CellNumberOf(const wxString& cell)
{
    const size_t blank = cell.find(' ');
    if (blank == wxString::npos)
        return std::nullopt;
    const wxString number = cell.substr(0, blank);
    const wxString unit = cell.substr(blank + 1);
    const ParsedNumber read = ReadNumber(number);
    // Formatting the value again admits only the table's own form: "1.5 g" gives "1.500000", which
    // is not "1.5", so the cell is refused.
    if (!read.ok || FormatFixed(read.value) != number || !UnitIndex(unit))
        return std::nullopt;
    return CellNumber{read.value, unit};
}

std::optional<PointResults> ResultsOfRow(const PointRow& row)
{
    const auto load = CellNumberOf(row.load);
    const auto error = CellNumberOf(row.error);
    const auto uncertainty = CellNumberOf(row.uncertainty);
    // The missing cells are ruled out first, since the unit comparisons dereference all three.
    if (!load || !error || !uncertainty || error->unit != load->unit ||
        uncertainty->unit != load->unit)
        return std::nullopt;
    return PointResults{load->value, error->value, uncertainty->value, load->unit};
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
