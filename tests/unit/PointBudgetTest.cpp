/*
 * Checks the uncertainty budget of one calibration point: its rows, the combined uncertainty, the
 * effective degrees of freedom, the coverage factor and the expanded uncertainty. Most tests fill
 * a BudgetInput, pass it to BudgetOfPoint and hand the result with worked figures to ExpectBudget,
 * which compares row by row and then the totals. Two tests look at a single row by its index
 * instead, which relies on repeatability standing third and eccentricity fourth. Between them the
 * inputs leave out readings, tests, standards or drift, to show which rows stay with a gap mark
 * and which go.
 */
#include "core/procedure/PointBudget.h"
#include "core/procedure/BudgetTexts.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

// The expected budgets were worked by tests/tools/budget_expected.py, which takes each
// component's u and ν from the formulas, not from this program: python3's math and statistics
// (fmean, stdev) for the components, u(E) and ν_eff, Student's t by Simpson's rule and bisection
// for k.

namespace
{

// A component with infinite degrees adds u⁴/ν = 0 to the sum that ν_eff is divided by, so only
// components with finite ν pull ν_eff down.
const double inf = kInfiniteDegrees;
const std::nullopt_t none = std::nullopt;

// The row names and sources are written out in full here, so a change of the program's wording
// fails these tests too.
const wchar_t* const kZero = L"Rozdzielczość przy zerze";
const wchar_t* const kLoad = L"Rozdzielczość przy obciążeniu";
const wchar_t* const kRepeatability = L"Powtarzalność";
const wchar_t* const kEccentricity = L"Mimośrodowość";
const wchar_t* const kStandards = L"Wzorce masy";
const wchar_t* const kDrift = L"Dryft wzorców";

const wchar_t* const kDivision = L"działka odczytowa, rozkład prostokątny";
const wchar_t* const kCertificates = L"świadectwa wzorców, suma U/k";
const wchar_t* const kNotTested = L"badanie mimośrodowości";

// One row as it should come out. The share is the row's part of the combined variance in percent:
// u = 0.002 in a combined 0.00204124 gives 4/4.1667 = 96. The gap comes last with a default, so a
// row that has its data can leave it out.
struct ExpectedRow
{
    const wchar_t* name;
    const wchar_t* source;
    double uncertainty;
    double degrees;
    double share;
    BudgetGap gap = BudgetGap::None;
};

// Coverage and expanded must be given together or both be none, because ExpectBudget reads both
// once coverage is there.
struct ExpectedBudget
{
    std::vector<ExpectedRow> rows;
    double combined;
    double effectiveDegrees;
    std::optional<double> coverage;
    std::optional<double> expanded;
};

// Equal to 12 significant digits, or both 0, or both the same infinity.
void ExpectClose(double actual, double expected, const char* what)
{
    // A relative tolerance fails at both ends: for 0 it would be 0, and for infinity it would be
    // infinite, which a finite figure would also meet. These two are therefore compared exactly.
    if (expected == 0 || std::isinf(expected))
    {
        EXPECT_EQ(actual, expected) << what;
    }
    else
    {
        EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-12) << what;
    }
}

// The ASSERT checks need a function returning void, and a failed one leaves only this function,
// not the test that called it.
void ExpectBudget(const PointBudget& budget, const ExpectedBudget& expected)
{
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(budget.rows.size(), expected.rows.size());
    for (std::size_t i = 0; i < budget.rows.size(); ++i)
    {
        const BudgetRow& row = budget.rows[i];
        const ExpectedRow& want = expected.rows[i];
        SCOPED_TRACE(row.name.utf8_string());
        EXPECT_EQ(row.name, want.name);
        EXPECT_EQ(row.source, want.source);
        ExpectClose(row.uncertainty, want.uncertainty, "u");
        ExpectClose(row.degrees, want.degrees, "degrees");
        // Shares are percentages, so an absolute tolerance serves for small and large rows alike.
        EXPECT_NEAR(row.share, want.share, 1e-10);
        EXPECT_EQ(row.gap, want.gap);
    }
    ExpectClose(budget.combined, expected.combined, "u(E)");
    ExpectClose(budget.effectiveDegrees, expected.effectiveDegrees, "effective degrees");
    // Both optionals must be present or absent as expected before they are dereferenced below.
    ASSERT_EQ(budget.coverage.has_value(), expected.coverage.has_value());
    ASSERT_EQ(budget.expanded.has_value(), expected.expanded.has_value());
    if (expected.coverage)
    {
        // The script's k is good to 10 decimals.
        EXPECT_NEAR(*budget.coverage, *expected.coverage, 1e-9);
        EXPECT_NEAR(*budget.expanded, *expected.expanded, *expected.expanded * 1e-9);
        EXPECT_EQ(budget.advice, wxString());
    }
    else
    {
        // Without a coverage factor the budget must advise taking more readings; with one, the
        // advice must be empty.
        EXPECT_EQ(budget.advice, L"Za mało stopni swobody – dodaj pomiary.");
    }
}

