/*
 * Times the engine's whole recalculation against a floor that computes only the mean and its
 * standard deviation in two plain passes. Readings and engine are set up before the timed loop,
 * and both benchmarks report their rate in readings per second.
 */
#include "calc/Calculation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace
{

// Readings as a scale gives them: a large load with scatter in the last few digits, the case
// that needs the compensated sums.
std::vector<double> MakeReadings(std::size_t count)
{
    // The fixed seed gives both benchmarks the same readings for a given count, run after run.
    std::mt19937_64 rng(20240611u);
    std::uniform_real_distribution<double> scatter(-0.005, 0.005);
    std::vector<double> readings(count);
    for (double& reading : readings)
    {
        reading = 1000.0 + scatter(rng);
    }
    return readings;
}

void BM_EngineRecalculate(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    CCalculation calc;
    calc.SetScaleParams(0.001, 0.0, 2000.0);
    calc.SetVerParams(1000.0, 2.0);
    // The number of weights stays at 100 while the readings grow, so their cost weighs most at
    // small counts.
    for (int i = 0; i < 100; ++i)
    {
        calc.AddWeight(10.0, 0.0001 * i, 2.0, 0.0002);
    }
    calc.results = MakeReadings(count);

    for (auto _ : state)
    {
        calc.Recalculate();
        benchmark::DoNotOptimize(calc.resultAverStdDev);
        benchmark::DoNotOptimize(calc.verExtUncertainity);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

// The floor: mean, then the sum of squared deviations, with plain running sums.
void BM_PlainTwoPass(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<double> readings = MakeReadings(count);
    const double n = static_cast<double>(count);

    for (auto _ : state)
    {
        // Together with ClobberMemory, this makes the compiler assume the readings may have
        // changed; otherwise it could compute the sums once, outside the loop.
        benchmark::DoNotOptimize(readings.data());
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
        // Needs at least two readings, as one would give 0/0. Readings 1, 2, 3 give squares 2,
        // then sqrt(2 / 6), about 0.577.
        const double stdDevOfMean = std::sqrt(squares / (n * (n - 1.0)));
        benchmark::DoNotOptimize(mean);
        benchmark::DoNotOptimize(stdDevOfMean);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

} // namespace

BENCHMARK(BM_EngineRecalculate)->Arg(10)->Arg(1000)->Arg(10000)->Arg(1000000);
BENCHMARK(BM_PlainTwoPass)->Arg(10)->Arg(1000)->Arg(1000000);
