#include "core/procedure/CoverageFactor.h"

#include <boost/math/distributions/students_t.hpp>

#include <cmath>

std::optional<double> CoverageFactor(double effectiveDegrees)
{
    if (std::isinf(effectiveDegrees) && effectiveDegrees > 0)
        return 2.0;
    const double degrees = std::floor(effectiveDegrees);
    if (!(degrees >= 1))
        return std::nullopt;
    // Φ(2) = (1 + erf(2 / √2)) / 2.
    const double probability = 0.5 * std::erfc(-std::sqrt(2.0));
    return boost::math::quantile(boost::math::students_t(degrees), probability);
}
