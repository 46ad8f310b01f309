#ifndef GRAVIK_CORE_READINGCHECK_H
#define GRAVIK_CORE_READINGCHECK_H

#include <wx/string.h>

#include <vector>

// A reading as it is typed, pasted or sent by a balance: blanks around it are dropped, and the
// number may be followed by the symbol of the chosen unit ("100,0023 g" in grams). The number
// itself is read as every field's number is (ReadNumber). Either the reading's number as written,
// which is what is stored, or the reason it is refused: no number, or a number in another unit.
struct ReadingCheck
{
    wxString number;  // empty when refused
    wxString refusal; // empty when accepted

    explicit operator bool() const { return refusal.empty(); }
};

[[nodiscard]] ReadingCheck CheckReading(const wxString& text, const wxString& unit);

// Readings pasted as lines of one text, each line ended by CR, LF or CR LF, blank lines skipped:
// the numbers of all its readings, or none and why the first refused line is refused, with that
// line's number in the text ("Wiersz 3: ...").
struct PastedReadings
{
    std::vector<wxString> numbers;
    wxString refusal; // empty when every line is a reading
};

[[nodiscard]] PastedReadings CheckPastedReadings(const wxString& text, const wxString& unit);

#endif // GRAVIK_CORE_READINGCHECK_H
