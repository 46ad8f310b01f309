#ifndef GRAVIK_CORE_WEIGHTCHECK_H
#define GRAVIK_CORE_WEIGHTCHECK_H

#include "calc/Numbers.h"
#include "calc/Weight.h"
#include "core/calibration/Calibration.h"
#include "core/calibration/Refusal.h"

#include <wx/string.h>

#include <optional>

// The caption of the messages about a standard being edited, and the title of the library's
// window that edits one.
extern const wchar_t kEditingStandardCaption[];

// What "Zapisz" makes of the fields: either the engine's record of the standard to store, or the
// refusal that says why not.
struct WeightCheck
{
    std::optional<Refusal> refusal;
    SWeight values{};
};

// How a check reads a field: the value it takes, and whether the text counts as a number (`ok`).
// A reader stricter than ReadNumber keeps its value and refuses more texts.
using FieldReader = ParsedNumber (*)(const wxString& text);

// Checks a standard against the scale's load limits; only the first failing check is reported.
// Accepted values are always finite, with a positive nominal mass and coverage factor and an
// expanded uncertainty that is not negative.
[[nodiscard]] WeightCheck CheckWeight(const WeightFields& fields, double minLoad, double maxLoad,
                                      FieldReader read = ReadNumber);

// The same checks of the standard's own values, whatever the scale's load limits: what a
// standard that was once accepted must still pass when it is read back.
[[nodiscard]] WeightCheck CheckStandard(const WeightFields& fields, FieldReader read = ReadNumber);

#endif // GRAVIK_CORE_WEIGHTCHECK_H
