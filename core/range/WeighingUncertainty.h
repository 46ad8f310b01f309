#ifndef GRAVIK_CORE_RANGE_WEIGHINGUNCERTAINTY_H
#define GRAVIK_CORE_RANGE_WEIGHINGUNCERTAINTY_H

#include "core/range/ErrorFit.h"

#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <vector>

// The uncertainty of a weighing in use: a single reading R, corrected by the fitted error,
// u²(W) = u²(E(R)) + d²/12 + d²/12 + s² + (u_ecc,rel·R)², U(W) = 2·u(W); a reading not corrected
// errs by the fitted error besides, U_gl(W) = U(W) + |E(R)|. All in the calibration's unit.

// What the weighing takes from the calibration beside the fit: the reading division d, one
// reading's standard deviation s, and the eccentricity's relative standard uncertainty
// |ΔI|max/(2·L·√3), 0 when not tested.
struct WeighingInput
{
    double division = 0.0;
    double deviation = 0.0;
    double eccentricity = 0.0;
};

struct Weighing
{
    double reading = 0.0;
    double error = 0.0;       // E(R), the fitted error
    double uncertainty = 0.0; // u(W)
    double expanded = 0.0;    // U(W)
    double uncorrected = 0.0; // U_gl(W)
    // U_gl(W)/R in percent; none at R = 0.
    std::optional<double> relative;
};

[[nodiscard]] Weighing WeighingAt(const ErrorFit& fit, const WeighingInput& input, double reading);

// U(W) = 2·√(α² + β²·R²) for the form E = a₁·R: α² = d²/6 + s², β² = u²(a₁) + u_ecc,rel².
struct UncertaintyLine
{
    double alpha = 0.0;
    double beta = 0.0;
};

[[nodiscard]] UncertaintyLine LineOf(const ErrorFit& fit, const WeighingInput& input);

// The ten loads of the table, from Min to Max evenly.
inline constexpr std::size_t kTableLoads = 10;
[[nodiscard]] std::vector<double> TableLoads(double minLoad, double maxLoad);

// The smallest reading R up to Max with SF·U_gl(W) ≤ T·R, T relative (0.1 % is 0.001), or why
// there is none.
struct MinimumWeight
{
    std::optional<double> reading;
    wxString why;
};

[[nodiscard]] MinimumWeight MinimumWeightOf(const ErrorFit& fit, const WeighingInput& input,
                                            double tolerance, double safetyFactor, double maxLoad);

// The rule of the pharmacopoeia, m_min = 2000·max(s, 0.41·d), which takes a repeatability test
// of at least 10 readings; none, and why, with fewer.
inline constexpr std::size_t kUspReadings = 10;

struct UspMinimum
{
    std::optional<double> mass;
    wxString why;
};

[[nodiscard]] UspMinimum UspMinimumWeight(std::size_t readings, double deviation, double division);

#endif // GRAVIK_CORE_RANGE_WEIGHINGUNCERTAINTY_H
