/*
 * Checks the weighing calculation engine against hand-computed figures, closed formulas and a
 * simple model of its own. The early tests drive a CCalculation through its mutators or by writing
 * its public fields, then read the derived fields back: mean, spread, error and expanded
 * uncertainty. Marks, impossible values written into derived fields, reveal whether a call
 * recalculated, since a recalculation overwrites them. A long random run keeps a Shadow copy of
 * the inputs and derives the expected figures from it with plain loops. The last tests compare two
 * engines bit by bit, so there the order of the readings and every rounding step matter.
 */
#include "calc/Calculation.h"
#include "calc/Weight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace
{

// What the display shows: fixed notation, six decimals, independent of any locale.
std::string Fixed6(double value)
{
    // The longest finite double in this format takes a sign, 309 digits, a point and 6 decimals,
    // 317 characters in all, so 400 leaves room and the error code of to_chars is not needed.
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6).ptr;
    // to_chars writes no terminating null, so the string is built from the two ends of the written
    // range.
    return std::string(buffer, end);
}

// The worked example: reading division 0.01, one standard (100 g, error 0.001 g, k = 2,
// U = 0.0016 g), three readings and a coverage factor of 2 for the point.
void LoadWorkedExample(CCalculation& calc)
{
    calc.SetScaleParams(0.01, 0.0, 200.0);
    calc.SetVerParams(100.0, 2.0);
    // The coverage factor comes before the expanded uncertainty here, the reverse of
    // CWeight::SetParams; swapping them would still compile, as all four arguments are doubles.
    calc.AddWeight(100.0, 0.001, 2.0, 0.0016);
    calc.AddResult(100.002);
    calc.AddResult(100.003);
    calc.AddResult(100.001);
}

// Compares by value, except that two NaNs count as equal: a standard with k = 0 and U = 0 has a
// NaN stdUncertainity and must still match its copy. Zeros of either sign are equal too.
bool SameWeight(const SWeight& a, const SWeight& b)
{
    auto same = [](double x, double y) {
        return x == y || (std::isnan(x) && std::isnan(y));
    };
    return same(a.nominalMass, b.nominalMass) && same(a.error, b.error) &&
           same(a.extCoefficient, b.extCoefficient) && same(a.extUncertainity, b.extUncertainity) &&
           same(a.stdUncertainity, b.stdUncertainity);
}

// The size check guards the indexing below. Being an ASSERT inside a helper, it returns from this
// function only, and the calling test carries on.
void ExpectSameWeights(const ArrayOfWeights& actual, const ArrayOfWeights& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_TRUE(SameWeight(actual[i], expected[i])) << "standard " << i;
    }
}

} // namespace

TEST(CWeightTest, StartsAsANewStandardWithCoverageFactorTwo)
{
    const CWeight weight;
    EXPECT_EQ(weight.nominalMass, 0.0);
    EXPECT_EQ(weight.error, 0.0);
    EXPECT_EQ(weight.extUncertainity, 0.0);
    EXPECT_EQ(weight.extCoefficient, 2.0);
}

