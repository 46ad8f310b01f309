#ifndef GRAVIK_CORE_UNITS_H
#define GRAVIK_CORE_UNITS_H

#include <wx/string.h>

// The units a mass may be given in, in the order the choice of unit lists them. Every entered
// and computed value is in the one chosen; nothing is ever converted.
inline const wxString kUnits[] = {"mg", "g", "kg", "t"};

// The unit a calibration starts in: grams.
constexpr int kFirstUnit = 1;

#endif // GRAVIK_CORE_UNITS_H
