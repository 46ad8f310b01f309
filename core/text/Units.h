#ifndef GRAVIK_CORE_UNITS_H
#define GRAVIK_CORE_UNITS_H

#include <wx/string.h>

#include <optional>

// The units a mass may be given in, in the order the choice of unit lists them. Every entered
// and computed value is in the one chosen; nothing is ever converted.
inline const wxString kUnits[] = {"mg", "g", "kg", "t"};

// The unit a calibration starts in: grams.
constexpr int kFirstUnit = 1;

// The position of `unit` in kUnits, or nothing for any other text.
[[nodiscard]] std::optional<int> UnitIndex(const wxString& unit);

// How many places a mass's decimal point moves when the mass is given in the unit at `to` in
// place of the one at `from` (positions in kUnits): each unit is a thousand of the one before it.
[[nodiscard]] constexpr long PlacesBetween(int from, int to)
{
    return 3L * (from - to);
}

#endif // GRAVIK_CORE_UNITS_H
