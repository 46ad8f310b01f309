#include "calc/Calculation.h"
#include "unit/ExactReferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using exact_references::DataSet;
using exact_references::kDataSets;

std::vector<double> Readings(const DataSet& set)
{
    std::vector<double> readings;
    for (const exact_references::Block& block : set.blocks)
    {
        for (std::size_t i = 0; i < block.repeat; ++i)
        {
            readings.insert(readings.end(), block.pattern.begin(), block.pattern.end());
        }
    }
    return readings;
}

// Number of doubles between a and b: the bit patterns, mapped so that they order like the values.
std::int64_t UlpDistance(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
    {
        return std::numeric_limits<std::int64_t>::max();
    }
    auto ordered = [](double x) {
        std::int64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

struct Figures
{
    double mean;
    double stdDevOfMean;
};

Figures Engine(const std::vector<double>& readings)
{
    CCalculation calc;
    calc.results = readings;
    calc.Recalculate();
    return {calc.resultAverage, calc.resultAverStdDev};
}

// The formulas done the obvious way: one running sum for the mean, one for the squares.
Figures Naive(const std::vector<double>& readings)
{
    const double n = static_cast<double>(readings.size());
    double sum = 0.0;
    for (const double r : readings)
    {
        sum += r;
    }
    const double mean = sum / n;
    double squares = 0.0;
    for (const double r : readings)
    {
        squares += (r - mean) * (r - mean);
    }
    return {mean, std::sqrt(squares / (n * (n - 1.0)))};
}

const DataSet& Set(const std::string& name)
{
    for (const DataSet& set : kDataSets)
    {
        if (name == set.name)
        {
            return set;
        }
    }
    throw std::logic_error("no data set " + name);
}

} // namespace

TEST(ExactnessTest, EngineStaysWithinFourUlpOfExactArithmetic)
{
    for (const DataSet& set : kDataSets)
    {
        SCOPED_TRACE(set.name);
        const Figures engine = Engine(Readings(set));
        EXPECT_LE(UlpDistance(engine.mean, set.mean), 4) << engine.mean << " vs " << set.mean;
        EXPECT_LE(UlpDistance(engine.stdDevOfMean, set.stdDevOfMean), 4)
            << engine.stdDevOfMean << " vs " << set.stdDevOfMean;
    }
}

// The references are worth something only if the obvious loop misses them.
TEST(ExactnessTest, NaiveLoopMissesTheReferences)
{
    const Figures offset = Naive(Readings(Set("large offset")));
    // About 125 and 40000 ulp with IEEE double arithmetic in source order.
    EXPECT_GT(UlpDistance(offset.mean, Set("large offset").mean), 50);
    EXPECT_GT(UlpDistance(offset.stdDevOfMean, Set("large offset").stdDevOfMean), 10000);

    // Cancelling large readings leave the mean to the small ones: about 6e6 ulp off.
    const Figures magnitudes = Naive(Readings(Set("magnitudes")));
    EXPECT_GT(UlpDistance(magnitudes.mean, Set("magnitudes").mean), 1000000);

    // Deviations from the rounded mean: the variance of 1 and the next double up comes out twice
    // the true one.
    const DataSet& pair = Set("near-constant pair");
    const Figures naivePair = Naive(Readings(pair));
    EXPECT_EQ(naivePair.mean, pair.mean);
    EXPECT_DOUBLE_EQ(naivePair.stdDevOfMean, std::sqrt(2.0) * pair.stdDevOfMean);
}

TEST(ExactnessTest, UlpDistanceCountsTheDoublesBetween)
{
    EXPECT_EQ(UlpDistance(1.0, std::nextafter(1.0, 2.0)), 1);
    EXPECT_EQ(UlpDistance(-0.0, 0.0), 0);
    EXPECT_EQ(UlpDistance(-std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::denorm_min()),
              2);
    EXPECT_EQ(UlpDistance(0x1.0p+1, 0x1.fffffffffffffp+0), 1);
}
