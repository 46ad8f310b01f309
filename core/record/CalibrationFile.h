#ifndef GRAVIK_CORE_CALIBRATIONFILE_H
#define GRAVIK_CORE_CALIBRATIONFILE_H

#include "core/record/CalibrationJson.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <string>
#include <string_view>

// The calibration file, *.gravik: the record a lab keeps of one calibration, saved and opened by
// the user. JSON of the format "gravik-calibration", holding who and what was calibrated, the
// calibration as typed and every stored point with what it was computed from; version 2 also the
// marking of each standard, version 3 each point's results at full precision, version 4 the
// scale's tests, the lab's further uncertainty components and the drift of each standard.

// The version this program writes, and the newest it reads.
constexpr int kCalibrationFileVersion = 5;

// The file name's extension, without its point.
inline constexpr char kCalibrationFileExtension[] = "gravik";

[[nodiscard]] std::string CalibrationFileText(const Calibration& calibration,
                                              const wxDateTime& changed);

[[nodiscard]] CalibrationRead ReadCalibrationFileText(std::string_view text);

// Replaces the file at `path` with `calibration`, whole: a failure leaves the older file as it
// was, and `reason` says why, in Polish.
[[nodiscard]] bool SaveCalibrationFile(const wxString& path, const Calibration& calibration,
                                       const wxDateTime& changed, wxString& reason);

// Reads the file at `path`, within the same limits as the journal; never in part.
[[nodiscard]] CalibrationRead OpenCalibrationFile(const wxString& path);

#endif // GRAVIK_CORE_CALIBRATIONFILE_H
