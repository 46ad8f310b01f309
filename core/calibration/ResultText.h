#ifndef GRAVIK_CORE_RESULTTEXT_H
#define GRAVIK_CORE_RESULTTEXT_H

#include <wx/string.h>

#include <optional>

// A result as shown: "%f", or empty rather than "nan" or "inf" when its inputs allow no number.
[[nodiscard]] wxString ResultText(double value);

// A result that may not exist yet (a test with too few readings): empty while there is none.
[[nodiscard]] wxString ResultText(const std::optional<double>& value);

// The sum of the standards' nominal masses as the standards page shows it beside the load of
// the point: the sum, followed by " (za dużo)" or " (za mało)" while it differs from the load.
// `matches` (green, not red) only when both are the same finite number.
struct NominalSumMark
{
    wxString text;
    bool matches = false;
};

[[nodiscard]] NominalSumMark MarkNominalSum(double nominalSum, double currentLoad);

#endif // GRAVIK_CORE_RESULTTEXT_H
