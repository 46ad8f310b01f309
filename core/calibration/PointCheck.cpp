/*
 * Decides whether the current point may be stored, using both the typed fields and what the engine
 * made of them. The texts show what is missing or unreadable, which the engine's numbers alone
 * cannot tell, and the computed results are judged last.
 */
#include "core/calibration/PointCheck.h"

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/calibration/LoadLimits.h"

#include <wx/defs.h>

#include <cmath>

const wchar_t kAddingPointCaption[] = L"Dodawanie punktu wzorcowania";
const wchar_t kCurrentLoadUnclear[] = L"Nie określono poprawnie aktualnego punktu wzorcowania.";

std::optional<Refusal> CheckPoint(const PointFields& fields, const CCalculation& calculation)
{
    const auto refuse = [](const wchar_t* message) {
        return Refusal{message, kAddingPointCaption, wxICON_INFORMATION};
    };

    if (fields.coefficient.empty() || fields.currentLoad.empty())
        return refuse(L"Brak niektórych danych do dodania punktu wzorcowania.");
    // False when either side is NaN, so an unreadable load or minimum passes here and is refused
    // by the checks below.
    if (calculation.scaleMinLoad > calculation.verCurrentLoad)
        return refuse(L"Aktualne obciężenie jest mniejsze od minimalnego obciążenia wagi.");

    // A field that is empty or no number has entered the engine as 0 or NaN: neither may reach
    // the table. The load limits are missing ones, as for a new standard.
    if (auto refusal = CheckLoadLimits(LoadLimit(fields.minLoad), LoadLimit(fields.maxLoad)))
        return refusal;
    // The rows refer to the caller's texts without copying them, and their order decides which
    // message comes first.
    const struct
    {
        const wxString& text;
        const wchar_t* message;
    } required[] = {
        {fields.readingUnit, L"Nie określono poprawnie działki odczytowej wagi."},
        {fields.currentLoad, kCurrentLoadUnclear},
        {fields.coefficient, L"Nie określono poprawnie współczynnika rozszerzania."},
    };
    for (const auto& field : required)
        if (!ReadNumber(field.text).ok)
            return refuse(field.message);

    // Negated so that NaN is refused as well as zero and negatives; `<= 0.0` would let NaN
    // through.
    if (!(calculation.verExtCoefficient > 0.0))
        return refuse(L"Współczynnik rozszerzania powinien być większy od zera.");
    if (!std::isfinite(calculation.verResultError) ||
        !std::isfinite(calculation.verExtUncertainity))
        return refuse(L"Nie można obliczyć błędu pomiaru wagi lub jego niepewności.");
    return std::nullopt;
}
