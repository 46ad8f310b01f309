/*
 * Narrows the library to the standards that fit a half-typed mass, by moving each nominal mass
 * into the wanted unit, testing it as text and as a number, and sorting what is left.
 */
#include "core/library/PickList.h"

#include "core/text/DecimalMass.h"

#include <algorithm>

std::vector<std::size_t> PickList(const StandardsLibrary& library, const wxString& typed,
                                  const wxString& unit)
{
    wxString start = typed;
    start.Trim(true).Trim(false);
    start.Replace(",", ".");
    // Text that is no number, such as "5k", leaves only the comparison by prefix below.
    const std::optional<Decimal> number = ReadDecimal(start);

    struct Offer
    {
        std::size_t index;
        // Kept from the filtering so that the sort needs no second conversion.
        Decimal mass;
    };
    std::vector<Offer> offers;
    const std::vector<LibraryStandard>& standards = library.Standards();
    for (std::size_t i = 0; i < standards.size(); ++i)
    {
        const std::optional<Decimal> mass =
            MassIn(standards[i].nominalMass, standards[i].unit, unit);
        if (!mass)
            continue;
        if (start.empty() || DecimalText(*mass).StartsWith(start) ||
            (number && CompareDecimal(*number, *mass) == 0))
            offers.push_back({i, *mass});
    }
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) {
        return CompareDecimal(a.mass, b.mass) < 0;
    });
    std::vector<std::size_t> positions;
    positions.reserve(offers.size());
    for (const Offer& offer : offers)
        positions.push_back(offer.index);
    return positions;
}
