// The uncertainty budgets of a whole calibration, recomputed as a change of one of the lab's
// further components makes the model do: 1,000 stored points must come back within a frame
// (16 ms).

#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "core/calibration/CalibrationModel.h"

#include <benchmark/benchmark.h>

namespace
{

// Point i of a 220 g balance read to 0.1 mg: ten readings about its load and three standards with
// a drift each; the repeatability and eccentricity tests of the calibration and the lab's two
// further components apply to all.
Calibration Day(int count)
{
    Calibration calibration = UntouchedCalibration();
    calibration.fields = {"0,01", "220", "0,0001", "100", "2"};
    calibration.repeatability = {"100", {"100.0001", "100.0002", "100", "100.0001", "100.0003"}};
    calibration.eccentricity = {"100", {"100", "100.0002", "99.9997", "100.0001", "100.0003"}};
    calibration.components = {{L"Wyporność powietrza", ComponentKind::Relative, "1,5", ""},
                              {L"Temperatura", ComponentKind::Absolute, "0.00002", "12"}};
    for (int i = 0; i < count; ++i)
    {
        const double load = 0.2 * (i + 1);
        PointBasis basis;
        basis.coefficient = "2";
        basis.readingUnit = "0,0001";
        for (int r = 0; r < 10; ++r)
            basis.readings.push_back(FormatShortest(load + 0.0001 * ((i + r) % 4)));
        basis.standards = {{FormatShortest(load), "0", "0.00003", "2", "A", "0.00001"},
                           {"0", "0", "0.00002", "2", "B", "0.00001"},
                           {"0", "0", "0.00001", "2", "C", "0.000005"}};
        calibration.points.push_back({{load, 0.0001, 0.0003, "g"}, basis});
    }
    return calibration;
}

void BM_BudgetsAfterAComponentChange(benchmark::State& state)
{
    CCalculation engine;
    CalibrationModel model(engine);
    if (!model.Replace(Day(int(state.range(0)))))
        state.SkipWithError("the calibration was refused");
    bool odd = false;
    for (auto _ : state)
    {
        odd = !odd;
        const auto refused = model.EditComponent(
            1, {L"Temperatura", ComponentKind::Absolute, odd ? "0.00003" : "0.00002", "12"});
        benchmark::DoNotOptimize(refused);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BudgetsAfterAComponentChange)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
