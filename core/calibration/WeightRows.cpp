/*
 * Formats the standards for display: one engine record as table cells, and the markings of the
 * whole pan as one line.
 */
#include "core/calibration/WeightRows.h"

#include "calc/Numbers.h"
#include "calc/Weight.h"
#include "core/calibration/Calibration.h"

#include <algorithm>

std::array<wxString, 5> WeightRow(const SWeight& standard)
{
    // The expanded uncertainty comes before the coefficient here, while CheckWeight fills SWeight
    // with the coefficient first.
    return {FormatFixed(standard.nominalMass), FormatFixed(standard.error),
            FormatFixed(standard.extUncertainity), FormatFixed(standard.extCoefficient),
            FormatFixed(standard.stdUncertainity)};
}

wxString MarkingsLine(const std::vector<WeightFields>& standards)
{
    const bool anyMarked = std::any_of(standards.begin(), standards.end(),
                                       [](const WeightFields& s) { return !s.marking.empty(); });
    if (!anyMarked)
        return wxString();
    wxString line = "Oznaczenia: ";
    for (std::size_t i = 0; i < standards.size(); ++i)
    {
        if (i > 0)
            line += ", ";
        // The dash keeps the place of an unmarked standard, so the n-th entry still belongs to the
        // n-th row.
        line += standards[i].marking.empty() ? wxString(L"\u2013") : standards[i].marking;
    }
    return line;
}
