#include "core/procedure/CoverageFactor.h"

#include <boost/math/distributions/students_t.hpp>

#include <cmath>

namespace
{

// Boost works a double's quantile out in long double unless told otherwise: double's own
// precision gives the same k to 12 digits, about 20 times faster, which a calibration of many
// points recomputed at each change feels.
using DoublePolicy = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

} // namespace

std::optional<double> CoverageFactor(double effectiveDegrees)
{
    if (std::isinf(effectiveDegrees) && effectiveDegrees > 0)
        return 2.0;
    const double degrees = std::floor(effectiveDegrees);
    if (!(degrees >= 1))
        return std::nullopt;
    // Φ(2) = (1 + erf(2 / √2)) / 2.
    const double probability = 0.5 * std::erfc(-std::sqrt(2.0));
    return boost::math::quantile(
        boost::math::students_t_distribution<double, DoublePolicy>(degrees), probability);
}
