#ifndef GRAVIK_CORE_PROCEDURE_POINTBUDGET_H
#define GRAVIK_CORE_PROCEDURE_POINTBUDGET_H

#include "core/procedure/Eccentricity.h"
#include "core/procedure/Repeatability.h"

#include <wx/string.h>

#include <limits>
#include <optional>
#include <vector>

// The uncertainty budget of a point's error E: each component's standard uncertainty u and
// degrees of freedom ν, their combination u(E) = √(Σu²), the effective degrees of freedom by
// Welch–Satterthwaite, ν_eff = u(E)⁴ / Σ(uᵢ⁴ / νᵢ) over the finite νᵢ, the coverage factor k
// for ⌊ν_eff⌋ (CoverageFactor) and U(E) = k·u(E). Every mass is in the calibration's unit.

inline constexpr double kInfiniteDegrees = std::numeric_limits<double>::infinity();

// A standard on the pan as its certificate states it: expanded uncertainty U with its coverage
// factor k (> 0), and the drift D since, when the lab gives one.
struct BudgetStandard
{
    double expanded = 0.0;
    double coverage = 2.0;
    std::optional<double> drift;
};

// A further component the lab enters: absolute, a standard uncertainty; relative, in mg/kg of
// the point's mean reading.
enum class ComponentKind
{
    Absolute,
    Relative
};

struct FurtherComponent
{
    wxString name;
    ComponentKind kind = ComponentKind::Absolute;
    double value = 0.0;
    double degrees = kInfiniteDegrees;
};

struct TestedEccentricity
{
    EccentricityResult result;
    double load = 0.0;
};

struct BudgetInput
{
    double division = 0.0;
    std::vector<double> readings;
    std::optional<RepeatabilityResult> repeatability;
    std::optional<TestedEccentricity> eccentricity;
    std::vector<BudgetStandard> standards;
    std::vector<FurtherComponent> further;
};

// Why a component's figures are not what the budget would have: its test was not made, or what
// it needs is missing. Such a component counts with u = 0, and the window shows the gap's text
// (BudgetText::NotTested, BudgetText::NoData) beside it, never a bare 0.
enum class BudgetGap
{
    None,
    NotTested,
    NoData
};

struct BudgetRow
{
    wxString name;
    wxString source;
    double uncertainty = 0.0;
    double degrees = kInfiniteDegrees;
    // u² as a percentage of u(E)²; 0 when u(E) is.
    double share = 0.0;
    BudgetGap gap = BudgetGap::None;
};

bool operator==(const BudgetRow& a, const BudgetRow& b);

// `coverage` and `expanded` are none when ⌊ν_eff⌋ < 1, and `advice` then says so
// (BudgetText::TooFewDegrees); it is empty otherwise. ν_eff is infinite when no component with
// u > 0 has finite degrees of freedom, so a budget with u(E) = 0 has k = 2 and U(E) = 0.
struct PointBudget
{
    std::vector<BudgetRow> rows;
    double combined = 0.0;
    double effectiveDegrees = kInfiniteDegrees;
    std::optional<double> coverage;
    std::optional<double> expanded;
    wxString advice;
};

bool operator==(const PointBudget& a, const PointBudget& b);

// The rows, in this order: rounding at zero and at the load, d/(2√3) each; repeatability, s/√n
// with s from the repeatability test when it has 2 readings or more (ν = its n − 1), else from
// the point's own readings (ν = n − 1), else none (NoData); eccentricity, |ΔI|max/(2·L·√3)·|Ī|
// (NotTested when not tested, NoData without a largest difference, a positive load or the
// point's readings; an incomplete test counts with the differences it has); the standards'
// certificates, Σ U/k (summed, as the standards of a point are calibrated against the same
// reference; NoData without standards); their drift, Σ D/√3, only when any standard has one;
// then each further component as entered, a relative one times |Ī|·10⁻⁶ (NoData without the
// point's readings). A point without readings counts its repeatability as of one reading.
[[nodiscard]] PointBudget BudgetOfPoint(const BudgetInput& input);

#endif // GRAVIK_CORE_PROCEDURE_POINTBUDGET_H
