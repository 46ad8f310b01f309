#include "core/range/ErrorFit.h"
#include "core/range/WeighingUncertainty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The expected figures were worked by tests/tools/range_expected.py: the weighted least squares
// by Cramer's rule, the minimum weight by bisection of SF·U_gl(W) = T·R over the load.

namespace
{

// Errors exactly 2·10⁻⁵ of the reading at 50, 100 and 200 g, each with u(E) = 0.1 mg.
const std::vector<FitPoint> kLine = {
    {50, 1e-3, 1e-4, 2e-4}, {100, 2e-3, 1e-4, 2e-4}, {200, 4e-3, 1e-4, 2e-4}};

// A 220 g balance read to 0.1 mg, s = 0.15 mg, eccentricity 10⁻⁶ of the load.
const WeighingInput kBalance = {0.0001, 0.00015, 1e-6};

ErrorFit Fit(const std::vector<FitPoint>& points, FitForm form)
{
    const FitResult result = FitErrors(points, form);
    EXPECT_TRUE(result.fit) << result.why;
    return result.fit.value_or(ErrorFit{});
}

std::vector<FitPoint> Quadratic()
{
    std::vector<FitPoint> points;
    for (const double r : {50.0, 100.0, 150.0, 200.0})
        points.push_back({r, 1e-5 * r + 2e-8 * r * r, 1e-4, 2e-4});
    return points;
}

} // namespace

TEST(ErrorFit, FindsTheCoefficientsAndTheirUncertainties)
{
    const ErrorFit line = Fit(kLine, FitForm::Linear);
    EXPECT_NEAR(line.coefficients[0], 2e-5, 1e-18);
    EXPECT_NEAR(line.CoefficientUncertainty(0), std::sqrt(1.9047619047619047e-13), 1e-20);
    EXPECT_TRUE(line.outside.empty());

    const ErrorFit quadratic = Fit(Quadratic(), FitForm::Quadratic);
    EXPECT_NEAR(quadratic.coefficients[0], 1e-5, 1e-16);
    EXPECT_NEAR(quadratic.coefficients[1], 2e-8, 1e-19);
    EXPECT_NEAR(quadratic.covariance[0][0], 2.283870967741939e-12, 1e-24);
    EXPECT_NEAR(quadratic.covariance[0][1], -1.2903225806451633e-14, 1e-26);
    EXPECT_NEAR(quadratic.covariance[1][1], 7.74193548387098e-17, 1e-29);
    // u(E(R)) from both coefficients and their covariance: at 100 g,
    // √(100²·2.2839e-12 − 2·100³·1.2903e-14 + 100⁴·7.7419e-17).
    EXPECT_NEAR(quadratic.ErrorUncertainty(100),
                std::sqrt(1e4 * 2.283870967741939e-12 - 2e6 * 1.2903225806451633e-14 +
                          1e8 * 7.74193548387098e-17),
                1e-15);
}

// The point known ten times better pulls the line to itself: 1.0385·10⁻⁵, where an unweighted
// fit gives 1.8·10⁻⁵; the other point then lies further off than its U(E) and is named.
TEST(ErrorFit, WeightsMatterAndPointsOutsideAreNamed)
{
    const ErrorFit fit =
        Fit({{100, 0.001, 0.0001, 0.0002}, {200, 0.004, 0.001, 0.0015}}, FitForm::Linear);
    EXPECT_NEAR(fit.coefficients[0], 1.0384615384615384e-05, 1e-18);
    EXPECT_EQ(fit.outside, std::vector<std::size_t>{1});
}

TEST(ErrorFit, SaysWhyThereIsNoFit)
{
    const struct
    {
        std::vector<FitPoint> points;
        FitForm form;
        const wchar_t* why;
    } cases[] = {
        {{}, FitForm::Linear, L"Dopasowanie wymaga co najmniej 1 punktu."},
        {{{100, 0.001, 1e-4, 2e-4}},
         FitForm::Quadratic,
         L"Dopasowanie wymaga co najmniej 2 punktów."},
        {{{100, 0.001, 0, 0}, {200, 0.002, 1e-4, 2e-4}},
         FitForm::Linear,
         L"Każdy punkt musi mieć niepewność u(E) większą od zera."},
        {{{100, 0.001, 1e-4, 2e-4}, {100, 0.002, 1e-4, 2e-4}},
         FitForm::Quadratic,
         L"Punkty muszą leżeć przy co najmniej dwóch różnych obciążeniach."},
        {{{0, 0.001, 1e-4, 2e-4}}, FitForm::Linear, L"Punkty muszą mieć wskazanie różne od zera."},
    };
    for (const auto& c : cases)
    {
        const FitResult result = FitErrors(c.points, c.form);
        EXPECT_FALSE(result.fit);
        EXPECT_EQ(result.why, c.why);
    }
}

