#include "core/calibration/PointBudgets.h"

#include "calc/Calculation.h"
#include "core/calibration/CalibrationModel.h"
#include "core/calibration/RangeInputs.h"
#include "core/record/CalibrationFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <wx/datetime.h>

#include <string>

// The figures were worked apart from the program, in python3's math: d = 0.1; the point's readings
// 100.0 and 100.2 (Ī = 100.1, s_p = 0.14142135623731153); the repeatability test's 100.0, 100.3,
// 100.1 (s = 0.15275252316519375, ν = 2, u = s/√2 = 0.10801234497346368); the eccentricity
// test's ΔI max 0.03 at 50 g (u = 0.03/(2·50·√3)·100.1 = 0.01733782858376446); one standard of
// U = 0.02, k = 2, drift 0.003 (u = 0.01 and 0.003/√3 = 0.0017320508075688774); the lab's
// 10 mg/kg (u = 0.001001) and 0.005 with ν = 4. All of them: u(E) = 0.11731553875907996,
// ν_eff = 2.7832843452728437, k for 2 = q·√(2/(1 − q²)) with q = 2Φ(2) − 1, 4.5265366874301645.

namespace
{

Calibration PointOnly()
{
    Calibration calibration = UntouchedCalibration();
    calibration.fields = {"1", "200", "0,1", "100", "2"};
    calibration.standards = {{"100", "0", "0,02", "2", "F1-100g", "0.003"}};
    calibration.readings = {"100", "100.2"};
    return calibration;
}

Calibration Everything()
{
    Calibration calibration = PointOnly();
    calibration.repeatability = {"100", {"100", "100,3", "100.1"}};
    calibration.eccentricity = {"50", {"50", "50,02", "", "49.97", "50.01"}};
    calibration.components = {{L"Wypór", ComponentKind::Relative, "10", ""},
                              {L"Konwekcja", ComponentKind::Absolute, "0,005", "4"}};
    return calibration;
}

} // namespace

