#ifndef GRAVIK_CORE_JOURNAL_H
#define GRAVIK_CORE_JOURNAL_H

#include "core/record/CalibrationJson.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <string>
#include <string_view>

// The journal: the whole calibration as entered, the time of its last change and the calibration
// file it was last opened from or saved to, kept on disk so that a crash loses nothing. JSON of
// the format "gravik-journal"; version 1 kept the calibration as typed, version 2 also who and
// what was calibrated, each point's basis and the file, version 3 the marking of each standard,
// version 4 each point's results at full precision, version 5 the scale's tests, the lab's
// further uncertainty components and the drift of each standard.

constexpr std::size_t kMaxJournalBytes = kMaxCalibrationBytes;

// The version this program writes, and the newest it reads.
constexpr int kJournalVersion = 6;

// The journal's text (UTF-8) of `calibration`, changed last at `changed`, held in `file` (empty
// for none).
[[nodiscard]] std::string JournalText(const Calibration& calibration, const wxDateTime& changed,
                                      const wxString& file = wxString());

// A journal read back; its fault follows "Nie można odczytać zapisanego wzorcowania: ".
using JournalRead = CalibrationRead;

[[nodiscard]] JournalRead ReadJournal(std::string_view text);

#endif // GRAVIK_CORE_JOURNAL_H