TEST(WeighingUncertainty, AddsTheFitTheRoundingTheSpreadAndTheEccentricity)
{
    const ErrorFit fit = Fit(kLine, FitForm::Linear);
    const Weighing at100 = WeighingAt(fit, kBalance, 100);
    EXPECT_NEAR(at100.error, 0.002, 1e-17);
    EXPECT_NEAR(at100.uncertainty, 0.00018992479714726186, 1e-18);
    EXPECT_NEAR(at100.expanded, 0.0003798495942945237, 1e-18);
    EXPECT_NEAR(at100.uncorrected, 0.0023798495942945236, 1e-17);
    EXPECT_NEAR(*at100.relative, 0.0023798495942945236, 1e-15);
    EXPECT_FALSE(WeighingAt(fit, kBalance, 0).relative);

    const UncertaintyLine line = LineOf(fit, kBalance);
    EXPECT_NEAR(line.alpha, 0.00015545631755148025, 1e-18);
    EXPECT_NEAR(line.beta, 1.0910894511799619e-06, 1e-19);
    EXPECT_NEAR(2 * std::sqrt(line.alpha * line.alpha + line.beta * line.beta * 1e4),
                at100.expanded, 1e-18);

    const std::vector<double> loads = TableLoads(0.01, 220);
    ASSERT_EQ(loads.size(), 10u);
    EXPECT_EQ(loads.front(), 0.01);
    EXPECT_EQ(loads.back(), 220);
    EXPECT_NEAR(loads[1], 0.01 + 219.99 / 9, 1e-12);
}

TEST(MinimumWeight, ClosedFormAgreesWithABisectionAndSaysWhenUnreachable)
{
    const ErrorFit line = Fit(kLine, FitForm::Linear);
    const struct
    {
        double tolerance, safetyFactor;
        double expected; // 0 for unreachable
    } linear[] = {
        {0.001, 1, 0.31725857744627545},
        {0.001, 3, 0.9922984323065025},
        // c = T/SF − |a₁| below 2β: no load is weighed well enough.
        {0.00002, 1, 0},
        // Reached only at 311 g, beyond Max.
        {0.0000224, 1, 0},
    };
    for (const auto& c : linear)
    {
        const MinimumWeight minimum =
            MinimumWeightOf(line, kBalance, c.tolerance, c.safetyFactor, 220);
        if (c.expected == 0)
        {
            EXPECT_FALSE(minimum.reading) << c.tolerance;
            EXPECT_EQ(minimum.why, L"Tolerancja nieosiągalna w zakresie wagi.");
        }
        else
        {
            ASSERT_TRUE(minimum.reading) << c.tolerance;
            EXPECT_NEAR(*minimum.reading, c.expected, 1e-12 * c.expected);
        }
    }

    const ErrorFit quadratic = Fit(Quadratic(), FitForm::Quadratic);
    const MinimumWeight solved = MinimumWeightOf(quadratic, kBalance, 0.001, 2, 220);
    ASSERT_TRUE(solved.reading);
    EXPECT_NEAR(*solved.reading, 0.6345492885263879, 1e-12);
    EXPECT_FALSE(MinimumWeightOf(quadratic, kBalance, 0.00001, 1, 220).reading);
}

TEST(MinimumWeight, ThePharmacopoeiasRuleTakesTenReadings)
{
    EXPECT_NEAR(*UspMinimumWeight(10, 0.00015, 0.0001).mass, 0.3, 1e-15);
    // s below 0.41·d counts as 0.41·d.
    EXPECT_NEAR(*UspMinimumWeight(12, 0.00003, 0.0001).mass, 0.082, 1e-15);
    const UspMinimum few = UspMinimumWeight(9, 0.00015, 0.0001);
    EXPECT_FALSE(few.mass);
    EXPECT_EQ(few.why, L"Wymaga co najmniej 10 pomiarów w badaniu powtarzalności.");
}