// Four different values are used so that any two parameters stored in each other's place would
// show.
TEST(CWeightTest, SetParamsTakesExpandedUncertaintyBeforeCoverageFactor)
{
    CWeight weight;
    weight.SetParams(1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(weight.nominalMass, 1.0);
    EXPECT_EQ(weight.error, 2.0);
    EXPECT_EQ(weight.extUncertainity, 3.0);
    EXPECT_EQ(weight.extCoefficient, 4.0);
}

TEST(SWeightTest, IsAPlainRecordWithCoverageFactorBeforeExpandedUncertainty)
{
    // Checked at compile time: five doubles with no padding and no virtual table. The brace lists
    // of standards further down fill the fields in declaration order, so reordering the members
    // would silently change their meaning.
    static_assert(std::is_standard_layout_v<SWeight> && std::is_trivially_copyable_v<SWeight>);
    static_assert(!std::is_polymorphic_v<SWeight> && sizeof(SWeight) == 5 * sizeof(double));
    const SWeight weight{1.0, 2.0, 3.0, 4.0, 5.0};
    EXPECT_EQ(weight.nominalMass, 1.0);
    EXPECT_EQ(weight.error, 2.0);
    EXPECT_EQ(weight.extCoefficient, 3.0);
    EXPECT_EQ(weight.extUncertainity, 4.0);
    EXPECT_EQ(weight.stdUncertainity, 5.0);
}

TEST(CalculationTest, NewEngineHasEveryValueZero)
{
    const CCalculation calc;
    for (const double value :
         {calc.scaleReadingUnit, calc.scaleStdUncertainity, calc.scaleMinLoad, calc.scaleMaxLoad,
          calc.weightNominalMassSum, calc.weightErrorSum, calc.resultAverage, calc.resultAverStdDev,
          calc.verCurrentLoad, calc.verResultError, calc.verExtUncertainity,
          calc.verExtCoefficient})
    {
        EXPECT_EQ(value, 0.0);
    }
    EXPECT_EQ(calc.resultCount, 0);
    EXPECT_TRUE(calc.results.empty());
    EXPECT_TRUE(calc.weights.empty());
}

// Follows the worked example through each stage of the calculation, first as rounded for display
// and then to nearly full double precision.
TEST(CalculationTest, OneStandardAndThreeReadingsGiveEveryResultAsDisplayed)
{
    CCalculation calc;
    LoadWorkedExample(calc);

    // Half a division over root three: 0.005 / 1.7320508 = 0.0028868.
    EXPECT_EQ(Fixed6(calc.scaleStdUncertainity), "0.002887");
    ASSERT_EQ(calc.weights.size(), 1u);
    EXPECT_EQ(calc.weights[0].extCoefficient, 2.0);
    EXPECT_EQ(calc.weights[0].extUncertainity, 0.0016);
    EXPECT_DOUBLE_EQ(calc.weights[0].stdUncertainity, 0.0008);
    EXPECT_EQ(Fixed6(calc.weightNominalMassSum), "100.000000");
    EXPECT_EQ(Fixed6(calc.weightErrorSum), "0.001000");
    EXPECT_EQ(calc.resultCount, 3);
    EXPECT_EQ(Fixed6(calc.resultAverage), "100.002000");
    // The deviations from 100.002 are 0, 0.001 and -0.001; their squares sum to 2e-6, and
    // sqrt(2e-6 / (3 * 2)) = 0.000577. This is the deviation of the mean, not of a single reading.
    EXPECT_EQ(Fixed6(calc.resultAverStdDev), "0.000577");
    // The mean less the mass and error of the standard: 100.002 - (100 + 0.001) = 0.001.
    EXPECT_EQ(Fixed6(calc.verResultError), "0.001000");
    // The squared parts are 8.3333e-6 for the scale, 3.333e-7 for the readings and 6.4e-7 for the
    // standard; the root of their sum is 0.0030507, doubled by the point's factor of 2.
    EXPECT_EQ(Fixed6(calc.verExtUncertainity), "0.006101");

    // The same figures beyond display precision, from the closed forms: s = sqrt(1e-6 / 3).
    EXPECT_NEAR(calc.scaleStdUncertainity, 0.005 / std::sqrt(3.0), 1e-17);
    // Doubles near 100 lie about 1.4e-14 apart, so this tolerance admits a neighbour of the
    // expected value and nothing further.
    EXPECT_NEAR(calc.resultAverage, 100.002, 2e-14);
    EXPECT_NEAR(calc.resultAverStdDev, std::sqrt(1e-6 / 3.0), 1e-14);
    EXPECT_NEAR(calc.verResultError, 0.001, 1e-13);
    EXPECT_NEAR(calc.verExtUncertainity,
                2.0 * std::sqrt(0.0001 / 12.0 + 1e-6 / 3.0 + 0.0008 * 0.0008), 1e-14);
}

TEST(CalculationTest, ScaleUncertaintyIsHalfADivisionOverRootThree)
{
    CCalculation calc;
    calc.SetScaleParams(0.1, 0.0, 0.0);
    EXPECT_NEAR(calc.scaleStdUncertainity, 0.028867513459481, 1e-15);
    // The combined uncertainty is already nonzero here, but it is multiplied by a coverage factor
    // nobody has set yet.
    EXPECT_EQ(calc.verExtUncertainity, 0.0) << "the point's coverage factor is still 0";

    calc.SetVerParams(0.0, 2.0);
    EXPECT_NEAR(calc.verExtUncertainity, 0.057735026918963, 1e-15);
    EXPECT_EQ(calc.verCurrentLoad, 0.0);
    EXPECT_EQ(calc.verExtCoefficient, 2.0);
}

// The reading division stays 0.01 while the new limits, 5 to 7, exclude the point's load of 100;
// the expanded uncertainty must still come out identical.
TEST(CalculationTest, SetScaleParamsStoresTheLoadLimitsWithoutUsingThem)
{
    CCalculation calc;
    LoadWorkedExample(calc);
    const double expanded = calc.verExtUncertainity;
    calc.SetScaleParams(0.01, 5.0, 7.0);
    EXPECT_EQ(calc.scaleMinLoad, 5.0);
    EXPECT_EQ(calc.scaleMaxLoad, 7.0);
    EXPECT_EQ(calc.verExtUncertainity, expanded);
}

// With one reading the divisor n * (n - 1) would be 0, so the spread has to be a plain 0 instead
// of 0 / 0. The comparisons are exact because nothing needs rounding.
TEST(CalculationTest, SingleReadingIsItsOwnMeanWithNoSpread)
{
    CCalculation calc;
    calc.AddResult(12.345);
    EXPECT_EQ(calc.resultCount, 1);
    EXPECT_EQ(calc.resultAverage, 12.345);
    EXPECT_EQ(calc.resultAverStdDev, 0.0);
    EXPECT_EQ(calc.verResultError, 12.345);
}

TEST(CalculationTest, TwoReadingsWithoutStandardsOrScaleUncertainty)
{
    CCalculation calc;
    calc.SetScaleParams(0.0, 0.0, 0.0);
    calc.SetVerParams(10.0, 2.0);
    calc.AddResult(10.0);
    calc.AddResult(10.2);
    EXPECT_EQ(Fixed6(calc.resultAverage), "10.100000");
    EXPECT_EQ(Fixed6(calc.resultAverStdDev), "0.100000");
    // The error is taken against the sum of the standards, not against the point's load of 10;
    // with no standards that sum is 0 and the whole mean remains.
    EXPECT_EQ(Fixed6(calc.verResultError), "10.100000");
    // The deviations are -0.1 and 0.1, so the spread is sqrt(0.02 / (2 * 1)) = 0.1, and the
    // coverage factor 2 doubles it.
    EXPECT_EQ(Fixed6(calc.verExtUncertainity), "0.200000");
}

TEST(CalculationTest, StandardsWithoutReadingsStillCountInErrorAndUncertainty)
{
    CCalculation calc;
    calc.SetScaleParams(0.01, 0.0, 200.0);
    calc.SetVerParams(100.0, 2.0);
    calc.AddWeight(100.0, 0.001, 2.0, 0.0016);
    EXPECT_EQ(calc.resultCount, 0);
    EXPECT_EQ(calc.resultAverage, 0.0);
    // Without readings the mean counts as 0, giving 0 - (100 + 0.001).
    EXPECT_EQ(Fixed6(calc.verResultError), "-100.001000");
    EXPECT_NEAR(calc.verExtUncertainity, 2.0 * std::sqrt(0.0001 / 12.0 + 0.0008 * 0.0008), 1e-15);
}

TEST(CalculationTest, MutatorsKeepElementsInEntryOrder)
{
    CCalculation calc;
    calc.AddResult(1.0);
    calc.AddResult(2.0);
    calc.AddResult(4.0);
    calc.DeleteResult(0);
    EXPECT_EQ(calc.results, (ArrayOfDoubles{2.0, 4.0}));
    EXPECT_EQ(calc.resultAverage, 3.0);
    // After the deletion, index 1 names what was entered third: indices follow the current
    // positions, not the order of entry.
    calc.EditResult(1, 8.0);
    EXPECT_EQ(calc.results, (ArrayOfDoubles{2.0, 8.0}));
    EXPECT_EQ(calc.resultAverage, 5.0);

    calc.AddWeight(1.0, 0.1, 2.0, 0.2);
    calc.AddWeight(2.0, 0.2, 2.0, 0.4);
    calc.AddWeight(5.0, 0.5, 2.0, 1.0);
    calc.DeleteWeight(0);
    // The fifth number of each standard is derived, U / k: 0.4 / 2 = 0.2 and 1.0 / 2 = 0.5.
    ExpectSameWeights(calc.weights, {{2.0, 0.2, 2.0, 0.4, 0.2}, {5.0, 0.5, 2.0, 1.0, 0.5}});
    EXPECT_EQ(calc.weightNominalMassSum, 7.0);

    // U = 2.0 over k = 4.0 gives 0.5 again, so the edited standard keeps its derived uncertainty
    // although both of its inputs changed.
    calc.EditWeight(1, 20.0, 0.25, 4.0, 2.0);
    ExpectSameWeights(calc.weights, {{2.0, 0.2, 2.0, 0.4, 0.2}, {20.0, 0.25, 4.0, 2.0, 0.5}});
    EXPECT_EQ(calc.weightNominalMassSum, 22.0);
    EXPECT_DOUBLE_EQ(calc.weightErrorSum, 0.45);
}

TEST(CalculationTest, RecalculationRewritesEachStandardsUncertainty)
{
    CCalculation calc;
    calc.AddWeight(100.0, 0.0, 2.0, 0.0016);
    // Writing the public field goes round the mutators, so the derived value stays stale until
    // Recalculate is called; it then becomes 0.0016 / 4 = 0.0004.
    calc.weights[0].extCoefficient = 4.0;
    calc.Recalculate();
    EXPECT_DOUBLE_EQ(calc.weights[0].stdUncertainity, 0.0004);
}

// An index at or past the count must leave every field alone, derived ones included: the fields
// are overwritten with marks first, so a recalculation would show as a mark that went away.
TEST(CalculationTest, IndexPastTheEndChangesNothingAndDoesNotRecalculate)
{
    using Mutator = std::function<void(CCalculation&, unsigned long)>;
    // One mutator wrapped to take just an index, so that the same checks can run over all four.
    struct Case
    {
        const char* name;
        Mutator mutate;
        // Chooses the list whose length bounds the index: the readings when true, the standards
        // when false.
        bool onReadings;
    };
    const Case cases[] = {
        {"EditResult", [](CCalculation& c, unsigned long i) { c.EditResult(i, 1.0); }, true},
        {"DeleteResult", [](CCalculation& c, unsigned long i) { c.DeleteResult(i); }, true},
        {"EditWeight",
         [](CCalculation& c, unsigned long i) { c.EditWeight(i, 1.0, 1.0, 1.0, 1.0); }, false},
        {"DeleteWeight", [](CCalculation& c, unsigned long i) { c.DeleteWeight(i); }, false},
    };

    for (const Case& testCase : cases)
    {
        CCalculation reference;
        LoadWorkedExample(reference);
        // Leaves two standards against three readings. With unequal lengths, a standard's index of
        // 2 checked against the wrong list would be let through and noticed.
        reference.AddWeight(2.0, 0.0, 2.0, 0.0002);
        // The marks go in after the last mutator call, since any later one would replace them.
        // Each is a different negative number that this input cannot produce, so a failure also
        // tells which field was touched.
        reference.scaleStdUncertainity = -1.0;
        reference.weightNominalMassSum = -2.0;
        reference.weightErrorSum = -3.0;
        reference.resultAverage = -4.0;
        reference.resultAverStdDev = -5.0;
        reference.resultCount = -6;
        reference.verResultError = -7.0;
        reference.verExtUncertainity = -8.0;
        reference.weights[0].stdUncertainity = -9.0;

        const unsigned long count =
            testCase.onReadings ? reference.results.size() : reference.weights.size();
        // ULONG_MAX is included because adding 1 to it wraps to 0, which would slip past a bounds
        // check written as index + 1 <= count.
        for (const unsigned long index : {count, count + 1, ULONG_MAX})
        {
            SCOPED_TRACE(std::string(testCase.name) + " at " + std::to_string(index));
            // A fresh copy for each index keeps one failing call from spoiling the next
            // comparison.
            CCalculation calc = reference;
            testCase.mutate(calc, index);
            EXPECT_EQ(calc.scaleReadingUnit, reference.scaleReadingUnit);
            EXPECT_EQ(calc.scaleMinLoad, reference.scaleMinLoad);
            EXPECT_EQ(calc.scaleMaxLoad, reference.scaleMaxLoad);
            EXPECT_EQ(calc.verCurrentLoad, reference.verCurrentLoad);
            EXPECT_EQ(calc.verExtCoefficient, reference.verExtCoefficient);
            EXPECT_EQ(calc.scaleStdUncertainity, -1.0);
            EXPECT_EQ(calc.weightNominalMassSum, -2.0);
            EXPECT_EQ(calc.weightErrorSum, -3.0);
            EXPECT_EQ(calc.resultAverage, -4.0);
            EXPECT_EQ(calc.resultAverStdDev, -5.0);
            EXPECT_EQ(calc.resultCount, -6);
            EXPECT_EQ(calc.verResultError, -7.0);
            EXPECT_EQ(calc.verExtUncertainity, -8.0);
            EXPECT_EQ(calc.results, reference.results);
            ExpectSameWeights(calc.weights, reference.weights);
        }

        // The last valid index does recalculate, so the marks above would have caught it.
        CCalculation calc = reference;
        testCase.mutate(calc, count - 1);
        EXPECT_NE(calc.resultCount, -6) << testCase.name;
        EXPECT_GT(calc.scaleStdUncertainity, 0.0) << testCase.name;
    }
}

TEST(CalculationTest, DeletingTheOnlyStandardBringsBothSumsToZero)
{
    CCalculation calc;
    LoadWorkedExample(calc);
    calc.DeleteWeight(0);
    EXPECT_TRUE(calc.weights.empty());
    EXPECT_EQ(calc.weightNominalMassSum, 0.0);
    EXPECT_EQ(calc.weightErrorSum, 0.0);
    // Exact equality holds because the mean less a sum of exactly 0 is the mean itself.
    EXPECT_EQ(calc.verResultError, calc.resultAverage);
}

// Initialize clears the readings, the standards and the point, but not the scale. It does not
// recalculate either, so three derived fields keep old values until the next mutator runs.
TEST(CalculationTest, InitializeStartsANewPointAndKeepsTheScale)
{
    CCalculation calc;
    LoadWorkedExample(calc);
    const CCalculation before = calc;

    calc.Initialize();
    EXPECT_TRUE(calc.results.empty());
    EXPECT_TRUE(calc.weights.empty());
    EXPECT_EQ(calc.resultCount, 0);
    for (const double value :
         {calc.resultAverage, calc.resultAverStdDev, calc.verCurrentLoad, calc.verResultError,
          calc.verExtUncertainity, calc.verExtCoefficient})
    {
        EXPECT_EQ(value, 0.0);
    }
    EXPECT_EQ(calc.scaleReadingUnit, before.scaleReadingUnit);
    EXPECT_EQ(calc.scaleMinLoad, before.scaleMinLoad);
    EXPECT_EQ(calc.scaleMaxLoad, before.scaleMaxLoad);
    // Not recalculated: these still describe the previous point.
    EXPECT_EQ(calc.scaleStdUncertainity, before.scaleStdUncertainity);
    EXPECT_EQ(calc.weightNominalMassSum, before.weightNominalMassSum);
    EXPECT_EQ(calc.weightErrorSum, before.weightErrorSum);

    // The first recalculation since Initialize: the sums left from the previous point drop to 0
    // now that there are no standards.
    calc.SetVerParams(0.0, 2.0);
    EXPECT_EQ(calc.weightNominalMassSum, 0.0);
    EXPECT_EQ(calc.weightErrorSum, 0.0);
    EXPECT_EQ(calc.resultAverage, 0.0);
    EXPECT_EQ(calc.resultAverStdDev, 0.0);
    EXPECT_EQ(calc.verResultError, 0.0);
    // Only the scale's part remains under the root, so the result is twice that part, give or take
    // the rounding of squaring it and taking the root.
    EXPECT_DOUBLE_EQ(calc.verExtUncertainity, 2.0 * calc.scaleStdUncertainity);
}

// A standard with k = 0 is accepted, and the division follows IEEE rules: 0.0016 / 0 is infinite,
// -0.0016 / 0 is negative infinity and 0 / 0 is NaN.
TEST(CalculationTest, ZeroCoverageFactorOfAStandardIsNotGuarded)
{
    struct Case
    {
        double extUncertainity;
        double stdUncertainity;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& testCase : {Case{0.0016, inf}, Case{-0.0016, -inf}, Case{0.0, nan}})
    {
        SCOPED_TRACE(testCase.extUncertainity);
        CCalculation calc;
        LoadWorkedExample(calc);
        calc.AddWeight(50.0, 0.0, 0.0, testCase.extUncertainity);
        calc.AddWeight(20.0, 0.0, 2.0, 0.0002); // a finite term after the infinite one
        ASSERT_EQ(calc.weights.size(), 3u);
        // Index 1 is the standard with k = 0; index 0 belongs to the worked example.
        const double stdUncertainity = calc.weights[1].stdUncertainity;
        const double expanded = calc.verExtUncertainity;
        if (std::isnan(testCase.stdUncertainity))
        {
            EXPECT_TRUE(std::isnan(stdUncertainity)) << stdUncertainity;
            EXPECT_TRUE(std::isnan(expanded)) << expanded;
        }
        else
        {
            EXPECT_EQ(stdUncertainity, testCase.stdUncertainity);
            // The term is squared before it is summed, so negative infinity also ends as positive
            // infinity.
            EXPECT_EQ(expanded, inf);
        }
        // The sums of masses and the statistics of the readings are unaffected.
        EXPECT_EQ(calc.weightNominalMassSum, 170.0);
        EXPECT_EQ(Fixed6(calc.resultAverStdDev), "0.000577");
    }
}

TEST(CalculationTest, ZeroCoverageFactorOfThePointGivesZeroExpandedUncertainty)
{
    CCalculation calc;
    LoadWorkedExample(calc);
    calc.SetVerParams(100.0, 0.0);
    EXPECT_EQ(calc.verExtUncertainity, 0.0);
    EXPECT_EQ(Fixed6(calc.verResultError), "0.001000");
}

TEST(CalculationTest, InfiniteReadingsFollowIeeeArithmetic)
{
    const double inf = std::numeric_limits<double>::infinity();
    CCalculation calc;
    calc.AddResult(1.0);
    calc.AddResult(inf);
    EXPECT_EQ(calc.resultAverage, inf);
    // With an infinite mean, the infinite reading deviates by inf - inf, which is NaN and carries
    // through the sum of squares.
    EXPECT_TRUE(std::isnan(calc.resultAverStdDev));
    calc.AddResult(-inf);
    // The sum now holds both infinities, and inf + -inf is NaN.
    EXPECT_TRUE(std::isnan(calc.resultAverage));
}

TEST(CalculationTest, NonFiniteReadingsFollowIeeeArithmeticAtAnyMagnitude)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double max = std::numeric_limits<double>::max();
    struct Case
    {
        std::vector<double> readings;
        double mean; // NaN where the mean is NaN; the standard deviation is NaN throughout
    };
    // In the last two rows, readings 1 and 5 are four apart: summed on their own, -max and -max
    // overflow to -inf, which would turn the leading inf into NaN.
    const Case cases[] = {
        {{1e300, inf}, inf},
        {{1e-300, -inf}, -inf},
        {{1e300, nan}, nan},
        {{nan, 1e-300}, nan},
        {{max, nan, max}, nan},
        // In the readings' order the sum is infinite from the start; every fourth reading alone
        // would overflow the other way and give NaN.
        {{inf, -max, 0, 0, 0, -max}, inf},
        {{-inf, max, 0, 0, 0, max}, -inf},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.readings));
        CCalculation calc;
        // The list is set directly and calculated once, so the outcome depends on this full set
        // alone and not on any shorter one before it.
        calc.results = c.readings;
        calc.Recalculate();
        if (std::isnan(c.mean))
        {
            EXPECT_TRUE(std::isnan(calc.resultAverage)) << calc.resultAverage;
        }
        else
        {
            EXPECT_EQ(calc.resultAverage, c.mean);
        }
        EXPECT_TRUE(std::isnan(calc.resultAverStdDev)) << calc.resultAverStdDev;
    }
}

