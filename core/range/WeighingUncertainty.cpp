/*
 * Works out the uncertainty of a weighing from the fitted errors, and from it the smallest reading
 * that still meets a tolerance. WeighingAt does the sum for one reading, and the grid search for
 * the quadratic form calls it through Margin. The linear form is solved directly from LineOf's two
 * numbers instead. The pharmacopoeia's minimum stands apart and takes nothing from the fit.
 */
#include "core/range/WeighingUncertainty.h"

#include <algorithm>
#include <cmath>

namespace
{

const wchar_t kUnreachable[] = L"Tolerancja nieosiągalna w zakresie wagi.";

// What the tolerance leaves over at R: T·R − SF·U_gl(W), not negative where R is weighed well.
double Margin(const ErrorFit& fit, const WeighingInput& input, double tolerance,
              double safetyFactor, double reading)
{
    return tolerance * reading - safetyFactor * WeighingAt(fit, input, reading).uncorrected;
}

// The quadratic form has no closed form: the first place where the margin turns non-negative is
// found on a fine grid over (0, Max] and then narrowed by bisection.
std::optional<double> SolveMinimum(const ErrorFit& fit, const WeighingInput& input,
                                   double tolerance, double safetyFactor, double maxLoad)
{
    const int steps = 10000;
    double below = 0.0;
    for (int i = 1; i <= steps; ++i)
    {
        const double reading = maxLoad * i / steps;
        if (Margin(fit, input, tolerance, safetyFactor, reading) < 0)
        {
            // The last reading that failed stays the lower end of the bracket; if the first grid
            // point already passes, the lower end is 0.
            below = reading;
            continue;
        }
        double above = reading;
        for (int halving = 0; halving < 200 && above - below > 0; ++halving)
        {
            const double middle = below + (above - below) / 2;
            // Between two neighbouring doubles the middle rounds to one of them, and halving
            // further would change nothing.
            if (middle <= below || middle >= above)
                break;
            (Margin(fit, input, tolerance, safetyFactor, middle) < 0 ? below : above) = middle;
        }
        // The upper end is the one whose margin was found non-negative, so the result itself meets
        // the tolerance.
        return above;
    }
    return std::nullopt;
}

} // namespace

Weighing WeighingAt(const ErrorFit& fit, const WeighingInput& input, double reading)
{
    Weighing weighing;
    weighing.reading = reading;
    weighing.error = fit.Error(reading);
    const double fitted = fit.ErrorUncertainty(reading);
    const double eccentricity = input.eccentricity * reading;
    weighing.uncertainty =
        std::sqrt(fitted * fitted + input.division * input.division / 6 +
                  input.deviation * input.deviation + eccentricity * eccentricity);
    weighing.expanded = 2 * weighing.uncertainty;
    weighing.uncorrected = weighing.expanded + std::abs(weighing.error);
    if (reading != 0)
        weighing.relative = 100 * weighing.uncorrected / std::abs(reading);
    return weighing;
}

UncertaintyLine LineOf(const ErrorFit& fit, const WeighingInput& input)
{
    // Takes a₁ alone, so the line describes the linear form only.
    const double slope = fit.CoefficientUncertainty(0);
    return {std::sqrt(input.division * input.division / 6 + input.deviation * input.deviation),
            std::sqrt(slope * slope + input.eccentricity * input.eccentricity)};
}

std::vector<double> TableLoads(double minLoad, double maxLoad)
{
    std::vector<double> loads;
    for (std::size_t i = 0; i < kTableLoads; ++i)
        loads.push_back(minLoad + (maxLoad - minLoad) * double(i) / double(kTableLoads - 1));
    return loads;
}

MinimumWeight MinimumWeightOf(const ErrorFit& fit, const WeighingInput& input, double tolerance,
                              double safetyFactor, double maxLoad)
{
    MinimumWeight minimum;
    if (fit.form == FitForm::Linear)
    {
        const UncertaintyLine line = LineOf(fit, input);
        // For R > 0 the condition becomes 2·√(α² + β²·R²) ≤ c·R, hence R = 2α / √(c² − 4β²). With
        // α = 3, β = 2, c = 5 that is 6 / 3 = 2, and both sides are 10.
        const double c = tolerance / safetyFactor - std::abs(fit.coefficients[0]);
        // At c ≤ 2β the uncertainty grows at least as fast as the allowance, and the root below
        // would be of zero or a negative number.
        if (c > 2 * line.beta)
            minimum.reading = 2 * line.alpha / std::sqrt(c * c - 4 * line.beta * line.beta);
    }
    else if (maxLoad > 0)
        minimum.reading = SolveMinimum(fit, input, tolerance, safetyFactor, maxLoad);
    // The linear solution knows nothing of Max, so it is held to it here. A `maxLoad` not above
    // zero sets no limit for the linear form, but leaves the quadratic one without a result.
    if (minimum.reading && maxLoad > 0 && *minimum.reading > maxLoad)
        minimum.reading.reset();
    if (!minimum.reading)
        minimum.why = kUnreachable;
    return minimum;
}

UspMinimum UspMinimumWeight(std::size_t readings, double deviation, double division)
{
    UspMinimum minimum;
    if (readings < kUspReadings)
        minimum.why = L"Wymaga co najmniej 10 pomiarów w badaniu powtarzalności.";
    else
        minimum.mass = 2000 * std::max(deviation, 0.41 * division);
    // s = 0.03 and d = 0.1 give max(0.03, 0.041) and a mass of 82: the division sets a floor under
    // a very small deviation.
    return minimum;
}
