#ifndef GRAVIK_CALC_WEIGHT_H
#define GRAVIK_CALC_WEIGHT_H

#include <wx/object.h>

// The coverage factor a standard and a point start with: certificates almost always state k = 2.
constexpr double kDefaultCoverageFactor = 2.0;

// The engine's own record of one mass standard. Kept a plain aggregate so that arrays of it are
// plain values. Note the order: coverage factor before expanded uncertainty, the reverse of
// CWeight, because the engine's mutators take them in that order.
struct SWeight
{
    double nominalMass;
    double error;
    double extCoefficient;
    double extUncertainity;
    double stdUncertainity; // extUncertainity / extCoefficient, rewritten by every recalculation
};

// The one record through which the main window and the mass standard dialog hand over a
// standard's four entered parameters; the engine never sees it, only copies of its values.
class CWeight : public wxObject
{
public:
    ~CWeight() override = default;

    void SetParams(double nominalMass, double error, double extUncertainity, double extCoefficient);

    double nominalMass = 0.0;
    double error = 0.0;
    double extUncertainity = 0.0;
    double extCoefficient = kDefaultCoverageFactor;
};

#endif // GRAVIK_CALC_WEIGHT_H
