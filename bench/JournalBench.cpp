#include "bench/LongDay.h"
#include "core/record/JournalFile.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{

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
            if (!journal.Write(calibration, wxDateTime::Now(), wxString(), reason))
                state.SkipWithError(reason.utf8_str());
        journal.Remove();
    }
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}
BENCHMARK(BM_JournalWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
