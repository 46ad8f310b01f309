#include "core/calibration/WeightCheck.h"

#include "calc/Numbers.h"
#include "core/calibration/LoadLimits.h"

#include <wx/defs.h>

#include <limits>

namespace
{

WeightCheck Refuse(const wxString& message, const wxString& caption, long flags)
{
    return {Refusal{message, caption, flags}, {}};
}

} // namespace

const wchar_t kEditingStandardCaption[] = L"Edycja wzorca";

WeightCheck CheckWeight(const WeightFields& fields, double minLoad, double maxLoad,
                        FieldReader read)
{
    const wxString editing = kEditingStandardCaption;
    const wxString noValue = kNoValueCaption;
    const wxString belowMin =
        L"Masa nominalna wzorca nie może być mniejsza od minimalnego obciążenia wagi.";
    const wxString aboveMax =
        L"Masa nominalna wzorca nie może być większa od maksymalnego obciążenia wagi.";

    // An empty or non-numeric nominal mass counts as 0; one that only begins with a number
    // ("5 g", "1e-320", "inf") is refused as unreadable rather than taken for its prefix.
    const ParsedNumber nominalMass = read(fields.nominalMass);
    // Negated so that a "nan" typed in is refused as well.
    if (!(nominalMass.value > 0.0))
        return Refuse(L"Masa nominalna powinna być większa od zera.", editing, wxICON_INFORMATION);
    if (!nominalMass.ok)
        return Refuse(L"Niepoprawna wartość masy nominalnej.", editing, wxICON_INFORMATION);
    if (auto refusal = CheckLoadLimits(minLoad, maxLoad))
        return {refusal, {}};
    if (nominalMass.value < minLoad)
        return Refuse(belowMin, noValue, wxOK | wxCENTRE);
    if (nominalMass.value > maxLoad)
        return Refuse(aboveMax, noValue, wxOK | wxCENTRE);

    const ParsedNumber error = read(fields.error);
    if (!error.ok)
        return Refuse(L"Niepoprawna wartość błędu wzorca.", editing, wxICON_INFORMATION);
    const ParsedNumber uncertainty = read(fields.uncertainty);
    if (!uncertainty.ok)
        return Refuse(L"Niepoprawna wartość niopewności wzorca.", editing, wxICON_INFORMATION);
    // An expanded uncertainty is the half-width of an interval: a negative one is a slip of the
    // keyboard, which the sum of squares in the results would hide.
    if (uncertainty.value < 0.0)
        return Refuse(L"Niepewność rozszerzona wzorca nie może być ujemna.", editing,
                      wxICON_INFORMATION);
    const ParsedNumber coefficient = read(fields.coefficient);
    if (!coefficient.ok)
        return Refuse(L"Niepoprawna wartość współczynnika rozszerzenia.", editing,
                      wxICON_INFORMATION);
    // The standard uncertainty is U / k: a zero or negative k would make it infinite or flip
    // its sign.
    if (!(coefficient.value > 0.0))
        return Refuse(L"Współczynnik rozszerzenia powinien być większy od zera.", editing,
                      wxICON_INFORMATION);

    // The drift is only ever carried from the library, which checked it; read back from a file,
    // it must still be what the library would take.
    if (!fields.drift.empty())
    {
        const ParsedNumber drift = read(fields.drift);
        if (!drift.ok)
            return Refuse(L"Niepoprawna wartość dryftu wzorca.", editing, wxICON_INFORMATION);
        if (drift.value < 0.0)
            return Refuse(L"Dryft wzorca nie może być ujemny.", editing, wxICON_INFORMATION);
    }

    WeightCheck accepted;
    accepted.values = SWeight{nominalMass.value, error.value, coefficient.value, uncertainty.value,
                              uncertainty.value / coefficient.value};
    return accepted;
}

WeightCheck CheckStandard(const WeightFields& fields, FieldReader read)
{
    // Limits that hold every finite number leave the standard's own checks.
    return CheckWeight(fields, std::numeric_limits<double>::lowest(),
                       std::numeric_limits<double>::max(), read);
}
