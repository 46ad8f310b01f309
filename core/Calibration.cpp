/*
 * Compares calibrations by their typed text, so "1.0" and "1,0" differ although ReadNumber gives
 * one value for both, and builds the state a new calibration starts from.
 */
#include "core/Calibration.h"

#include "calc/Numbers.h"
#include "calc/Weight.h"

bool operator==(const PointFields& a, const PointFields& b)
{
    return a.minLoad == b.minLoad && a.maxLoad == b.maxLoad && a.readingUnit == b.readingUnit &&
           a.currentLoad == b.currentLoad && a.coefficient == b.coefficient;
}

bool operator==(const WeightFields& a, const WeightFields& b)
{
    return a.nominalMass == b.nominalMass && a.error == b.error && a.uncertainty == b.uncertainty &&
           a.coefficient == b.coefficient;
}

bool operator==(const Calibration& a, const Calibration& b)
{
    return a.unit == b.unit && a.fields == b.fields && a.standards == b.standards &&
           a.readings == b.readings && a.points == b.points;
}

wxString FirstCoefficient()
{
    // The shortest notation drops the trailing zero: 2.0 becomes "2".
    return FormatShortest(kDefaultCoverageFactor);
}

Calibration UntouchedCalibration()
{
    // The unit needs no line here, since its initializer already picks kUnits[kFirstUnit].
    Calibration untouched;
    untouched.fields.coefficient = FirstCoefficient();
    return untouched;
}
