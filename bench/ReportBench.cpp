#include "core/files/DurableFile.h"
#include "core/report/ReportDocument.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace
{

// Points as a calibration of a kilogram scale gives them, and who and what was calibrated.
Calibration MakeCalibration(int count)
{
    Calibration calibration;
    calibration.unit = "kg";
    calibration.fields = {"0,1", "10", "0,0001", "5", "2"};
    calibration.identification[kCertificateNumber] = "W/12/2026";
    calibration.identification[kCustomer] = L"Zakład Mięsny\nul. Długa 5\n00-001 Łódź";
    calibration.identification[kTechnician] = L"Jan Świątek";
    for (int i = 1; i <= count; ++i)
    {
        const PointResults results = {0.01 * i, -0.000002 * (i % 7), 0.000012 + 0.000001 * (i % 3),
                                      "kg"};
        calibration.points.push_back({results, {{}, {}, i % 2 ? "2" : "1,96", "0,0001"}});
    }
    return calibration;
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

// What the report button does: the calibration to the code page's bytes, then the file replaced.
void BM_ReportWriter(benchmark::State& state)
{
    const Calibration calibration = MakeCalibration(int(state.range(0)));
    const ReportFile file;
    std::string bytes;
    for (auto _ : state)
    {
        wxString reason;
        bytes = BuildReportDocument(calibration);
        if (!ReplaceFileAtomically(file.Path(), bytes, FileReaders::AsAnyNewFile, reason))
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
    const std::string bytes = BuildReportDocument(MakeCalibration(int(state.range(0))));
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
