#ifndef GRAVIK_CORE_CALIBRATIONJSON_H
#define GRAVIK_CORE_CALIBRATIONJSON_H

#include "core/calibration/Calibration.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A calibration as JSON, the text of both the journal and the calibration file: every number the
// user typed is kept as the text typed, so that a window that reads it back shows exactly what was
// there, and each stored point's results as numbers that read back to the very same doubles, with
// their unit. The text names its format and version first.
//
// Versions: a version that adds or changes fields raises the number. A program reads every version
// of a format from 1 up to its own: an older one is brought up a version at a time, each step
// filling what the next version added with what the older one meant (no identification, points
// without their basis, standards without a marking or drift, results as the numbers the table's
// cells showed, no tests of the scale and no further components, the range worked out as a new
// calibration's is; the points' budgets are worked out anew in every version), and then read as
// the newest. A newer version, whose fields it cannot know, or a version that is no whole number,
// is refused as "nieobsługiwana wersja zapisu" and never read in part.

// The largest text read back, in bytes: far beyond any day's calibration.
constexpr std::size_t kMaxCalibrationBytes = 16 * 1024 * 1024;

// What a version of a document added to the one before it.
enum class CalibrationStep
{
    // Who and what was calibrated, each point's basis, and the file where the document names one.
    Record,
    // The marking of each standard.
    Markings,
    // Each point's results as numbers with their unit, in place of the cells the table showed.
    Results,
    // The scale's repeatability and eccentricity tests, the lab's further uncertainty components,
    // and the drift of each standard.
    Tests,
    // Each point's uncertainty budget, written for other readers (this program works it out
    // from what the point was computed from, as for every older version), and how the results
    // over the range are worked out.
    Budgets,
};

// One of the documents a calibration is written as.
struct CalibrationDocument
{
    const char* format;
    int version; // written, and the newest read
    // What each version from 2 up added, oldest first: version - 1 of them.
    const CalibrationStep* steps;
    // Whether it names the calibration file the calibration was last opened from or saved to.
    bool withFile;
};

// The text (UTF-8) of `calibration`, changed last at `changed`, naming `file` where the document
// does.
[[nodiscard]] std::string CalibrationJson(const CalibrationDocument& document,
                                          const Calibration& calibration, const wxDateTime& changed,
                                          const wxString& file);

// A calibration read back: the calibration, when it changed last and the file it names, or why it
// cannot be read.
struct CalibrationRead
{
    std::optional<Calibration> calibration;
    wxDateTime changed;
    wxString file;
    wxString fault; // in Polish, a phrase to follow a sentence's colon
};

// Reads the text of a `document`. Nothing half-read is ever returned: a text that is no document
// of this format and of a version it reads, a field of the wrong type, a standard or reading that
// the program's own checks refuse, a stored point no table could show, or sizes beyond any real
// calibration give no calibration and the fault.
[[nodiscard]] CalibrationRead ReadCalibrationJson(const CalibrationDocument& document,
                                                  std::string_view text);

#endif // GRAVIK_CORE_CALIBRATIONJSON_H
