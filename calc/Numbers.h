#ifndef GRAVIK_CALC_NUMBERS_H
#define GRAVIK_CALC_NUMBERS_H

#include <wx/string.h>

// A number typed into a field. `value` is always what the conversion delivered
// (the longest numeric prefix, 0 when there is none); `ok` is true only when the
// whole text, after any leading blanks, is a plain decimal number (an optional sign,
// digits with at most one decimal separator, an optional exponent) whose value is a
// finite double that lost nothing to underflow. Hexadecimal, "inf" and "nan" never are.
struct ParsedNumber
{
    double value;
    bool ok;
};

// Reads a field's text: every "," becomes "." and the rest follows the C library's
// strtod in the "C" locale, whatever locale the process runs in.
[[nodiscard]] ParsedNumber ReadNumber(const wxString& text);

// "%f" in the "C" convention: fixed notation, six digits after a point.
wxString FormatFixed(double value);

// The shortest fixed notation in the "C" convention that reads back as `value` exactly: no
// exponent, no trailing zeros ("100.002", "0.000001", "-3").
wxString FormatShortest(double value);

// "%d" / "%ld".
wxString FormatInt(long value);

#endif
