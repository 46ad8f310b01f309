#ifndef GRAVIK_CORE_WEIGHTCHECK_H
#define GRAVIK_CORE_WEIGHTCHECK_H

#include "core/Refusal.h"

#include <wx/string.h>

#include <optional>

// The four fields of the mass standard dialog as the user typed them.
struct WeightFields
{
    wxString nominalMass;
    wxString error;
    wxString uncertainty;
    wxString coefficient;
};

bool operator==(const WeightFields& a, const WeightFields& b);

// A mass standard's four values, set by name: the engine takes the coverage factor and the
// expanded uncertainty in the reverse of the order in which the dialog and the table show them.
// A new standard is zeros with the coverage factor of 2 that certificates almost always state.
struct StandardValues
{
    double nominalMass = 0.0;
    double error = 0.0;
    double uncertainty = 0.0; // expanded, U
    double coefficient = 2.0; // coverage factor, k
};

// What "Zapisz" makes of the fields: either the values to store, or the refusal that says why
// not.
struct WeightCheck
{
    std::optional<Refusal> refusal;
    StandardValues values;
};

// Checks a standard against the scale's load limits; only the first failing check is reported.
// Accepted values are always finite, with a positive nominal mass and coverage factor.
[[nodiscard]] WeightCheck CheckWeight(const WeightFields& fields, double minLoad, double maxLoad);

// The same checks of the standard's own values, whatever the scale's load limits: what a
// standard that was once accepted must still pass when it is read back.
[[nodiscard]] WeightCheck CheckStandard(const WeightFields& fields);

#endif // GRAVIK_CORE_WEIGHTCHECK_H