TEST(PointBudget, EveryComponentWithThreeStandardsAndDrift)
{
    BudgetInput input;
    input.division = 0.001;
    input.readings = {200.001, 200.002, 200.000, 200.001, 200.003,
                      200.002, 200.001, 200.000, 200.002, 200.001};
    // The third value is the test's deviation s. It is divided by the root of the point's own
    // number of readings, not the test's: 0.0008/√10 = 0.000253. The degrees do come from the
    // test, 6 − 1 = 5.
    input.repeatability = RepeatabilityResult{6, 100.001, 0.0008, 0.8, false};
    // The largest difference 0.003 at a load of 100 is scaled to the mean reading 200.0013:
    // 0.003/(2·100·√3)·200.0013 = 0.001732. The centre has no difference of its own, as the others
    // are taken from it.
    input.eccentricity =
        TestedEccentricity{{{none, 0.002, -0.003, 0.001, 0.003}, 0.003, 3, {}}, 100};
    // Each standard is U, k and drift. The standards are added linearly, not as squares: 0.00015 +
    // 0.00005 + 0.000025 = 0.000225. The drifts are summed the same way, (0.0002 + 0.0001)/√3 =
    // 0.000173.
    input.standards = {{0.0003, 2, 0.0002}, {0.0001, 2, none}, {0.00005, 2, 0.0001}};
    // A relative component is in mg/kg of the mean reading, so 2 gives 2·10⁻⁶·200.0013 = 0.0004.
    // An absolute one is taken as it stands, with its own degrees.
    input.further = {{L"Wyporność powietrza", ComponentKind::Relative, 2, inf},
                     {L"Temperatura", ComponentKind::Absolute, 0.0002, 8}};
    ExpectBudget(
        BudgetOfPoint(input),
        {{{kZero, kDivision, 0.0002886751345948129, inf, 2.3732679111449553},
          {kLoad, kDivision, 0.0002886751345948129, inf, 2.3732679111449553},
          {kRepeatability, L"badanie powtarzalności, n = 6", 0.00025298221281347036, 5,
           1.8226697557593259},
          {kEccentricity, L"badanie mimośrodowości, największa różnica w pozycji 3",
           0.0017320620658991264, inf, 85.43875549421054},
          {kStandards, kCertificates, 0.000225, inf, 1.4417602560205602},
          {kDrift, L"dryft wzorców, suma D/√3", 0.00017320508075688776, inf, 0.85437644801218415},
          {L"Wyporność powietrza", L"składnik laboratorium, 2 mg/kg", 0.00040000259999999993, inf,
           4.5567336263578948},
          {L"Temperatura", L"składnik laboratorium", 0.0002, 8, 1.1391685973495789}},
         0.0018738550495703173,
         12097.191580407443,
         2.0002066838,
         0.0037480973946});
}

// Three readings and one standard, nothing else: ν_eff = 2.96 is floored to 2.
TEST(PointBudget, PointAloneTakesRepeatabilityFromItsReadings)
{
    BudgetInput input;
    input.division = 0.01;
    input.readings = {50.00, 50.02, 49.99};
    input.standards = {{0.0008, 2, none}};
    // The eccentricity row stays with u = 0 and a NotTested mark, whereas the drift row is left
    // out when no standard has a drift. The deviation 0.01528 over √3 gives u = 0.00882 with 2
    // degrees.
    ExpectBudget(BudgetOfPoint(input),
                 {{{kZero, kDivision, 0.002886751345948129, inf, 8.8086065958838269},
                   {kLoad, kDivision, 0.002886751345948129, inf, 8.8086065958838269},
                   {kRepeatability, L"odchylenie pomiarów punktu, n = 3", 0.0088191710368824526, 2,
                    82.213661561591394},
                   {kEccentricity, kNotTested, 0, inf, 0, BudgetGap::NotTested},
                   {kStandards, kCertificates, 0.0004, inf, 0.16912524664096945}},
                  0.0097264816066475433,
                  2.9589798922447823,
                  4.5265366874,
                  0.0440272758321});
}

