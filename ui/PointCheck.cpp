/*
 * Decides whether the current calibration point may enter the table, and returns the first reason
 * against it as a ready message with caption and flags. Both the typed texts and the engine's
 * numbers are examined, since readable fields can still lead to a result that is not finite.
 */
#include "ui/PointCheck.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"

#include <wx/defs.h>

#include <cmath>

PointCheck CheckPoint(const PointFields& fields, const CCalculation& calculation)
{
    const wxString adding = L"Dodawanie punktu wzorcowania";
    const wxString noValue = L"Brak wartości";

    // These two are refused here when empty, so the loop below stops at them only for text that is
    // no number.
    if (fields.coefficient.empty() || fields.currentLoad.empty())
        return {false, L"Brak niektórych danych do dodania punktu wzorcowania.", adding,
                wxICON_INFORMATION};
    // A load equal to the minimum passes: with a minimum of 10, 9.99 is refused and 10 is not. A
    // NaN on either side makes the comparison false and is left to the loop below.
    if (calculation.scaleMinLoad > calculation.verCurrentLoad)
        return {false, L"Aktualne obciężenie jest mniejsze od minimalnego obciążenia wagi.", adding,
                wxICON_INFORMATION};

    // A field that is empty or no number has entered the engine as 0 or NaN: neither may reach
    // the table. The load limits are missing ones, as for a new standard.
    const struct
    {
        const wxString& text;
        const wchar_t* message;
        const wxString& caption;
        long flags;
    } required[] = {
        {fields.minLoad, L"Nie określono minimalnego obciążenia wagi.", noValue, wxOK | wxCENTRE},
        {fields.maxLoad, L"Nie określono maksymalnego obciążenia wagi.", noValue, wxOK | wxCENTRE},
        {fields.readingUnit, L"Nie określono poprawnie działki odczytowej wagi.", adding,
         wxICON_INFORMATION},
        {fields.currentLoad, L"Nie określono poprawnie aktualnego punktu wzorcowania.", adding,
         wxICON_INFORMATION},
        {fields.coefficient, L"Nie określono poprawnie współczynnika rozszerzania.", adding,
         wxICON_INFORMATION},
    };
    // The order of the array decides which message appears when several fields are unreadable.
    for (const auto& field : required)
        if (!ReadNumber(field.text).ok)
            return {false, field.message, field.caption, field.flags};

    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // a test for <= 0 would let it through.
    if (!(calculation.verExtCoefficient > 0.0))
        return {false, L"Współczynnik rozszerzania powinien być większy od zera.", adding,
                wxICON_INFORMATION};
    if (!std::isfinite(calculation.verResultError) ||
        !std::isfinite(calculation.verExtUncertainity))
        return {false, L"Nie można obliczyć błędu pomiaru wagi lub jego niepewności.", adding,
                wxICON_INFORMATION};
    return {true, {}, {}, 0};
}
