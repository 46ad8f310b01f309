#include "core/library/LibraryStandard.h"

#include "calc/Numbers.h"
#include "calc/TextChars.h"
#include "core/calibration/WeightCheck.h"
#include "core/text/DecimalMass.h"
#include "core/text/Units.h"

#include <algorithm>
#include <iterator>

namespace
{

// The date a "YYYY-MM-DD" text names, when it is that exactly and the day exists.
std::optional<wxDateTime> ReadDate(const wxString& text)
{
    if (text.length() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(text[i]))
            return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(wxDateTime::Month(month - 1), year))
        return std::nullopt;
    return wxDateTime(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month - 1), year);
}

// A number only when both readings take it: the dialog's, which the calibration will use, and the
// exact one, which moves the value into another unit.
ParsedNumber ReadBoth(const wxString& text)
{
    ParsedNumber number = ReadNumber(text);
    number.ok = number.ok && ReadDecimal(text).has_value();
    return number;
}

} // namespace

bool operator==(const LibraryStandard& a, const LibraryStandard& b)
{
    return a.marking == b.marking && a.set == b.set && a.nominalMass == b.nominalMass &&
           a.unit == b.unit && a.massClass == b.massClass && a.error == b.error &&
           a.uncertainty == b.uncertainty && a.coefficient == b.coefficient &&
           a.certificate == b.certificate && a.validUntil == b.validUntil;
}

bool operator!=(const LibraryStandard& a, const LibraryStandard& b)
{
    return !(a == b);
}

std::optional<wxString> CheckLibraryStandard(const LibraryStandard& standard)
{
    if (standard.marking.Strip(wxString::both).empty())
        return wxString(L"Oznaczenie wzorca nie może być puste.");
    if (!UnitIndex(standard.unit))
        return wxString(L"Jednostka masy wzorca powinna być jedną z: mg, g, kg, t.");
    const WeightFields values{standard.nominalMass, standard.error, standard.uncertainty,
                              standard.coefficient};
    if (const std::optional<Refusal> refusal = CheckStandard(values, ReadBoth).refusal)
        return refusal->message;
    if (!standard.massClass.empty() && std::find(std::begin(kMassClasses), std::end(kMassClasses),
                                                 standard.massClass) == std::end(kMassClasses))
        return wxString(L"Klasa wzorca powinna być jedną z: E1, E2, F1, F2, M1, M2, M3.");
    if (!standard.validUntil.empty() && !ReadDate(standard.validUntil))
        return wxString(L"Data ważności świadectwa powinna być istniejącym dniem zapisanym jako "
                        L"RRRR-MM-DD.");
    return std::nullopt;
}

bool IsExpired(const LibraryStandard& standard, const wxDateTime& today)
{
    const std::optional<wxDateTime> validUntil = ReadDate(standard.validUntil);
    return validUntil && validUntil->IsEarlierThan(today.GetDateOnly());
}

std::optional<WeightFields> FieldsIn(const LibraryStandard& standard, const wxString& unit)
{
    const std::optional<wxString> nominalMass =
        ConvertMass(standard.nominalMass, standard.unit, unit);
    const std::optional<wxString> error = ConvertMass(standard.error, standard.unit, unit);
    const std::optional<wxString> uncertainty =
        ConvertMass(standard.uncertainty, standard.unit, unit);
    if (!nominalMass || !error || !uncertainty)
        return std::nullopt;
    return WeightFields{*nominalMass, *error, *uncertainty,
                        standard.coefficient.Strip(wxString::both)};
}
