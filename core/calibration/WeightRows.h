#ifndef GRAVIK_CORE_WEIGHTROWS_H
#define GRAVIK_CORE_WEIGHTROWS_H

#include <wx/string.h>

#include <array>
#include <vector>

struct SWeight;
struct WeightFields;

// The row of the mass standards table that shows the engine's record of a standard: nominal
// mass, error, expanded uncertainty, coverage factor and the standard uncertainty U / k, each a
// number in "%f" format.
[[nodiscard]] std::array<wxString, 5> WeightRow(const SWeight& standard);

// Which of the lab's weights are on the pan, in the order of the table's rows: "Oznaczenia:
// F1-100g, F1-50g, –", a standard typed by hand showing as "–". Empty when none came from the
// library, so that a pan of typed standards shows no line at all.
[[nodiscard]] wxString MarkingsLine(const std::vector<WeightFields>& standards);

#endif // GRAVIK_CORE_WEIGHTROWS_H
