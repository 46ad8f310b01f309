#include "core/calibration/PointRows.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/text/Units.h"

bool operator==(const PointRow& a, const PointRow& b)
{
    return a.load == b.load && a.error == b.error && a.uncertainty == b.uncertainty;
}

wxString PointCell(double value, const wxString& unit)
{
    return FormatFixed(value) + " " + unit;
}

PointRow PointRowOf(const CCalculation& calculation, const wxString& unit)
{
    return {PointCell(calculation.verCurrentLoad, unit),
            PointCell(calculation.verResultError, unit),
            PointCell(calculation.verExtUncertainity, unit)};
}

std::optional<CellNumber> CellNumberOf(const wxString& cell)
{
    const size_t blank = cell.find(' ');
    if (blank == wxString::npos)
        return std::nullopt;
    const wxString number = cell.substr(0, blank);
    const wxString unit = cell.substr(blank + 1);
    const ParsedNumber read = ReadNumber(number);
    if (!read.ok || FormatFixed(read.value) != number || !UnitIndex(unit))
        return std::nullopt;
    return CellNumber{read.value, unit};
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
