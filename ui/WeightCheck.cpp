/*
 * Turns the four typed texts into numbers, or into the first refusal that applies. The nominal
 * mass is tested first, above zero and then within the scale's limits; error, uncertainty and
 * coefficient follow in that order. No message is shown and no value stored here: the caller gets
 * either from the result.
 */
#include "ui/WeightCheck.h"

#include "calc/Numbers.h"

#include <wx/defs.h>

namespace
{

WeightCheck Refuse(const wxString& message, const wxString& caption, long flags)
{
    return {false, message, caption, flags, 0.0, 0.0, 0.0, 0.0};
}

} // namespace

WeightCheck CheckWeight(const WeightFields& fields, double minLoad, double maxLoad)
{
    const wxString editing = L"Edycja wzorca";
    const wxString noValue = L"Brak wartości";
    const wxString belowMin =
        L"Masa nominalna wzorca nie może być mniejsza od minimalnego obciążenia wagi.";
    const wxString aboveMax =
        L"Masa nominalna wzorca nie może być większa od maksymalnego obciążenia wagi.";

    // The nominal mass alone is read leniently: "5 g" is a standard of 5.
    const double nominalMass = ReadNumber(fields.nominalMass).value;
    // Negated so that a "nan" typed in is refused as well.
    if (!(nominalMass > 0.0))
        return Refuse(L"Masa nominalna powinna być większa od zera.", editing, wxICON_INFORMATION);
    // Both limits are inclusive: with limits of 0.1 and 200, a mass of 200 passes and 200.5 is
    // refused.
    if (nominalMass < minLoad)
        return Refuse(belowMin, noValue, wxOK | wxCENTRE);
    if (nominalMass > maxLoad)
        return Refuse(aboveMax, noValue, wxOK | wxCENTRE);

    const ParsedNumber error = ReadNumber(fields.error);
    if (!error.ok)
        return Refuse(L"Niepoprawna wartość błędu wzorca.", editing, wxICON_INFORMATION);
    const ParsedNumber uncertainty = ReadNumber(fields.uncertainty);
    if (!uncertainty.ok)
        return Refuse(L"Niepoprawna wartość niopewności wzorca.", editing, wxICON_INFORMATION);
    const ParsedNumber coefficient = ReadNumber(fields.coefficient);
    if (!coefficient.ok)
        return Refuse(L"Niepoprawna wartość współczynnika rozszerzenia.", editing,
                      wxICON_INFORMATION);

    // Filled by position, so the order must follow the members of WeightCheck; two doubles swapped
    // there would still compile.
    return {true, {}, {}, 0, nominalMass, error.value, uncertainty.value, coefficient.value};
}