// A repeatability test of 4 readings outweighs the rest: ν_eff just above 3, k from t for 3; the
// point's single reading divides s by √1.
TEST(PointBudget, RepeatabilityTestOfFourGivesThreeDegrees)
{
    BudgetInput input;
    input.division = 0.0001;
    input.readings = {200.0};
    // The point's single reading has no deviation of its own, so without this test the
    // repeatability row would be marked as having no data.
    input.repeatability = RepeatabilityResult{4, 200.0, 0.005, 50, true};
    input.standards = {{0.0001, 2, none}};
    ExpectBudget(BudgetOfPoint(input),
                 {{{kZero, kDivision, 2.8867513459481293e-05, inf, 0.0033327778703549421},
                   {kLoad, kDivision, 2.8867513459481293e-05, inf, 0.0033327778703549421},
                   {kRepeatability, L"badanie powtarzalności, n = 4", 0.005, 3, 99.983336110648224},
                   {kEccentricity, kNotTested, 0, inf, 0, BudgetGap::NotTested},
                   {kStandards, kCertificates, 0.00005, inf, 0.0099983336110648236}},
                  0.005000416649307002,
                  3.0010000833333326,
                  3.3068221750,
                  0.0165354886602});
}

// A lab's component known to half a degree of freedom outweighs the rest: ⌊ν_eff⌋ = 0.
TEST(PointBudget, BelowOneDegreeHasNoCoverageFactor)
{
    BudgetInput input;
    input.division = 0.001;
    input.readings = {20.000, 20.002};
    input.standards = {{0.00002, 2, none}};
    // Here ν_eff is about 0.010058⁴/(0.01⁴/0.5 + 0.001⁴/1) = 0.51, which floors to 0. The combined
    // uncertainty is still expected; only k and the expanded uncertainty are none.
    input.further = {{L"Czujnik", ComponentKind::Absolute, 0.01, 0.5}};
    ExpectBudget(BudgetOfPoint(input),
                 {{{kZero, kDivision, 0.0002886751345948129, inf, 0.082372241477192187},
                   {kLoad, kDivision, 0.0002886751345948129, inf, 0.082372241477192187},
                   {kRepeatability, L"odchylenie pomiarów punktu, n = 2", 0.00099999999999944578, 1,
                    0.98846689772521068},
                   {kEccentricity, kNotTested, 0, inf, 0, BudgetGap::NotTested},
                   {kStandards, kCertificates, 0.00001, inf, 9.8846689772630623e-05},
                   {L"Czujnik", L"składnik laboratorium", 0.01, 0.5, 98.846689772630626}},
                  0.010058169150827877,
                  0.51171014838195872,
                  none,
                  none});
}

// One reading and no repeatability test: no finite ν is left, so k = 2. The drift is counted for
// the one standard that has it.
TEST(PointBudget, OneReadingGivesInfiniteDegreesAndRepeatabilityMarkedMissing)
{
    BudgetInput input;
    input.division = 0.0001;
    input.readings = {10.0};
    // Each U is divided by its own k before the sum: 0.00003/2 + 0.00002/2.5 = 0.000023.
    input.standards = {{0.00003, 2, 0.00004}, {0.00002, 2.5, none}};
    input.further = {{L"Wyporność powietrza", ComponentKind::Relative, 5, inf}};
    ExpectBudget(
        BudgetOfPoint(input),
        {{{kZero, kDivision, 2.8867513459481293e-05, inf, 15.936762924714738},
          {kLoad, kDivision, 2.8867513459481293e-05, inf, 15.936762924714738},
          {kRepeatability, L"bez badania powtarzalności i mniej niż 2 pomiary", 0, inf, 0,
           BudgetGap::NoData},
          {kEccentricity, kNotTested, 0, inf, 0, BudgetGap::NotTested},
          {kStandards, kCertificates, 2.3000000000000003e-05, inf, 10.116657104608915},
          {kDrift, L"dryft wzorców, suma D/√3", 2.3094010767585035e-05, inf, 10.199528271817432},
          {L"Wyporność powietrza", L"składnik laboratorium, 5 mg/kg", 4.9999999999999996e-05, inf,
           47.810288774144183}},
         7.2311824759163694e-05,
         inf,
         2,
         0.00014462364951832739});
}

