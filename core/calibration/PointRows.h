#ifndef GRAVIK_CORE_POINTROWS_H
#define GRAVIK_CORE_POINTROWS_H

#include <wx/string.h>

#include <optional>
#include <vector>

class CCalculation;

// One row of the calibration points table, as the list shows it: each cell is a number
// in "%f" format, a blank and the unit.
struct PointRow
{
    wxString load, error, uncertainty;
};

bool operator==(const PointRow& a, const PointRow& b);

using PointRows = std::vector<PointRow>;

// A cell of the table: `value` in "%f" format, a blank and `unit`.
[[nodiscard]] wxString PointCell(double value, const wxString& unit);

// A point's results at full precision: its load, the scale's error there and the expanded
// uncertainty of that error, all in `unit`.
struct PointResults
{
    double load, error, uncertainty;
    wxString unit;
};

bool operator==(const PointResults& a, const PointResults& b);

// The results of the point the engine holds, in `unit`.
[[nodiscard]] PointResults PointResultsOf(const CCalculation& calculation, const wxString& unit);

// The row the table shows for `results`.
[[nodiscard]] PointRow RowOf(const PointResults& results);

// The row of the point the engine holds, in `unit`.
[[nodiscard]] PointRow PointRowOf(const CCalculation& calculation, const wxString& unit);

// The number a cell shows, and its unit.
struct CellNumber
{
    double value;
    wxString unit;
};

// The number of a cell exactly as the table writes one: the number in "%f" format, a blank and
// one of the units, read in the "C" convention. Nothing for any other text (another form of the
// same number included), and for a number beyond a double's range.
[[nodiscard]] std::optional<CellNumber> CellNumberOf(const wxString& cell);

// The results a row shows, as CellNumberOf reads its cells: nothing for a row whose cells it
// refuses or that are not all in one unit.
[[nodiscard]] std::optional<PointResults> ResultsOfRow(const PointRow& row);

// A cell as the clipboard text holds it: each tab and line break made a blank, since in a
// spreadsheet they would split the cell or its row in two.
[[nodiscard]] wxString ClipboardCell(wxString cell);

// The table as clipboard text: the three cells of a row (each as ClipboardCell makes it) joined
// by tabs, every row ended by a lone carriage return, so that spreadsheets split it into cells
// and rows.
wxString ClipboardText(const PointRows& rows);

#endif
