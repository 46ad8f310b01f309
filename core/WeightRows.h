#ifndef GRAVIK_CORE_WEIGHTROWS_H
#define GRAVIK_CORE_WEIGHTROWS_H

#include "core/WeightCheck.h"

#include <wx/string.h>

#include <array>

class CWeight;

// A row of the mass standards table: nominal mass, error, expanded uncertainty, coverage factor
// and the standard uncertainty U / k, each a number in "%f" format.
using WeightRowCells = std::array<wxString, 5>;

// The row that shows `standard`.
[[nodiscard]] WeightRowCells WeightRow(const StandardValues& standard);

// The standard a row shows, read back from its first four cells: an edit starts from the six
// decimals on screen, not from what was typed.
[[nodiscard]] StandardValues StandardOfRow(const WeightRowCells& cells);

// The record through which the main window and the dialog hand a standard over: filled from
// `standard`, and read back.
void SetStandard(CWeight& weight, const StandardValues& standard);
[[nodiscard]] StandardValues StandardOf(const CWeight& weight);

#endif // GRAVIK_CORE_WEIGHTROWS_H
