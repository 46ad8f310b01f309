#ifndef GRAVIK_CORE_WEIGHTROWS_H
#define GRAVIK_CORE_WEIGHTROWS_H

#include <wx/string.h>

#include <array>

struct SWeight;

// The row of the mass standards table that shows the engine's record of a standard: nominal
// mass, error, expanded uncertainty, coverage factor and the standard uncertainty U / k, each a
// number in "%f" format.
[[nodiscard]] std::array<wxString, 5> WeightRow(const SWeight& standard);

#endif // GRAVIK_CORE_WEIGHTROWS_H
