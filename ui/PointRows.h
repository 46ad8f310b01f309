#ifndef GRAVIK_UI_POINTROWS_H
#define GRAVIK_UI_POINTROWS_H

#include <wx/string.h>

#include <vector>

class CCalculation;

// One row of the calibration points table, as the list shows it: each cell is a number
// in "%f" format, a blank and the unit.
struct PointRow
{
    wxString load, error, uncertainty;
};

using PointRows = std::vector<PointRow>;

// The row of the point the engine holds: its load, the scale's error there and the expanded
// uncertainty of that error, each in `unit`.
[[nodiscard]] PointRow PointRowOf(const CCalculation& calculation, const wxString& unit);

// The table as clipboard text: the three cells of a row joined by tabs, every row ended by
// a lone carriage return, so that spreadsheets split it into cells and rows. A tab or line
// break inside a cell becomes a blank, so that a cell never splits into two.
wxString ClipboardText(const PointRows& rows);

#endif