TEST(CalculationTest, FiniteRunningSumGivesAFiniteMeanWhateverTheLanes)
{
    // In the readings' order the running sum never leaves the doubles, so neither may the mean,
    // though the same readings taken every fourth one would overflow.
    struct Case
    {
        std::vector<double> readings;
        double mean;
    };
    const double big = 1e308;
    // In the first row the running sum goes 1e308, 0, 0, 0, 1e308, 0. Readings 0 and 4 added
    // together would give 2e308, beyond the largest double of about 1.8e308.
    const Case cases[] = {
        {{big, -big, 0, 0, big, -big}, 0.0},
        {{big, -big, 0, 0, big, -big, 0, 0, 6.0}, 6.0 / 9.0},
        {{big, -big, -big, big, big, -big, -big, big}, 0.0},
        {{-big, big, -big, big, -big, big, -big, big, 0, 0, 0, 0, 13.0}, 1.0},
    };
    for (const Case& c : cases)
    {
        CCalculation calc;
        for (const double r : c.readings)
            calc.AddResult(r);
        // Compared exactly: the large values must cancel without residue, leaving 6 over 9
        // readings or 13 over 13.
        EXPECT_EQ(calc.resultAverage, c.mean) << c.readings.size() << " readings";
    }
}

namespace
{

// Every derived figure, as the formulas give them with plain double loops.
struct Derived
{
    double scaleStdUncertainity = 0.0;
    double weightNominalMassSum = 0.0;
    double weightErrorSum = 0.0;
    double resultAverage = 0.0;
    double resultAverStdDev = 0.0;
    int resultCount = 0;
    double verResultError = 0.0;
    double verExtUncertainity = 0.0;

