/*
 * Equality of the typed records. Apart from the enums, the fields are compared as text, so "1,0"
 * and "1,00" differ although they are the same number, and the order of readings counts.
 */
#include "core/calibration/ScaleTests.h"

bool operator==(const RepeatabilityTest& a, const RepeatabilityTest& b)
{
    return a.load == b.load && a.readings == b.readings;
}

bool operator==(const EccentricityTest& a, const EccentricityTest& b)
{
    return a.load == b.load && a.readings == b.readings;
}

bool operator==(const UncertaintyComponent& a, const UncertaintyComponent& b)
{
    return a.name == b.name && a.kind == b.kind && a.value == b.value &&
           a.degreesOfFreedom == b.degreesOfFreedom;
}

bool operator==(const RangeChoice& a, const RangeChoice& b)
{
    return a.form == b.form && a.tolerance == b.tolerance && a.safetyFactor == b.safetyFactor;
}
