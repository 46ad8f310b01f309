// The uncertainty budgets of a whole calibration, recomputed as a change that touches every point
// (a further component of the lab, a standard's drift) would: 1,000 points must come back within a
// frame (16 ms).

#include "core/procedure/Eccentricity.h"
#include "core/procedure/PointBudget.h"
#include "core/procedure/Repeatability.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// Point i of a 220 g balance read to 0.1 mg: ten readings about its load, three standards with a
// drift each, and the lab's two further components; the repeatability and eccentricity tests of
// the calibration apply to all.
std::vector<BudgetInput> Points(int count)
{
    const double division = 0.0001;
    const RepeatabilityResult repeatability =
        Repeatability({100.0001, 100.0002, 100.0, 100.0001, 100.0003, 100.0002}, division);
    const TestedEccentricity eccentricity = {
        Eccentricity({100.0, 100.0002, 99.9997, 100.0001, 100.0003}), 100.0};
    std::vector<BudgetInput> points;
    for (int i = 0; i < count; ++i)
    {
        BudgetInput point;
        point.division = division;
        const double load = 0.2 * (i + 1);
        for (int r = 0; r < 10; ++r)
            point.readings.push_back(load + division * ((i + r) % 4));
        point.repeatability = repeatability;
        point.eccentricity = eccentricity;
        point.standards = {{0.00003, 2, 0.00001}, {0.00002, 2, 0.00001}, {0.00001, 2, 0.000005}};
        point.further = {{L"Wyporność powietrza", ComponentKind::Relative, 1.5, kInfiniteDegrees},
                         {L"Temperatura", ComponentKind::Absolute, 0.00002, 12}};
        points.push_back(point);
    }
    return points;
}

void BM_BudgetsOfACalibration(benchmark::State& state)
{
    const std::vector<BudgetInput> points = Points(int(state.range(0)));
    for (auto _ : state)
        for (const BudgetInput& point : points)
            benchmark::DoNotOptimize(BudgetOfPoint(point));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BudgetsOfACalibration)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
