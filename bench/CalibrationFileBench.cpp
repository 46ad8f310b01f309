#include "bench/LongDay.h"
#include "core/record/CalibrationFile.h"

#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{

// A folder of the benchmark's own, removed with what is in it.
class ScratchFolder
{
public:
    ScratchFolder()
        : m_path(wxFileName::CreateTempFileName("gravik-bench-file-"))
    {
        wxRemoveFile(m_path);
        wxMkdir(m_path);
    }
    ~ScratchFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

    wxString File(const wxString& name) const { return m_path + "/" + name; }

private:
    wxString m_path;
};

// "Zapisz" on a long day: the text, written to a new file, flushed to the disk and renamed over
// the file.
void BM_CalibrationFileSave(benchmark::State& state)
{
    const ScratchFolder folder;
    const Calibration calibration = LongDay();
    wxString reason;
    for (auto _ : state)
        if (!SaveCalibrationFile(folder.File("dzien.gravik"), calibration, wxDateTime::Now(),
                                 reason))
            state.SkipWithError(reason.utf8_str());
}
BENCHMARK(BM_CalibrationFileSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Otwórz" of a long day: read within the limits and checked, never in part.
void BM_CalibrationFileOpen(benchmark::State& state)
{
    const ScratchFolder folder;
    const wxString path = folder.File("dzien.gravik");
    wxString reason;
    if (!SaveCalibrationFile(path, LongDay(), wxDateTime::Now(), reason))
        state.SkipWithError(reason.utf8_str());
    for (auto _ : state)
        if (!OpenCalibrationFile(path).calibration)
            state.SkipWithError("the file was refused");
}
BENCHMARK(BM_CalibrationFileOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
