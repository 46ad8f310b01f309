/*
 * Turns the typed texts of a calibration into numbers for the error fit and the weighing
 * uncertainty. Both functions take the spread of a point's readings through SpreadOfTexts, and
 * both do without what cannot be worked out: FitPointsOf leaves out the point, WeighingInputOf the
 * term.
 */
#include "core/calibration/RangeInputs.h"

#include "calc/Numbers.h"
#include "core/calibration/PointBudgets.h"

#include <algorithm>
#include <cmath>

namespace
{

ReadingSpread SpreadOfTexts(const std::vector<wxString>& texts)
{
    std::vector<double> numbers;
    numbers.reserve(texts.size());
    for (const wxString& text : texts)
        numbers.push_back(ReadNumber(text).value);
    return SpreadOf(numbers);
}

} // namespace

std::vector<FitPoint> FitPointsOf(const Calibration& calibration)
{
    std::vector<FitPoint> points;
    for (const StoredPoint& point : calibration.points)
    {
        if (!point.budget)
            continue;
        // The mean is missing when the readings give none, and such a point has no place on the
        // load axis.
        const ReadingSpread spread = SpreadOfTexts(point.basis.readings);
        if (!spread.mean)
            continue;
        const PointBudget& budget = *point.budget;
        points.push_back({*spread.mean, point.results.error, budget.combined,
                          budget.expanded.value_or(2 * budget.combined)});
    }
    return points;
}

WeighingInput WeighingInputOf(const Calibration& calibration)
{
    WeighingInput input;
    const ParsedNumber division = ReadNumber(calibration.fields.readingUnit);
    input.division = division.ok ? division.value : 0.0;
    const RepeatabilityResult repeatability = RepeatabilityOf(calibration);
    if (repeatability.deviation)
        input.deviation = *repeatability.deviation;
    else
        for (const StoredPoint& point : calibration.points)
            input.deviation = std::max(input.deviation,
                                       SpreadOfTexts(point.basis.readings).deviation.value_or(0.0));
    const EccentricityResult eccentricity = EccentricityOf(calibration);
    const double load = ReadNumber(calibration.eccentricity.load).value;
    // The term is relative to the load: a largest difference of 0.2 at a load of 100 gives 0.2 /
    // (200 · 1.732), about 0.00058. The test of the load also prevents a division by zero.
    if (eccentricity.largest && load > 0)
        input.eccentricity = *eccentricity.largest / (2 * load * std::sqrt(3.0));
    return input;
}
