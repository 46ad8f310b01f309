#include "core/procedure/Repeatability.h"
#include "core/procedure/BudgetTexts.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace
{

// Both none, or equal to 9 significant digits.
void ExpectNear(std::optional<double> actual, std::optional<double> expected, const char* what)
{
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected)
    {
        EXPECT_NEAR(*actual, *expected, std::abs(*expected) * 1e-9) << what;
    }
}

// Each expected mean and s worked by python3's statistics.fmean and statistics.stdev.
TEST(Repeatability, MeanDeviationAndDeviationInDivisions)
{
    const struct
    {
        const char* name;
        std::vector<double> readings;
        double division;
        std::optional<double> mean;
        std::optional<double> deviation;
        std::optional<double> inDivisions;
        bool fewerThanAdvised;
    } cases[] = {
        {"ten readings",
         {100.001, 100.002, 100.001, 100.003, 100.002, 100.001, 100.002, 100.002, 100.001, 100.003},
         0.001,
         100.0018,
         0.00078881063774397637,
         0.78881063774397631,
         false},
        {"five readings are enough",
         {2.0, 4.0, 4.0, 5.0, 5.0},
         0.5,
         4.0,
         1.224744871391589,
         2.449489742783178,
         false},
        {"three readings", {0.51, 0.49, 0.53}, 0.01, 0.51, 0.02, 2.0, true},
        {"one reading has no deviation", {7.25}, 0.01, 7.25, std::nullopt, std::nullopt, true},
        {"no reading has no mean", {}, 0.01, std::nullopt, std::nullopt, std::nullopt, true},
        {"no division, no deviation in divisions",
         {1.0, 3.0},
         0.0,
         2.0,
         1.4142135623730951,
         std::nullopt,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const RepeatabilityResult result = Repeatability(c.readings, c.division);
        EXPECT_EQ(result.count, c.readings.size());
        ExpectNear(result.mean, c.mean, "mean");
        ExpectNear(result.deviation, c.deviation, "s");
        ExpectNear(result.deviationInDivisions, c.inDivisions, "s/d");
        EXPECT_EQ(result.fewerThanAdvised, c.fewerThanAdvised);
    }
}

// The differences of a heavy load's readings lie in their last digits: s must come from them,
// not from the squares of the whole readings. Worked by hand: readings 1e9 + {1, 2, 3} have
// s = 1.
TEST(Repeatability, HeavyLoadKeepsItsLastDigits)
{
    const RepeatabilityResult result = Repeatability({1e9 + 1, 1e9 + 2, 1e9 + 3}, 1.0);
    ASSERT_TRUE(result.deviation);
    EXPECT_DOUBLE_EQ(*result.deviation, 1.0);
}

TEST(Repeatability, FewReadingsAdvice)
{
    EXPECT_EQ(BudgetText::FewRepeatabilityReadings(), L"Zalecane jest co najmniej 5 pomiarów.");
}

} // namespace
