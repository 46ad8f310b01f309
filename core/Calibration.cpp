#include "core/Calibration.h"

bool operator==(const Calibration& a, const Calibration& b)
{
    return a.unit == b.unit && a.fields == b.fields && a.standards == b.standards &&
           a.readings == b.readings && a.points == b.points;
}

Calibration UntouchedCalibration()
{
    Calibration untouched;
    untouched.fields.coefficient = kFirstCoefficient;
    return untouched;
}
