#ifndef GRAVIK_UI_WEIGHTCHECK_H
#define GRAVIK_UI_WEIGHTCHECK_H

#include <wx/string.h>

// The four fields of the mass standard dialog as the user typed them.
struct WeightFields
{
    wxString nominalMass;
    wxString error;
    wxString uncertainty;
    wxString coefficient;
};

// What "Zapisz" makes of the fields: either the four values to store (`ok`), or the one
// message box that refuses them (text, caption and wxMessageBox style flags).
struct WeightCheck
{
    bool ok;
    wxString message;
    wxString caption;
    long flags;
    double nominalMass;
    double error;
    double uncertainty;
    double coefficient;
};

// Checks a standard against the scale's load limits; only the first failing check is reported.
// Accepted values are always finite, with a positive nominal mass and coverage factor.
[[nodiscard]] WeightCheck CheckWeight(const WeightFields& fields, double minLoad, double maxLoad);

#endif // GRAVIK_UI_WEIGHTCHECK_H
