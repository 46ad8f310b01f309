#ifndef GRAVIK_CORE_WEIGHTCHECK_H
#define GRAVIK_CORE_WEIGHTCHECK_H

#include "calc/Weight.h"
#include "core/calibration/Calibration.h"
#include "core/calibration/Refusal.h"

#include <wx/string.h>

#include <optional>

// What "Zapisz" makes of the fields: either the engine's record of the standard to store, or the
// refusal that says why not.
struct WeightCheck
{
    std::optional<Refusal> refusal;
    SWeight values{};
};

// Checks a standard against the scale's load limits; only the first failing check is reported.
// Accepted values are always finite, with a positive nominal mass and coverage factor and an
// expanded uncertainty that is not negative.
[[nodiscard]] WeightCheck CheckWeight(const WeightFields& fields, double minLoad, double maxLoad);

// The same checks of the standard's own values, whatever the scale's load limits: what a
// standard that was once accepted must still pass when it is read back.
[[nodiscard]] WeightCheck CheckStandard(const WeightFields& fields);

#endif // GRAVIK_CORE_WEIGHTCHECK_H
