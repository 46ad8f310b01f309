#ifndef GRAVIK_CORE_JOURNAL_H
#define GRAVIK_CORE_JOURNAL_H

#include "core/Calibration.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The journal: the whole calibration as entered and the time of its last change, kept on disk
// so that a crash loses nothing. Its text is JSON naming its format and version; every number in
// it is the text the user typed or the cell the table shows, so that a restored window shows
// exactly what was there.

// The largest journal read back, in bytes: far beyond any day's calibration.
constexpr std::size_t kMaxJournalBytes = 16 * 1024 * 1024;

// The version this program writes. A version that adds fields raises the number. A program
// reads every version from 1 up to its own, filling each field an older version lacks with what
// that version meant; a newer version, whose fields it cannot know, or a version that is no whole
// number, is refused as "nieobsługiwana wersja zapisu" and never read in part.
constexpr int kJournalVersion = 1;

// The journal's text (UTF-8) of `calibration`, changed last at `changed`.
[[nodiscard]] std::string JournalText(const Calibration& calibration, const wxDateTime& changed);

// A journal read back: the calibration and when it changed last, or why it cannot be restored.
struct JournalRead
{
    std::optional<Calibration> calibration;
    wxDateTime changed;
    wxString fault; // in Polish, a phrase to follow "Nie można odczytać zapisanego wzorcowania: "
};

// Reads a journal's text. Nothing half-read is ever returned: a text that is no journal of this
// format and of a version it reads, a field of the wrong type, a standard or reading that the
// program's own checks refuse, a stored point no table could show, or sizes beyond any real
// calibration give no calibration and the fault.
[[nodiscard]] JournalRead ReadJournal(std::string_view text);

#endif // GRAVIK_CORE_JOURNAL_H
