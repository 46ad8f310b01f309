#ifndef GRAVIK_CORE_SCALETESTS_H
#define GRAVIK_CORE_SCALETESTS_H

#include "core/procedure/Eccentricity.h"
#include "core/procedure/PointBudget.h"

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

// One load put at each place on the pan in turn, and the reading there; a place not yet read is
// empty.
struct EccentricityTest
{
    wxString load;
    std::array<wxString, kEccentricityPositions> readings;
};

bool operator==(const EccentricityTest& a, const EccentricityTest& b);

// A source of uncertainty the lab adds to every point (air buoyancy, convection, ...): its name,
// its standard uncertainty and its degrees of freedom, empty for infinitely many.
struct UncertaintyComponent
{
    wxString name;
    ComponentKind kind = ComponentKind::Absolute;
    wxString value;
    // Given as a default, infinitely many, which most components have.
    wxString degreesOfFreedom{};
};

bool operator==(const UncertaintyComponent& a, const UncertaintyComponent& b);

#endif // GRAVIK_CORE_SCALETESTS_H
