#include "calc/Numbers.h"
#include "core/DurableFile.h"
#include "core/ReportDocument.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace
{

// Points as a calibration of a kilogram scale gives them.
PointRows MakeRows(int count)
{
    PointRows rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({FormatFixed(0.01 * i) + " kg", FormatFixed(-0.000002 * (i % 7)) + " kg",
                        FormatFixed(0.000012 + 0.000001 * (i % 3)) + " kg"});
    return rows;
}

// A report file in a fresh directory of its own, removed afterwards.
class ReportFile
{
public:
    ReportFile()
    {
        char pattern[] = "/tmp/gravik-bench-XXXXXX";
        if (mkdtemp(pattern))
            m_dir = pattern;
        m_path = m_dir + "/raport.htm";
    }
    ~ReportFile()
    {
        std::remove(m_path.c_str());
        rmdir(m_dir.c_str());
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_dir;
    std::string m_path;
};

// What the save button does: the rows to the code page's bytes, then the file replaced.
void BM_ReportWriter(benchmark::State& state)
{
    const PointRows rows = MakeRows(int(state.range(0)));
    const ReportFile file;
    std::string bytes;
    for (auto _ : state)
    {
        wxString reason;
        if (!BuildReportDocument(rows, bytes) ||
            !ReplaceFileAtomically(file.Path(), bytes, FileReaders::AsAnyNewFile, reason))
        {
            state.SkipWithError("the report was not written");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

// The floor: the same bytes written over the same file in one go.
void BM_PlainWrite(benchmark::State& state)
{
    std::string bytes;
    if (!BuildReportDocument(MakeRows(int(state.range(0))), bytes))
        state.SkipWithError("no report");
    const ReportFile file;
    for (auto _ : state)
    {
        std::FILE* out = std::fopen(file.Path().c_str(), "w");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fclose(out) != 0)
        {
            state.SkipWithError("the bytes were not written");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

} // namespace

BENCHMARK(BM_ReportWriter)->Arg(1000);
BENCHMARK(BM_PlainWrite)->Arg(1000);
