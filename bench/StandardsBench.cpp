// Picking a standard and making up a load, as a technician does at every point: each must come
// back well within a frame (16 ms) for a lab's library.

#include "core/library/LoadMakeUp.h"
#include "core/library/PickList.h"
#include "core/library/StandardsLibrary.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

// A set of 30 weights, 1 mg to 20 kg: 1, 2, 2* and 5 of six decades, then 1, 2, 2* and 5 kg,
// 10 kg and 20 kg.
std::vector<LibraryStandard> ThirtyPieces(const wxString& set)
{
    std::vector<LibraryStandard> weights;
    const auto add = [&](const std::string& mass, const wxString& unit, const char* star) {
        weights.push_back({wxString(mass) + star + unit, set, mass, unit, "E2", "0.000002",
                           "0.000003", "2", "PL/0042/26", "2027-06-30"});
    };
    for (const char* unit : {"mg", "g", "kg"})
        for (const std::string zeros : {"", "0", "00"})
        {
            if (std::string(unit) == "kg" && !zeros.empty())
                continue;
            add("1" + zeros, unit, "");
            add("2" + zeros, unit, "");
            add("2" + zeros, unit, "*");
            add("5" + zeros, unit, "");
        }
    add("10", "kg", "");
    add("20", "kg", "");
    return weights;
}

// A lab's library: four such sets.
StandardsLibrary LabLibrary()
{
    StandardsLibrary library;
    for (const char* set : {"E2 nr 1", "E2 nr 2", "F1 nr 7", "F1 nr 8"})
        for (const LibraryStandard& weight : ThirtyPieces(set))
            (void)library.Add(weight);
    return library;
}

void BM_PickListFilter(benchmark::State& state)
{
    const StandardsLibrary library = LabLibrary();
    for (auto _ : state)
    {
        // What the choice shows as a nominal mass is typed key by key.
        for (const char* typed : {"", "1", "10", "100", "100,"})
            benchmark::DoNotOptimize(PickList(library, typed, "g"));
    }
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_PickListFilter)->Unit(benchmark::kMillisecond);

// A load that takes most of the set, one that takes two weights, and one that no set makes,
// which must search all four sets to the end.
void BM_MakeUpLoad(benchmark::State& state)
{
    static const char* const loads[] = {"38.888888", "0.000004", "17.3860005"};
    const char* load = loads[state.range(0)];
    const std::vector<LibraryStandard> set = ThirtyPieces("E2 nr 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeUpLoad(set, load, "kg"));
    state.SetLabel(load);
}
BENCHMARK(BM_MakeUpLoad)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_MakeUpLoadFromTheLibrary(benchmark::State& state)
{
    const StandardsLibrary library = LabLibrary();
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeUpLoad(library.Standards(), "17.3860005", "kg"));
}
BENCHMARK(BM_MakeUpLoadFromTheLibrary)->Unit(benchmark::kMillisecond);

// The worst a set of 30 can ask: nearly equal masses of no steps, where the search by sizes
// gives up and every sum of each half is walked.
void BM_MakeUpLoadWithoutSteps(benchmark::State& state)
{
    std::vector<LibraryStandard> set;
    unsigned long long load = 0;
    for (int i = 0; i < 30; ++i)
    {
        const unsigned long long mass = 1000000000ull + (1ull << i);
        set.push_back({wxString::Format("%d", i), "A", wxString::Format("%llu", mass), "mg", "",
                       "0", "0", "2", "", ""});
        load += i % 2 == 0 ? mass : 0;
    }
    const wxString total = wxString::Format("%llu", load);
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeUpLoad(set, total, "mg"));
}
BENCHMARK(BM_MakeUpLoadWithoutSteps)->Unit(benchmark::kMillisecond);

} // namespace