    // How large the summed terms were, which bounds how far plain loops may be off.
    double readingMagnitude = 0.0;
    // Sums of absolute values. Errors of opposite sign can cancel to almost nothing while their
    // rounding does not, so a tolerance taken from the sum itself would be too tight.
    double massMagnitude = 0.0;
    double errorMagnitude = 0.0;
};

// The inputs as the caller gave them, kept apart from the engine.
struct Shadow
{
    double readingUnit = 0.0;
    double minLoad = 0.0;
    double maxLoad = 0.0;
    double currentLoad = 0.0;
    double coverage = 0.0;
    std::vector<double> results;
    // These records carry their stdUncertainity as well, filled in by the generator, so the
    // engine's own division is checked along with the inputs.
    std::vector<SWeight> weights;
};

// Works from the inputs alone and starts from zeros, so nothing of an earlier step can leak into
// the expected figures. Coverage factors of standards must not be 0 here; the random run draws
// them from 1 to 3.
Derived NaiveRecalculation(const Shadow& in)
{
    Derived out;
    out.scaleStdUncertainity = 0.5 * in.readingUnit / std::sqrt(3.0);
    double sumU2 = 0.0;
    for (const SWeight& w : in.weights)
    {
        out.weightNominalMassSum += w.nominalMass;
        out.weightErrorSum += w.error;
        out.massMagnitude += std::fabs(w.nominalMass);
        out.errorMagnitude += std::fabs(w.error);
        sumU2 += (w.extUncertainity / w.extCoefficient) * (w.extUncertainity / w.extCoefficient);
    }
    const std::size_t n = in.results.size();
    out.resultCount = static_cast<int>(n);
    if (n >= 1)
    {
        double sum = 0.0;
        for (const double r : in.results)
        {
            sum += r;
            // The largest absolute reading rather than a sum, since the error of a mean scales
            // with the size of its terms.
            out.readingMagnitude = std::max(out.readingMagnitude, std::fabs(r));
        }
        out.resultAverage = sum / static_cast<double>(n);
    }
    // Below two readings the spread keeps its initial 0; for n = 1 the formula would divide by 0.
    if (n >= 2)
    {
        double squares = 0.0;
        for (const double r : in.results)
        {
            squares += (r - out.resultAverage) * (r - out.resultAverage);
        }
        // Both factors are doubles, so the product is not formed in integers. Dividing by n * (n -
        // 1) gives the deviation of the mean.
        out.resultAverStdDev = std::sqrt(squares / (static_cast<double>(n) * (n - 1.0)));
    }
    out.verResultError = out.resultAverage - (out.weightNominalMassSum + out.weightErrorSum);
    out.verExtUncertainity =
        in.coverage * std::sqrt(out.scaleStdUncertainity * out.scaleStdUncertainity +
                                out.resultAverStdDev * out.resultAverStdDev + sumU2);
    return out;
}

} // namespace

