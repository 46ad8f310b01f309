#ifndef GRAVIK_CORE_RANGE_ERRORFIT_H
#define GRAVIK_CORE_RANGE_ERRORFIT_H

#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <vector>

// The errors of the stored points fitted over the load, so that the error at any reading can be
// told: weighted least squares with the weights 1/u²(Eⱼ), in the form E = a₁·R or
// E = a₁·R + a₂·R² (no constant: a balance zeroed before each weighing errs by nothing at zero).

enum class FitForm
{
    Linear,    // "E = a₁·R"
    Quadratic, // "E = a₁·R + a₂·R²"
};

// A stored point as the fit takes it: its mean indication R, its error E, and the standard and
// expanded uncertainties of E from its budget, all in the calibration's unit.
struct FitPoint
{
    double reading = 0.0;
    double error = 0.0;
    double uncertainty = 0.0;
    double expanded = 0.0;
};

struct ErrorFit
{
    FitForm form = FitForm::Linear;
    // a₁, and a₂ for the quadratic form.
    std::vector<double> coefficients;
    // The inverse of the normal equations' matrix: the coefficients' covariances; its diagonal
    // holds their variances.
    std::vector<std::vector<double>> covariance;
    // The points, by index, whose residual |Eⱼ − E(Rⱼ)| exceeds their U(Eⱼ).
    std::vector<std::size_t> outside;

    // The fitted error at the reading R, and its standard uncertainty from the coefficients'.
    [[nodiscard]] double Error(double reading) const;
    [[nodiscard]] double ErrorUncertainty(double reading) const;
    [[nodiscard]] double CoefficientUncertainty(std::size_t index) const;
};

// The fit, or why there is none (a sentence).
struct FitResult
{
    std::optional<ErrorFit> fit;
    wxString why;
};

// Needs at least as many points as coefficients, each with u(Eⱼ) > 0, at loads that tell the
// coefficients apart.
[[nodiscard]] FitResult FitErrors(const std::vector<FitPoint>& points, FitForm form);

#endif // GRAVIK_CORE_RANGE_ERRORFIT_H
