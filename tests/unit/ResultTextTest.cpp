/*
 * Checks the text shown for a computed number, and the mark that tells whether a sum of nominal
 * masses equals the load. The tables run the ordinary values first and then NaN and the
 * infinities, for which no digits are shown.
 */
#include "core/calibration/ResultText.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(ResultText, FiniteResultHasSixDecimalsAndNoNumberShowsEmpty)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0.0016, "0.001600"}, {-0.25, "-0.250000"}, {1e6, "1000000.000000"},
        {kNaN, ""},           {kInf, ""},           {-kInf, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultText(c.value), c.text) << c.value;
}

TEST(ResultText, NominalSumIsMarkedAgainstTheLoadExactly)
{
    // In double, 0.1 + 0.2 is slightly above 0.3, so the row is marked too much though both print
    // as 0.300000. Two infinities compare equal in C++, yet must not match, so equality alone is
    // not enough. An infinite sum against 100 leaves just the mark, with its leading blank.
    const struct
    {
        double sum, load;
        const wchar_t* text;
        bool matches;
    } cases[] = {
        {100, 100, L"100.000000", true},
        {0, 0, L"0.000000", true},
        {100, 150, L"100.000000 (za mało)", false},
        {100, 80, L"100.000000 (za dużo)", false},
        // Differences far below the six decimals shown still count.
        {0.1 + 0.2, 0.3, L"0.300000 (za dużo)", false},
        {100, 100.0000000001, L"100.000000 (za mało)", false},
        // A side that is no number matches nothing and is never called too much or too little.
        {kNaN, 100, L"", false},
        {100, kNaN, L"100.000000", false},
        {kInf, kInf, L"", false},
        {kInf, 100, L" (za dużo)", false},
    };
    for (const auto& c : cases)
    {
        const NominalSumMark mark = MarkNominalSum(c.sum, c.load);
        EXPECT_EQ(mark.text, c.text) << c.sum << " against " << c.load;
        EXPECT_EQ(mark.matches, c.matches) << c.sum << " against " << c.load;
    }
}
