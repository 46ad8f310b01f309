#ifndef GRAVIK_CORE_CALIBRATION_SCALETESTS_H
#define GRAVIK_CORE_CALIBRATION_SCALETESTS_H

#include "core/procedure/Eccentricity.h"
#include "core/procedure/PointBudget.h"
#include "core/range/ErrorFit.h"

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <vector>

// What a calibration records of the scale beside its points, all of it as typed: the repeatability
// and eccentricity tests, and the uncertainty components the lab adds to every point. Readings
// are kept as a typed reading is (CheckReading), the number alone.

// One load ("Obciążenie:") put on the pan again and again, and the reading each time.
struct RepeatabilityTest
{
    wxString load;
    std::vector<wxString> readings;
};

bool operator==(const RepeatabilityTest& a, const RepeatabilityTest& b);

// One load put at each place on the pan in turn ("Położenie 1" to "Położenie 5"), and the reading
// there; a place not yet read is empty.
struct EccentricityTest
{
    wxString load;
    std::array<wxString, kEccentricityPositions> readings;
};

bool operator==(const EccentricityTest& a, const EccentricityTest& b);

// A source of uncertainty the lab adds to every point (air buoyancy, convection, ...): its name,
// how its value is meant (a standard uncertainty in the calibration's unit, or one relative to the
// load, in mg/kg), the value and its degrees of freedom, empty for infinitely many.
struct UncertaintyComponent
{
    wxString name;
    ComponentKind kind = ComponentKind::Absolute;
    wxString value;
    // Given as a default, infinitely many, which most components have.
    wxString degreesOfFreedom{};
};

bool operator==(const UncertaintyComponent& a, const UncertaintyComponent& b);

// How the results over the whole range are worked out: the form the errors are fitted in, and the
// required relative tolerance (in percent) and safety factor of the minimum weight, as typed.
struct RangeChoice
{
    FitForm form = FitForm::Linear;
    wxString tolerance = "0,1";
    wxString safetyFactor = "1";
};

bool operator==(const RangeChoice& a, const RangeChoice& b);

#endif // GRAVIK_CORE_CALIBRATION_SCALETESTS_H
