/*
 * Judges library standards, held as the texts typed or imported, and moves their masses between
 * units. CheckLibraryStandard stops at the first fault while LibraryStandardFaults gathers one for
 * each checked column; both rest on the same helpers and on ReadBoth, and a rule added to one must
 * be added to the other or they stop agreeing. ReadDate serves the checks and IsExpired alike, so
 * a date the checks accept is one that can expire.
 */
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

const wchar_t kNoMarking[] = L"Oznaczenie wzorca nie może być puste.";
const wchar_t kUnknownUnit[] = L"Jednostka masy wzorca powinna być jedną z: mg, g, kg, t.";
const wchar_t kUnknownClass[] = L"Klasa wzorca powinna być jedną z: E1, E2, F1, F2, M1, M2, M3.";

// Spaces alone count as no marking. Only a stripped copy is looked at; the marking itself stays as
// typed.
bool HasMarking(const LibraryStandard& standard)
{
    return !standard.marking.Strip(wxString::both).empty();
}

// The match is exact, so "f1" is unknown where "F1" is known.
bool HasKnownClass(const LibraryStandard& standard)
{
    return standard.massClass.empty() || std::find(std::begin(kMassClasses), std::end(kMassClasses),
                                                   standard.massClass) != std::end(kMassClasses);
}

// The date a "YYYY-MM-DD" text names, when it is that exactly and the day exists.
std::optional<wxDateTime> ReadDate(const wxString& text)
{
    // The length is tested first, so that the fixed positions read here and below exist:
    // "2025-3-07" has nine characters and ends here.
    if (text.length() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // The arithmetic below takes each character for a digit, so any other must be turned away
    // first.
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
    // The month is tested before it is used, as GetNumberOfDays needs a real one; wxDateTime
    // counts months from 0, hence the minus 1. For "2025-02-29" February has 28 days and 29 is
    // refused, while "2024-02-29" passes.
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
    // Only the verdict is narrowed: the rest of the result stays as ReadNumber gave it.
    number.ok = number.ok && ReadDecimal(text).has_value();
    return number;
}

bool HasReadableDate(const LibraryStandard& standard)
{
    return standard.validUntil.empty() || ReadDate(standard.validUntil).has_value();
}

// Why `text`, one of a standard's numbers, cannot be kept, or nothing when it can. A readable
// number is judged by CheckStandard among values that pass it, so that its refusal, if any, is
// about this number alone and in the words the dialog uses.
std::optional<wxString> NumberFault(const wxString& text, wxString WeightFields::*field,
                                    const wchar_t* name)
{
    // The one number a standard may lack.
    if (field == &WeightFields::drift && text.empty())
        return std::nullopt;
    // Comes before CheckStandard so that the sentence names the column: "abc" as the error gives
    // "Błąd nie jest liczbą."
    if (!ReadBoth(text).ok)
        return wxString(name) + L" nie jest liczbą.";
    // Nominal mass 1, error 0, uncertainty 0 and k 2, one of them then replaced, or the drift
    // filled in. These must go on passing CheckStandard, or its complaint about them would be laid
    // to `text`.
    WeightFields sound{"1", "0", "0", "2"};
    sound.*field = text;
    if (const std::optional<Refusal> refusal = CheckStandard(sound, ReadBoth).refusal)
        return refusal->message;
    return std::nullopt;
}

} // namespace

bool operator==(const LibraryStandard& a, const LibraryStandard& b)
{
    // Texts are compared, not numbers: "0,5" and "0.5" differ here, though SameValues takes them
    // as equal. A field added to the struct must be added here, or a change to it goes unnoticed.
    return a.marking == b.marking && a.set == b.set && a.nominalMass == b.nominalMass &&
           a.unit == b.unit && a.massClass == b.massClass && a.error == b.error &&
           a.uncertainty == b.uncertainty && a.coefficient == b.coefficient &&
           a.certificate == b.certificate && a.validUntil == b.validUntil && a.drift == b.drift;
}

bool operator!=(const LibraryStandard& a, const LibraryStandard& b)
{
    return !(a == b);
}

std::optional<wxString> CheckLibraryStandard(const LibraryStandard& standard)
{
    if (!HasMarking(standard))
        return wxString(kNoMarking);
    if (!UnitIndex(standard.unit))
        return wxString(kUnknownUnit);
    // The order is that of the first members of WeightFields; all are texts, so two swapped would
    // still compile. The drift is set by name after them.
    WeightFields values{standard.nominalMass, standard.error, standard.uncertainty,
                        standard.coefficient};
    values.drift = standard.drift;
    if (const std::optional<Refusal> refusal = CheckStandard(values, ReadBoth).refusal)
        return refusal->message;
    if (!HasKnownClass(standard))
        return wxString(kUnknownClass);
    if (!HasReadableDate(standard))
        return wxString(L"Data ważności świadectwa powinna być istniejącym dniem zapisanym jako "
                        L"RRRR-MM-DD.");
    return std::nullopt;
}

std::vector<wxString> LibraryStandardFaults(const LibraryStandard& standard)
{
    // The whole array is worked out before any entry is looked at, so one fault does not hide
    // another: an empty marking and a coefficient "x" give two sentences.
    const std::optional<wxString> checks[] = {
        HasMarking(standard) ? std::nullopt : std::optional<wxString>(kNoMarking),
        NumberFault(standard.nominalMass, &WeightFields::nominalMass, kNominalMassName),
        UnitIndex(standard.unit) ? std::nullopt : std::optional<wxString>(kUnknownUnit),
        HasKnownClass(standard) ? std::nullopt : std::optional<wxString>(kUnknownClass),
        NumberFault(standard.error, &WeightFields::error, kErrorName),
        NumberFault(standard.uncertainty, &WeightFields::uncertainty, kUncertaintyName),
        NumberFault(standard.coefficient, &WeightFields::coefficient, kCoefficientName),
        HasReadableDate(standard)
            ? std::nullopt
            : std::optional<wxString>(L"Data ważności nie jest poprawną datą."),
        NumberFault(standard.drift, &WeightFields::drift, kDriftName),
    };
    std::vector<wxString> faults;
    for (const std::optional<wxString>& fault : checks)
        if (fault)
            faults.push_back(*fault);
    return faults;
}

bool IsExpired(const LibraryStandard& standard, const wxDateTime& today)
{
    const std::optional<wxDateTime> validUntil = ReadDate(standard.validUntil);
    // Both sides are at midnight, since GetDateOnly drops the time of `today`. With "2025-03-07",
    // 15:00 on the 7th is compared as the 7th and the certificate still holds; from the 8th it has
    // passed.
    return validUntil && validUntil->IsEarlierThan(today.GetDateOnly());
}

std::optional<WeightFields> FieldsIn(const LibraryStandard& standard, const wxString& unit)
{
    const std::optional<wxString> nominalMass =
        ConvertMass(standard.nominalMass, standard.unit, unit);
    const std::optional<wxString> error = ConvertMass(standard.error, standard.unit, unit);
    const std::optional<wxString> uncertainty =
        ConvertMass(standard.uncertainty, standard.unit, unit);
    // One mass that cannot be moved voids them all, so masses in different units never end up side
    // by side.
    if (!nominalMass || !error || !uncertainty)
        return std::nullopt;
    // The coefficient has no unit, so it only loses the spaces around it. The marking and drift
    // are not carried over here; Picked adds them.
    return WeightFields{*nominalMass, *error, *uncertainty,
                        standard.coefficient.Strip(wxString::both)};
}
