#include "core/procedure/CoverageFactor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace
{

const double kInfinity = std::numeric_limits<double>::infinity();

// Student's t quantiles at Φ(2) = 0.97724986805182..., worked by tests/tools/budget_expected.py
// (the t density integrated by Simpson's rule in python3's math, the quantile found by
// bisection); to two decimals they are those of the usual table: 3.31, 2.65, 2.28, 2.13.
TEST(CoverageFactor, StudentsTAtTheFlooredDegrees)
{
    const struct
    {
        double degrees;
        double k;
    } cases[] = {
        {1, 13.9677301992}, {2, 4.5265366874},  {3, 3.3068221750},  {3.99, 3.3068221750},
        {5, 2.6486494307},  {10, 2.2836782025}, {20, 2.1330254805}, {20.5, 2.1330254805},
    };
    for (const auto& c : cases)
    {
        const std::optional<double> k = CoverageFactor(c.degrees);
        ASSERT_TRUE(k) << c.degrees;
        EXPECT_NEAR(*k, c.k, 1e-8) << c.degrees;
    }
}

TEST(CoverageFactor, TwoExactlyForInfiniteDegreesAndNearTwoForMany)
{
    EXPECT_EQ(CoverageFactor(kInfinity), 2.0);
    // t with ν degrees of freedom exceeds the normal quantile by about (z³ + z)/(4ν) = 2.5/ν.
    const std::optional<double> many = CoverageFactor(1e6);
    ASSERT_TRUE(many);
    EXPECT_NEAR(*many, 2.0 + 2.5e-6, 1e-9);
}

TEST(CoverageFactor, NoneBelowOneDegree)
{
    for (const double degrees : {0.999, 0.5, 0.0, -3.0, -kInfinity, std::nan("")})
        EXPECT_FALSE(CoverageFactor(degrees)) << degrees;
}

} // namespace
