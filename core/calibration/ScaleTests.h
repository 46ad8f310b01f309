#ifndef GRAVIK_CORE_SCALETESTS_H
#define GRAVIK_CORE_SCALETESTS_H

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

// The places on the pan of the eccentricity test, "Położenie 1" to "Położenie 5".
constexpr std::size_t kEccentricityPositions = 5;

// One load put at each place on the pan in turn, and the reading there; a place not yet read is
// empty.
struct EccentricityTest
{
    wxString load;
    std::array<wxString, kEccentricityPositions> readings;
};

bool operator==(const EccentricityTest& a, const EccentricityTest& b);

// How a component's value is meant: a standard uncertainty in the calibration's unit, or one
// relative to the load, in mg/kg.
enum class ComponentKind
{
    Absolute,
    Relative,
};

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