// Without readings there is no mean to scale the eccentricity and a relative component by, and
// repeatability counts as of one reading.
TEST(PointBudget, PointWithoutReadingsMarksWhatNeedsThem)
{
    BudgetInput input;
    input.division = 0.001;
    // With the readings counted as one, u = 0.002/√1 and ν = 5 − 1 = 4. Then ν_eff = 4·(4.1667/4)²
    // = 4.34, so k is Student's factor for 4 degrees.
    input.repeatability = RepeatabilityResult{5, 100.0, 0.002, 2, false};
    const std::optional<TestedEccentricity> tested =
        TestedEccentricity{{{none, 0.004, 0.0, 0.0, 0.0}, 0.004, 2, {}}, 100};
    input.eccentricity = tested;
    input.further = {{L"Wyporność powietrza", ComponentKind::Relative, 3, inf}};
    // The standards and the eccentricity test's row are marked NoData here, not NotTested: that
    // mark is for a test that was not made.
    ExpectBudget(BudgetOfPoint(input),
                 {{{kZero, kDivision, 0.0002886751345948129, inf, 2},
                   {kLoad, kDivision, 0.0002886751345948129, inf, 2},
                   {kRepeatability, L"badanie powtarzalności, n = 5", 0.002, 4, 96},
                   {kEccentricity, L"bez pomiarów punktu", 0, inf, 0, BudgetGap::NoData},
                   {kStandards, L"bez wzorców", 0, inf, 0, BudgetGap::NoData},
                   {L"Wyporność powietrza", L"składnik laboratorium, 3 mg/kg", 0, inf, 0,
                    BudgetGap::NoData}},
                  0.0020412414523193153,
                  4.3402777777777795,
                  2.8693094146,
                  0.00585695331667});
}

// An eccentricity test with two positions missing counts with the differences it has.
TEST(PointBudget, IncompleteEccentricityTestNamesTheMissingPositions)
{
    BudgetInput input;
    input.division = 0.001;
    input.readings = {100.000, 100.001};
    // The last two values are the position of the largest difference and the list of missing
    // positions. With positions missing, the source text names those instead of the largest one:
    // 0.002/(2·50·√3)·100.0005 = 0.001155.
    input.eccentricity =
        TestedEccentricity{{{none, none, 0.001, none, 0.002}, 0.002, 5, {2, 4}}, 50};
    input.standards = {{0.0002, 2, none}};
    ExpectBudget(BudgetOfPoint(input),
                 {{{kZero, kDivision, 0.0002886751345948129, inf, 4.7348126149598491},
                   {kLoad, kDivision, 0.0002886751345948129, inf, 4.7348126149598491},
                   {kRepeatability, L"odchylenie pomiarów punktu, n = 2", 0.00050000000000238742, 1,
                    14.204437845015196},
                   {kEccentricity, L"badanie mimośrodowości bez pozycji 2, 4",
                    0.0011547063118819436, inf, 75.757759411269916},
                   {kStandards, kCertificates, 0.0001, inf, 0.568177513795182}},
                  0.0013266549413351817,
                  49.562350937242989,
                  2.0523205457,
                  0.00272272119312});
}

// A test that was made but cannot be used gives u = 0 with NoData, and the source says what it
// lacks. The scaling divides by the load, so a load of 0 has no usable result even with a largest
// difference.
TEST(PointBudget, EccentricityWithoutALargestDifferenceOrALoadIsMissing)
{
    const struct
    {
        const char* name;
        TestedEccentricity test;
        const wchar_t* source;
    } cases[] = {
        {"no centre",
         {{{}, none, 0, {1}}, 100},
         L"badanie mimośrodowości bez środka lub bez pozostałych pozycji"},
        {"no load",
         {{{none, 0.001, 0.0, 0.0, 0.0}, 0.001, 2, {}}, 0},
         L"badanie mimośrodowości bez obciążenia"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BudgetInput input;
        input.division = 0.001;
        input.readings = {100.0, 100.001};
        input.eccentricity = c.test;
        // The row is copied, since the budget it comes from is a temporary that ends with this
        // statement. Index 3 is the eccentricity row, and at() throws if the budget has fewer
        // rows.
        const BudgetRow row = BudgetOfPoint(input).rows.at(3);
        EXPECT_EQ(row.name, kEccentricity);
        EXPECT_EQ(row.source, c.source);
        EXPECT_EQ(row.uncertainty, 0);
        EXPECT_EQ(row.gap, BudgetGap::NoData);
    }
}

// A repeatability test of a single reading has no s: the point's own readings stand in.
TEST(PointBudget, RepeatabilityTestWithoutDeviationFallsBackToThePoint)
{
    BudgetInput input;
    input.division = 0.01;
    input.readings = {50.00, 50.02, 49.99};
    // One reading leaves both the deviation and the value after it empty, so the source must name
    // the point's 3 readings and the degrees must be 3 − 1 = 2, not the test's 1 − 1 = 0.
    input.repeatability = RepeatabilityResult{1, 50.0, none, none, true};
    const BudgetRow row = BudgetOfPoint(input).rows.at(2);
    EXPECT_EQ(row.source, L"odchylenie pomiarów punktu, n = 3");
    EXPECT_NEAR(row.uncertainty, 0.0088191710368824526, 1e-15);
    EXPECT_EQ(row.degrees, 2);
}

TEST(PointBudget, GapsAsShown)
{
    EXPECT_EQ(BudgetText::NotTested(), L"nie badano");
    EXPECT_EQ(BudgetText::NoData(), L"brak danych");
}

} // namespace
