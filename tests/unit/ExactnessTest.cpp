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

// The readings times 2^exponent. The figures of readings scaled by a power of two are theirs
// scaled alike, so long as every number involved stays exact.
std::vector<double> Scaled(const std::vector<double>& readings, int exponent)
{
    std::vector<double> scaled;
    for (const double r : readings)
    {
        scaled.push_back(std::ldexp(r, exponent));
    }
    return scaled;
}

bool ScalesExactly(double x, int exponent)
{
    return std::ldexp(std::ldexp(x, exponent), -exponent) == x;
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

// Far from 1 the squares of the deviations overflow or sink into the subnormals (1e-308 and
// below), and the sum of large readings can overflow though their mean cannot.
TEST(ExactnessTest, EngineStaysWithinTwoUlpWhereverTheReadingsLie)
{
    struct Case
    {
        const char* set;
        int exponent;
    };
    std::vector<Case> cases;
    for (const DataSet& set : kDataSets)
    {
        cases.push_back({set.name, 600});
        cases.push_back({set.name, -600});
    }
    cases.push_back({"long run", 1000});            // readings near 1e308: the sum overflows
    cases.push_back({"near-constant", -960});       // deviations of 1e-305
    cases.push_back({"near-constant pair", -1000}); // a standard deviation of 1e-317
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.set) + " times 2^" + std::to_string(c.exponent));
        const DataSet& set = Set(c.set);
        const std::vector<double> readings = Readings(set);
        for (const double r : readings)
        {
            ASSERT_TRUE(ScalesExactly(r, c.exponent)) << r;
        }
        ASSERT_TRUE(ScalesExactly(set.mean, c.exponent));
        ASSERT_TRUE(ScalesExactly(set.stdDevOfMean, c.exponent));

        const Figures engine = Engine(Scaled(readings, c.exponent));
        const double mean = std::ldexp(set.mean, c.exponent);
        const double stdDevOfMean = std::ldexp(set.stdDevOfMean, c.exponent);
        EXPECT_LE(UlpDistance(engine.mean, mean), 2) << engine.mean << " vs " << mean;
        EXPECT_LE(UlpDistance(engine.stdDevOfMean, stdDevOfMean), 2)
            << engine.stdDevOfMean << " vs " << stdDevOfMean;
    }
}

// The exact figures, rounded once, from the same rational arithmetic as the references.
TEST(ExactnessTest, EngineStaysWithinTwoUlpAtTheEndsOfTheDoubles)
{
    struct Case
    {
        const char* name;
        std::vector<double> readings;
        Figures exact;
    };
    const double max = std::numeric_limits<double>::max();
    const Case cases[] = {
        {"largest pair", {max, 0x1.ffffffffffffep+1023}, {0x1.ffffffffffffep+1023, 0x1p+970}},
        {"largest, opposite", {max, -max}, {0.0, max}},
        {"largest, twice negated",
         {max, -max, -max},
         {-0x1.5555555555555p+1022, 0x1.5555555555555p+1023}},
        {"sum overflows", {1.7e308, 1.7e308}, {1.7e308, 0.0}},
        {"largest cancel", {max, max, -max, -max, 0.3}, {0.06, 0x1.c9f25c5bfedd8p+1022}},
        {"last digits of 1e300",
         {1e300, 1.0000000000000002e300, 1.0000000000000004e300, 1e300},
         {0x1.7e43c8800759dp+996, 0x1.ea33e2c83c140p+942}},
        {"last digits of 2^-1000", {0x1p-1000, 0x1.0000000000001p-1000}, {0x1p-1000, 0x1p-1053}},
        {"subnormal", {0x1p-1060, 0x1.8p-1060, 0x1.4p-1060}, {0x1.4p-1060, 0x1.27ap-1063}},
        {"subnormal, decimal",
         {1e-310, 2e-310, 3e-310, 4e-310},
         {2.5e-310, 0x0.00be1ef3c9310p-1022}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Figures engine = Engine(c.readings);
        EXPECT_LE(UlpDistance(engine.mean, c.exact.mean), 2)
            << engine.mean << " vs " << c.exact.mean;
        EXPECT_LE(UlpDistance(engine.stdDevOfMean, c.exact.stdDevOfMean), 2)
            << engine.stdDevOfMean << " vs " << c.exact.stdDevOfMean;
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
