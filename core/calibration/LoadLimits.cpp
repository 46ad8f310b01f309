/*
 * Reads the scale's load limits from text and judges them in two ways: a refusal when one is not
 * finite, a mere doubt when they are out of order.
 */
#include "core/calibration/LoadLimits.h"

#include "calc/Numbers.h"

#include <wx/defs.h>

#include <cmath>
#include <limits>

const wchar_t kNoValueCaption[] = L"Brak wartości";

double LoadLimit(const wxString& text)
{
    const ParsedNumber number = ReadNumber(text);
    return number.ok ? number.value : std::numeric_limits<double>::quiet_NaN();
}

std::optional<Refusal> CheckLoadLimits(double minLoad, double maxLoad)
{
    // Infinity is refused along with NaN; with both limits missing, only the minimum is reported.
    if (!std::isfinite(minLoad))
        return Refusal{L"Nie określono minimalnego obciążenia wagi.", kNoValueCaption,
                       wxOK | wxCENTRE};
    if (!std::isfinite(maxLoad))
        return Refusal{L"Nie określono maksymalnego obciążenia wagi.", kNoValueCaption,
                       wxOK | wxCENTRE};
    return std::nullopt;
}

// Equal limits are doubted too: 5 and 5 give the message, 5 and an empty maximum give none.
std::optional<wxString> LoadLimitsDoubt(const wxString& minLoad, const wxString& maxLoad)
{
    // Any comparison with the NaN of a field without a number is false.
    if (LoadLimit(minLoad) >= LoadLimit(maxLoad))
        return wxString(L"Minimalne obciążenie wagi nie jest mniejsze od maksymalnego.");
    return std::nullopt;
}
