/*
 * Looks a unit up by exact, case-sensitive match, so "KG" or " g" gives nothing.
 */
#include "core/text/Units.h"

#include <algorithm>
#include <iterator>

std::optional<int> UnitIndex(const wxString& unit)
{
    const auto found = std::find(std::begin(kUnits), std::end(kUnits), unit);
    if (found == std::end(kUnits))
        return std::nullopt;
    return int(found - std::begin(kUnits));
}