TEST(PointBudgets, TheCurrentPointCountsTheCalibrationsTestsAndComponents)
{
    const Calibration calibration = Everything();
    const std::optional<PointBudget> budget = BudgetOf(calibration, CurrentBasis(calibration));
    ASSERT_TRUE(budget);
    const double expected[] = {0.028867513459481287,
                               0.028867513459481287,
                               0.10801234497346368,
                               0.01733782858376446,
                               0.01,
                               0.0017320508075688774,
                               0.001001,
                               0.005};
    ASSERT_EQ(budget->rows.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(budget->rows[i].uncertainty, expected[i], 1e-14) << i;
    EXPECT_EQ(budget->rows[2].degrees, 2);
    EXPECT_EQ(budget->rows[7].degrees, 4);
    EXPECT_NEAR(budget->combined, 0.11731553875907996, 1e-14);
    EXPECT_NEAR(budget->effectiveDegrees, 2.7832843452728437, 1e-12);
    ASSERT_TRUE(budget->coverage);
    EXPECT_NEAR(*budget->coverage, 4.5265366874301645, 1e-9);
    EXPECT_TRUE(UsesTestsOrComponents(calibration));
}

// Without tests the point's own readings give the repeatability (u = s_p/√2 = 0.1, ν = 1), and
// nothing says the calibration goes beyond its points: u(E) = 0.10848809458492185 with the
// rounding, the certificate and the drift, ν_eff = 1.3852505344444324.
TEST(PointBudgets, WithoutTestsThePointsOwnReadingsCount)
{
    const Calibration calibration = PointOnly();
    const std::optional<PointBudget> budget = BudgetOf(calibration, CurrentBasis(calibration));
    ASSERT_TRUE(budget);
    EXPECT_NEAR(budget->rows[2].uncertainty, 0.1, 1e-14);
    EXPECT_EQ(budget->rows[3].gap, BudgetGap::NotTested);
    EXPECT_NEAR(budget->combined, 0.10848809458492185, 1e-14);
    EXPECT_NEAR(budget->effectiveDegrees, 1.3852505344444324, 1e-12);
    EXPECT_FALSE(UsesTestsOrComponents(calibration));
    EXPECT_FALSE(BudgetOf(calibration, PointBasis{}));
}

// A stored point's budget follows a change of the tests or of the lab's components, through the
// model and through a file read back; the file holds its figures for other readers.
TEST(PointBudgets, StoredPointsFollowTheTestsAndComponents)
{
    CCalculation engine;
    CalibrationModel model(engine);
    ASSERT_TRUE(model.Replace(PointOnly()));
    model.StorePoint();
    ASSERT_TRUE(model.Entered().points[0].budget);
    EXPECT_NEAR(model.Entered().points[0].budget->combined, 0.10848809458492185, 1e-14);

    const Calibration everything = Everything();
    model.SetEccentricityLoad(everything.eccentricity.load);
    for (std::size_t i = 0; i < kEccentricityPositions; ++i)
    {
        ASSERT_TRUE(model.SetEccentricityReading(i, everything.eccentricity.readings[i]) ||
                    everything.eccentricity.readings[i].empty());
    }
    for (const wxString& reading : everything.repeatability.readings)
        ASSERT_TRUE(model.AddRepeatabilityReading(reading));
    for (const UncertaintyComponent& component : everything.components)
        ASSERT_FALSE(model.AddComponent(component));
    const PointBudget& budget = *model.Entered().points[0].budget;
    EXPECT_NEAR(budget.combined, 0.11731553875907996, 1e-14);

    ASSERT_FALSE(model.EditComponent(1, {L"Konwekcja", ComponentKind::Absolute, "0", "4"}));
    EXPECT_EQ(model.Entered().points[0].budget->rows[7].uncertainty, 0);
    model.DeleteComponent(1);
    EXPECT_EQ(model.Entered().points[0].budget->rows.size(), 7u);

    const std::string text =
        CalibrationFileText(model.Entered(), wxDateTime(17, wxDateTime::Dec, 2026, 10, 42));
    const nlohmann::json written = nlohmann::json::parse(text)["points"][0]["budget"];
    EXPECT_EQ(written["components"].size(), 7u);
    EXPECT_EQ(written["components"][3]["degrees"], nullptr); // infinitely many
    EXPECT_EQ(written["combined"].get<double>(), model.Entered().points[0].budget->combined);
    const CalibrationRead read = ReadCalibrationFileText(text);
    ASSERT_TRUE(read.calibration) << read.fault;
    EXPECT_TRUE(read.calibration->points[0].budget == model.Entered().points[0].budget);
}

// The range takes each stored point's mean indication, error and budget, and the calibration's
// d, s (the repeatability test's, else the largest of the points') and relative eccentricity,
// 0.03/(2·50·√3) = 0.00017320508075688773.
TEST(RangeInputs, TakeThePointsBudgetsAndTheCalibrationsTests)
{
    Calibration calibration = Everything();
    calibration.points.push_back({{100, 0.05, 0.2, "g"}, CurrentBasis(calibration)});
    calibration.points.push_back({{1, 0, 0.1, "g"}, PointBasis{}});
    BudgetStoredPoints(calibration);
    const std::vector<FitPoint> points = FitPointsOf(calibration);
    ASSERT_EQ(points.size(), 1u); // the point without its basis has no budget
    EXPECT_NEAR(points[0].reading, 100.1, 1e-12);
    EXPECT_EQ(points[0].error, 0.05);
    EXPECT_NEAR(points[0].uncertainty, 0.11731553875907996, 1e-14);
    EXPECT_NEAR(points[0].expanded, 4.5265366874301645 * 0.11731553875907996, 1e-9);

    const WeighingInput input = WeighingInputOf(calibration);
    EXPECT_EQ(input.division, 0.1);
    EXPECT_NEAR(input.deviation, 0.15275252316519375, 1e-14);
    EXPECT_NEAR(input.eccentricity, 0.00017320508075688773, 1e-16);

    calibration.repeatability = {};
    calibration.eccentricity = {};
    const WeighingInput untested = WeighingInputOf(calibration);
    EXPECT_NEAR(untested.deviation, 0.14142135623731153, 1e-14);
    EXPECT_EQ(untested.eccentricity, 0);
}
