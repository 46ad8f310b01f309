#include "core/procedure/Repeatability.h"

#include <cmath>

ReadingSpread SpreadOf(const std::vector<double>& readings)
{
    ReadingSpread spread;
    if (readings.empty())
        return spread;
    double sum = 0.0;
    for (const double reading : readings)
        sum += reading;
    const double mean = sum / double(readings.size());
    spread.mean = mean;
    if (readings.size() < 2)
        return spread;
    // From the mean, not from running sums of squares: readings of a heavy load differ in their
    // last digits only, which the squares of the whole readings would swallow.
    double squares = 0.0;
    for (const double reading : readings)
        squares += (reading - mean) * (reading - mean);
    spread.deviation = std::sqrt(squares / double(readings.size() - 1));
    return spread;
}

RepeatabilityResult Repeatability(const std::vector<double>& readings, double division)
{
    const ReadingSpread spread = SpreadOf(readings);
    RepeatabilityResult result;
    result.count = readings.size();
    result.mean = spread.mean;
    result.deviation = spread.deviation;
    if (spread.deviation && division > 0)
        result.deviationInDivisions = *spread.deviation / division;
    result.fewerThanAdvised = readings.size() < kAdvisedRepeatabilityReadings;
    return result;
}