// Long random sequences of every mutator, out-of-range indices and new points included, each
// step checked against a model that recalculates only where the engine must.
TEST(CalculationTest, RandomMutationsAgreeWithAPlainRecalculation)
{
    // The fixed seed makes a failing step repeatable with the same standard library; the
    // distributions may draw other values from another one.
    std::mt19937 rng(20240611u);
    auto uniform = [&rng](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(rng);
    };
    auto index = [&rng](std::size_t count) {
        // Indices run up to one past the count, so that out-of-range ones come up often.
        std::uniform_int_distribution<unsigned long> distribution(0, count + 1);
        // Both bounds are inclusive: with three entries the index runs from 0 to 4, and 3 and 4
        // are out of range. With an empty list, 0 and 1 both are.
        return distribution(rng);
    };
    auto reading = [&]() {
        // About one reading in twenty is an outlier. The others lie within 0.05 of 200, where the
        // deviations are tiny beside the readings and rounding in the mean matters most.
        return uniform(0.0, 1.0) < 0.05 ? uniform(-1000.0, 1000.0) : uniform(199.95, 200.05);
    };
    const double coverageFactors[] = {1.0, 2.0, 2.5, 3.0};
    auto standard = [&]() {
        const double k = coverageFactors[std::uniform_int_distribution<int>(0, 3)(rng)];
        const double u = uniform(0.0, 0.01);
        // Braces evaluate from left to right, which fixes the order of the random draws. The last
        // value must be the plain quotient u / k, because it is compared exactly with the
        // engine's.
        return SWeight{uniform(0.001, 500.0), uniform(-0.01, 0.01), k, u, u / k};
    };

    CCalculation calc;
    Shadow shadow;
    Derived expected;
    for (int step = 0; step < 4000; ++step)
    {
        // Cleared by an out-of-range index or a new point; the engine must then leave its derived
        // fields alone, and the expected figures stay as they were.
        bool recalculates = true;
        // Out of 200 values, 115 act on readings, 65 on standards, 9 on the scale and 9 on the
        // point; the remaining 2 start a new point. Additions outnumber deletions, so the lists
        // tend to grow between new points.
        const int op = std::uniform_int_distribution<int>(0, 199)(rng);
        if (op < 60)
        {
            const double r = reading();
            calc.AddResult(r);
            shadow.results.push_back(r);
        }
        else if (op < 90)
        {
            const unsigned long i = index(shadow.results.size());
            const double r = reading();
            calc.EditResult(i, r);
            recalculates = i < shadow.results.size();
            if (recalculates)
            {
                shadow.results[i] = r;
            }
        }
        else if (op < 115)
        {
            const unsigned long i = index(shadow.results.size());
            calc.DeleteResult(i);
            // Decided before the model erases anything: afterwards, deleting index 2 of three
            // readings would look out of range.
            recalculates = i < shadow.results.size();
            if (recalculates)
            {
                shadow.results.erase(shadow.results.begin() + static_cast<long>(i));
            }
        }
        else if (op < 140)
        {
            const SWeight w = standard();
            calc.AddWeight(w.nominalMass, w.error, w.extCoefficient, w.extUncertainity);
            shadow.weights.push_back(w);
        }
        else if (op < 160)
        {
            const unsigned long i = index(shadow.weights.size());
            const SWeight w = standard();
            calc.EditWeight(i, w.nominalMass, w.error, w.extCoefficient, w.extUncertainity);
            recalculates = i < shadow.weights.size();
            if (recalculates)
            {
                shadow.weights[i] = w;
            }
        }
        else if (op < 180)
        {
            const unsigned long i = index(shadow.weights.size());
            calc.DeleteWeight(i);
            recalculates = i < shadow.weights.size();
            if (recalculates)
            {
                shadow.weights.erase(shadow.weights.begin() + static_cast<long>(i));
            }
        }
        else if (op < 189)
        {
            // The division may come out negative, which makes the scale's uncertainty negative
            // too; its tolerance below therefore uses the absolute value.
            shadow.readingUnit = uniform(-0.01, 0.1);
            shadow.minLoad = uniform(0.0, 10.0);
            shadow.maxLoad = uniform(100.0, 1000.0);
            calc.SetScaleParams(shadow.readingUnit, shadow.minLoad, shadow.maxLoad);
        }
        else if (op < 198)
        {
            shadow.currentLoad = uniform(0.0, 1000.0);
            shadow.coverage = uniform(0.0, 3.0);
            calc.SetVerParams(shadow.currentLoad, shadow.coverage);
        }
        else
        {
            calc.Initialize();
            recalculates = false;
            shadow.currentLoad = 0.0;
            shadow.coverage = 0.0;
            shadow.results.clear();
            shadow.weights.clear();
            // The two sums and the scale's uncertainty survive Initialize, so they are carried
            // over the reset. Their magnitudes go with them, or the tolerances would shrink to 0
            // and reject ordinary rounding differences.
            const Derived kept = expected;
            expected = Derived();
            expected.scaleStdUncertainity = kept.scaleStdUncertainity;
            expected.weightNominalMassSum = kept.weightNominalMassSum;
            expected.weightErrorSum = kept.weightErrorSum;
            expected.massMagnitude = kept.massMagnitude;
            expected.errorMagnitude = kept.errorMagnitude;
        }
        if (recalculates)
        {
            expected = NaiveRecalculation(shadow);
        }

        SCOPED_TRACE("step " + std::to_string(step) + ", operation " + std::to_string(op));
        // Inputs are stored, not computed, so they must match exactly. ASSERT ends the test at the
        // first mismatch, because every later step would build on it.
        ASSERT_EQ(calc.results, shadow.results);
        ExpectSameWeights(calc.weights, shadow.weights);
        ASSERT_EQ(calc.scaleReadingUnit, shadow.readingUnit);
        ASSERT_EQ(calc.scaleMinLoad, shadow.minLoad);
        ASSERT_EQ(calc.scaleMaxLoad, shadow.maxLoad);
        ASSERT_EQ(calc.verCurrentLoad, shadow.currentLoad);
        ASSERT_EQ(calc.verExtCoefficient, shadow.coverage);
        ASSERT_EQ(calc.resultCount, expected.resultCount);

        const double rel = 1e-12;
        ASSERT_NEAR(calc.scaleStdUncertainity, expected.scaleStdUncertainity,
                    rel * std::fabs(expected.scaleStdUncertainity));
        ASSERT_NEAR(calc.weightNominalMassSum, expected.weightNominalMassSum,
                    rel * expected.massMagnitude);
        ASSERT_NEAR(calc.weightErrorSum, expected.weightErrorSum, rel * expected.errorMagnitude);
        ASSERT_NEAR(calc.resultAverage, expected.resultAverage, rel * expected.readingMagnitude);
        // The second term covers rounding in the mean, which does not shrink with the spread: for
        // readings near 200 it allows 2e-13 even when they are nearly equal.
        ASSERT_NEAR(calc.resultAverStdDev, expected.resultAverStdDev,
                    rel * expected.resultAverStdDev + 1e-15 * expected.readingMagnitude);
        // The error is a difference of large figures that may nearly cancel, so the tolerance
        // follows the size of all its terms instead of the result.
        ASSERT_NEAR(
            calc.verResultError, expected.verResultError,
            rel * (expected.readingMagnitude + expected.massMagnitude + expected.errorMagnitude));
        ASSERT_NEAR(calc.verExtUncertainity, expected.verExtUncertainity,
                    rel * expected.verExtUncertainity);
    }
}

