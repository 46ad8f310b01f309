/*
 * Turns a calibration into the text of the user's file and back, and saves and opens that file.
 * Writing and reading share one description of the format, its version and its upgrade steps,
 * while the JSON itself is handled by CalibrationJson and ReadCalibrationJson.
 */
#include "core/record/CalibrationFile.h"

#include "core/files/DurableFile.h"
#include "core/files/FileText.h"

#include <iterator>

namespace
{

// Its first version was a record already.
const CalibrationStep kCalibrationFileSteps[] = {CalibrationStep::Markings,
                                                 CalibrationStep::Results, CalibrationStep::Tests,
                                                 CalibrationStep::Budgets};
// The step at index v − 1 lifts version v to the next, so a version 3 file goes through Tests,
// then Budgets. Raising the version without adding its step stops the build here.
static_assert(std::size(kCalibrationFileSteps) == kCalibrationFileVersion - 1);

const CalibrationDocument kCalibrationFile = {"gravik-calibration", kCalibrationFileVersion,
                                              kCalibrationFileSteps, false};

} // namespace

std::string CalibrationFileText(const Calibration& calibration, const wxDateTime& changed)
{
    return CalibrationJson(kCalibrationFile, calibration, changed, wxString());
}

CalibrationRead ReadCalibrationFileText(std::string_view text)
{
    return ReadCalibrationJson(kCalibrationFile, text);
}

bool SaveCalibrationFile(const wxString& path, const Calibration& calibration,
                         const wxDateTime& changed, wxString& reason)
{
    // A record of the lab's, readable as any file the user makes.
    return ReplaceFileAtomically(path, CalibrationFileText(calibration, changed),
                                 FileReaders::AsAnyNewFile, reason);
}

CalibrationRead OpenCalibrationFile(const wxString& path)
{
    CalibrationRead read;
    std::string text;
    // Text that could not be read does not reach the parser.
    if (!ReadFileText(path, kMaxCalibrationBytes, text, read.fault))
        return read;
    return ReadCalibrationFileText(text);
}
