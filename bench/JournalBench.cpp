#include "calc/Numbers.h"
#include "core/JournalFile.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{

// A long day at the bench: 1,000 stored points and 10,000 readings on the current one.
Calibration LongDay()
{
    Calibration calibration = UntouchedCalibration();
    calibration.fields = {"1", "10000", "0,01", "5000", "2"};
    calibration.standards = {{"5000", "0,012", "0.025", "2"}, {"20", "-0.0005", "0.0012", "2"}};
    for (int i = 1; i <= 1000; ++i)
        calibration.points.push_back({FormatFixed(5.0 * i) + " g",
                                      FormatFixed(-0.000002 * (i % 7)) + " g",
                                      FormatFixed(0.000012 + 0.000001 * (i % 3)) + " g"});
    for (int i = 0; i < 10000; ++i)
        calibration.readings.push_back(FormatFixed(5020.0 + 0.01 * (i % 5)));
    return calibration;
}

// The journal's text alone.
void BM_JournalText(benchmark::State& state)
{
    const Calibration calibration = LongDay();
    const wxDateTime changed = wxDateTime::Now();
    for (auto _ : state)
        benchmark::DoNotOptimize(JournalText(calibration, changed));
}
BENCHMARK(BM_JournalText)->Unit(benchmark::kMillisecond);

// What every change costs: the text, written to a new file, flushed to the disk and renamed over
// the journal, in a folder on the same disk as the user's state folder would be.
void BM_JournalWrite(benchmark::State& state)
{
    const wxString dir = wxFileName::CreateTempFileName("gravik-bench-journal-");
    wxRemoveFile(dir);
    const Calibration calibration = LongDay();
    {
        JournalFile journal(dir + "/gravik");
        wxString reason;
        for (auto _ : state)
            if (!journal.Write(calibration, wxDateTime::Now(), reason))
                state.SkipWithError(reason.utf8_str());
        journal.Remove();
    }
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}
BENCHMARK(BM_JournalWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
