/*
 * Fits the errors of calibration points over the load by weighted least squares and evaluates the
 * fitted curve. FitErrors refuses unusable points, sums the normal equations, inverts their matrix
 * and multiplies the inverse by the right side. That inverse stays in the fit, and the
 * uncertainties are later worked out from it. Terms gives fitting and evaluation the same
 * functions of R, so both agree on the coefficients' order.
 */
#include "core/range/ErrorFit.h"

#include "calc/Numbers.h"

#include <algorithm>
#include <cmath>

namespace
{

std::size_t CoefficientCount(FitForm form)
{
    return form == FitForm::Linear ? 1 : 2;
}

// The fitted functions at R: R, and R² for the quadratic form.
std::vector<double> Terms(FitForm form, double reading)
{
    if (form == FitForm::Linear)
        return {reading};
    return {reading, reading * reading};
}

} // namespace

// Needs coefficients that match `form`, as FitErrors leaves them: a default ErrorFit has none to
// index.
double ErrorFit::Error(double reading) const
{
    const std::vector<double> terms = Terms(form, reading);
    double error = 0.0;
    for (std::size_t i = 0; i < terms.size(); ++i)
        error += coefficients[i] * terms[i];
    return error;
}

double ErrorFit::ErrorUncertainty(double reading) const
{
    const std::vector<double> terms = Terms(form, reading);
    // The form fᵀ·C·f keeps the covariance between a₁ and a₂; with one term it comes to |R|·u(a₁).
    double variance = 0.0;
    for (std::size_t i = 0; i < terms.size(); ++i)
        for (std::size_t j = 0; j < terms.size(); ++j)
            variance += terms[i] * covariance[i][j] * terms[j];
    // Rounding can bring nearly cancelling terms just below zero, whose root would be NaN.
    return std::sqrt(std::max(variance, 0.0));
}

double ErrorFit::CoefficientUncertainty(std::size_t index) const
{
    return std::sqrt(covariance[index][index]);
}

FitResult FitErrors(const std::vector<FitPoint>& points, FitForm form)
{
    const std::size_t count = CoefficientCount(form);
    FitResult result;
    std::size_t usable = 0;
    // Checked before any weight is formed, as u = 0 would give an infinite one. A NaN fails the
    // comparison too, and one bad point refuses the whole fit.
    for (const FitPoint& point : points)
        if (point.uncertainty > 0 && std::isfinite(point.uncertainty))
            ++usable;
    if (usable < points.size())
    {
        result.why = L"Każdy punkt musi mieć niepewność u(E) większą od zera.";
        return result;
    }
    if (points.size() < count)
    {
        result.why = L"Dopasowanie wymaga co najmniej " + FormatInt(long(count)) +
                     (count == 1 ? L" punktu." : L" punktów.");
        return result;
    }

    // The normal equations N·a = b, N = Σ w·f·fᵀ, b = Σ w·f·E.
    std::vector<std::vector<double>> normal(count, std::vector<double>(count, 0.0));
    std::vector<double> right(count, 0.0);
    for (const FitPoint& point : points)
    {
        // u = 0.5 weighs 4, u = 1 weighs 1.
        const double weight = 1 / (point.uncertainty * point.uncertainty);
        const std::vector<double> terms = Terms(form, point.reading);
        for (std::size_t i = 0; i < count; ++i)
        {
            right[i] += weight * terms[i] * point.error;
            for (std::size_t j = 0; j < count; ++j)
                normal[i][j] += weight * terms[i] * terms[j];
        }
    }

    ErrorFit fit;
    fit.form = form;
    if (count == 1)
    {
        // Negated so that a NaN sum is refused as well as a zero one.
        if (!(normal[0][0] > 0))
        {
            result.why = L"Punkty muszą mieć wskazanie różne od zera.";
            return result;
        }
        fit.covariance = {{1 / normal[0][0]}};
    }
    else
    {
        // Readings 1 and 2 with u = 1 give N = {{5, 9}, {9, 17}} and determinant 85 − 81 = 4. A
        // reading of zero adds nothing to N, so two different non-zero readings are needed.
        const double determinant = normal[0][0] * normal[1][1] - normal[0][1] * normal[1][0];
        // Relative to the matrix's size: loads too alike leave the two coefficients untold.
        if (!(std::abs(determinant) > 1e-12 * normal[0][0] * normal[1][1]))
        {
            result.why = L"Punkty muszą leżeć przy co najmniej dwóch różnych obciążeniach.";
            return result;
        }
        fit.covariance = {{normal[1][1] / determinant, -normal[0][1] / determinant},
                          {-normal[1][0] / determinant, normal[0][0] / determinant}};
    }
    fit.coefficients.assign(count, 0.0);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < count; ++j)
            fit.coefficients[i] += fit.covariance[i][j] * right[j];
    // Comes after the coefficients are complete, as Error reads them; a residual equal to U(E) is
    // not outside.
    for (std::size_t j = 0; j < points.size(); ++j)
        if (std::abs(points[j].error - fit.Error(points[j].reading)) > points[j].expanded)
            fit.outside.push_back(j);
    result.fit = std::move(fit);
    return result;
}
