/*
 * Compares the off-centre readings with the centre in two passes; the missing positions are
 * gathered first, so that their list is full even when an absent centre ends the work early.
 */
#include "core/procedure/Eccentricity.h"

#include <cmath>

EccentricityResult Eccentricity(const EccentricityReadings& readings)
{
    EccentricityResult result;
    for (std::size_t i = 0; i < readings.size(); ++i)
        if (!readings[i])
            result.missing.push_back(int(i + 1));
    const std::optional<double>& centre = readings[0];
    if (!centre)
        return result;
    for (std::size_t i = 1; i < readings.size(); ++i)
    {
        if (!readings[i])
            continue;
        const double difference = *readings[i] - *centre;
        result.differences[i] = difference;
        // Strictly greater keeps the earlier position: differences of -0.2 and 0.2 at positions 2
        // and 3 give 0.2 at position 2.
        if (!result.largest || std::abs(difference) > *result.largest)
        {
            result.largest = std::abs(difference);
            result.largestPosition = int(i + 1);
        }
    }
    return result;
}
