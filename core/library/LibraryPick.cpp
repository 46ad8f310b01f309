/*
 * Ties the weights on the pan to library standards by working the match out afresh, with no stored
 * link between them. A library standard's masses are moved into the calibration's unit by
 * FieldsIn, both when it is picked and when LibrarySource later looks for it, so the two sides can
 * be compared as numbers. ExpiredOnPan builds on LibrarySource, and the positions both return
 * index library.Standards().
 */
#include "core/library/LibraryPick.h"

#include "core/text/DecimalMass.h"

#include <algorithm>

namespace
{

bool SameValue(const wxString& a, const wxString& b)
{
    const std::optional<Decimal> first = ReadDecimal(a);
    const std::optional<Decimal> second = ReadDecimal(b);
    if (!first || !second)
        return a == b;
    return CompareDecimal(*first, *second) == 0;
}

} // namespace

bool SameValues(const WeightFields& a, const WeightFields& b)
{
    return SameValue(a.nominalMass, b.nominalMass) && SameValue(a.error, b.error) &&
           SameValue(a.uncertainty, b.uncertainty) && SameValue(a.coefficient, b.coefficient);
}

std::optional<WeightFields> Picked(const LibraryStandard& standard, const wxString& unit)
{
    std::optional<WeightFields> fields = FieldsIn(standard, unit);
    if (!fields)
        return fields;
    fields->marking = standard.marking;
    // An empty drift skips the conversion and is no failure: the fields go out without one.
    if (standard.drift.empty())
        return fields;
    const std::optional<wxString> drift = ConvertMass(standard.drift, standard.unit, unit);
    if (!drift)
        return std::nullopt;
    fields->drift = *drift;
    return fields;
}

std::optional<std::size_t> LibrarySource(const StandardsLibrary& library,
                                         const WeightFields& standard, const wxString& unit)
{
    // Without this a standard typed with no marking could match a library standard whose marking
    // is empty too.
    if (standard.marking.empty())
        return std::nullopt;
    const std::vector<LibraryStandard>& standards = library.Standards();
    for (std::size_t i = 0; i < standards.size(); ++i)
    {
        if (standards[i].marking != standard.marking)
            continue;
        // One with the right marking but other values is passed over and the search goes on. The
        // drift is not compared, so a drift changed in the library does not break the tie.
        const std::optional<WeightFields> fields = FieldsIn(standards[i], unit);
        if (fields && SameValues(*fields, standard))
            return i;
    }
    return std::nullopt;
}

wxString ExpiredQuestion(const LibraryStandard& standard)
{
    return L"Świadectwo wzorca " + standard.marking + L" straciło ważność " + standard.validUntil +
           L". Czy mimo to użyć wzorca?";
}

std::vector<std::size_t> ExpiredOnPan(const StandardsLibrary& library,
                                      const std::vector<WeightFields>& pan, const wxString& unit,
                                      const wxDateTime& today)
{
    std::vector<std::size_t> expired;
    for (const WeightFields& standard : pan)
    {
        const std::optional<std::size_t> source = LibrarySource(library, standard, unit);
        if (source && IsExpired(library.Standards()[*source], today) &&
            std::find(expired.begin(), expired.end(), *source) == expired.end())
            expired.push_back(*source);
    }
    return expired;
}