namespace
{

// Equal to the last bit, a NaN equal to a NaN of the same bits.
bool SameBits(double a, double b)
{
    // Copying the bytes is the defined way to read a double's bits. Plain == would call 0.0 and
    // -0.0 equal and a NaN different from itself.
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Compares the derived doubles and the readings by their bits, and the standards by value through
// ExpectSameWeights. The entered scale and point parameters are not part of it.
void ExpectSameBits(const CCalculation& actual, const CCalculation& expected)
{
    const struct
    {
        const char* name;
        double actual;
        double expected;
    } fields[] = {
        {"scaleStdUncertainity", actual.scaleStdUncertainity, expected.scaleStdUncertainity},
        {"weightNominalMassSum", actual.weightNominalMassSum, expected.weightNominalMassSum},
        {"weightErrorSum", actual.weightErrorSum, expected.weightErrorSum},
        {"resultAverage", actual.resultAverage, expected.resultAverage},
        {"resultAverStdDev", actual.resultAverStdDev, expected.resultAverStdDev},
        {"verResultError", actual.verResultError, expected.verResultError},
        {"verExtUncertainity", actual.verExtUncertainity, expected.verExtUncertainity},
    };
    for (const auto& field : fields)
    {
        EXPECT_TRUE(SameBits(field.actual, field.expected))
            << field.name << ": " << field.actual << " against " << field.expected;
    }
    EXPECT_EQ(actual.resultCount, expected.resultCount);
    // Guards the indexing below; on a mismatch the function returns here, leaving the standards
    // uncompared.
    ASSERT_EQ(actual.results.size(), expected.results.size());
    for (std::size_t i = 0; i < actual.results.size(); ++i)
    {
        EXPECT_TRUE(SameBits(actual.results[i], expected.results[i])) << "reading " << i;
    }
    ExpectSameWeights(actual.weights, expected.weights);
}

// `count` readings of a scale, alike in their leading digits, as a long day holds them.
std::vector<double> ScaleReadings(std::size_t count, double around, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> lastDigits(-50, 50);
    std::vector<double> readings(count);
    for (double& reading : readings)
    {
        // Whole thousandths between -0.050 and 0.050 are added, so around 5020.03 the readings run
        // from 5019.98 to 5020.08 with many repeats.
        reading = around + lastDigits(rng) * 0.001;
    }
    return readings;
}

} // namespace

// Readings added at once leave the engine exactly as the same readings added one at a time, in
// every path of the calculation: plain, compensated over many readings, rescaled for huge or tiny
// magnitudes, overflowing lanes, infinities and NaN.
TEST(CalculationTest, ReadingsAddedAtOnceMatchThemAddedOneAtATime)
{
    const double big = 1e308;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        // Entered one at a time into both engines, ahead of the readings under test.
        std::vector<double> before;
        std::vector<double> added;
    };
    // The rows are chosen by magnitude: squaring 1e300 would overflow and squaring 1e-300 would
    // vanish to 0, while 2e-310 is already below the normal range of doubles.
    const Case cases[] = {
        {"into an empty point", {}, {100.002, 100.003, 100.001}},
        {"one reading", {100.002, 100.003}, {100.001}},
        {"the first reading alone", {}, {100.002}},
        {"a paste into a long day", ScaleReadings(10000, 5020.03, 1u),
         ScaleReadings(1000, 5020.03, 2u)},
        {"alike but for the last bits", {1.0}, {std::nextafter(1.0, 2.0), 1.0, 1.0}},
        {"huge readings", {1e300, 3e300}, {2e300, -1e300, 5e299}},
        {"tiny readings", {1e-300}, {3e-300, 2e-310, 1e-299}},
        {"an overflowing sum", {big, big}, {big, 1.0, -big}},
        {"overflow only in lanes", {big, -big, 0.0}, {0.0, big, -big, 0.0, 6.0}},
        {"an infinity", {1.0, 2.0}, {inf, 3.0}},
        {"opposite infinities", {inf}, {-inf}},
        {"a NaN", {1.0}, {nan, 2.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCalculation oneByOne;
        // Every row thus starts with the three readings of the worked example, and the row's own
        // come after them.
        LoadWorkedExample(oneByOne);
        oneByOne.AddWeight(50.0, -0.0005, 2.0, 0.0012);
        for (const double r : c.before)
        {
            oneByOne.AddResult(r);
        }
        // The copy is taken once the earlier readings are in, so both engines set out from the
        // same state and differ only in how the rest arrives.
        CCalculation atOnce = oneByOne;

        for (const double r : c.added)
        {
            oneByOne.AddResult(r);
        }
        // One engine recalculates after each reading and this one gets them together. Matching
        // bits require the result to depend on the final list alone, not on the steps that led to
        // it.
        atOnce.AddResults(c.added);
        ExpectSameBits(atOnce, oneByOne);
    }
}

// As no AddResult at all: an empty paste leaves every field as it was, derived ones included,
// which the marks would show had it recalculated.
TEST(CalculationTest, NoReadingsAddedChangesNothingAndDoesNotRecalculate)
{
    CCalculation calc;
    LoadWorkedExample(calc);
    calc.resultAverage = -4.0;
    calc.resultAverStdDev = -5.0;
    // A recalculation would put 3 here, the true number of readings, in place of the mark.
    calc.resultCount = -6;
    calc.verExtUncertainity = -8.0;
    calc.weights[0].stdUncertainity = -9.0;
    // Copied after the marks are set, so the comparison expects the marks themselves rather than
    // correct figures.
    const CCalculation marked = calc;

    calc.AddResults({});
    ExpectSameBits(calc, marked);
}
