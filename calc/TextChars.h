#ifndef GRAVIK_CALC_TEXTCHARS_H
#define GRAVIK_CALC_TEXTCHARS_H

#include <wx/string.h>

#include <string_view>

// The characters the program's readers tell apart. A blank is not one set: each reader skips
// what its source may put around a value and no more, since a line end or a no-break space
// means something to the others.

// '0' to '9', never another script's digits.
constexpr bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The blanks strtod skips in the "C" locale (space, tab, line feed, vertical tab, form feed,
// carriage return): those around a number typed into a field or pasted into one.
constexpr bool IsFieldBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

// Space and tab: what a balance prints between a weight's sign, digits and unit within a line.
constexpr bool IsLineBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// Space, tab and no-break space: what a spreadsheet leaves around a CSV field, whose line ends
// end a record rather than a field.
constexpr bool IsCsvBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\u00A0';
}

// `text` without the field blanks at either end.
[[nodiscard]] wxString TrimFieldBlanks(const wxString& text);

// `text` without the line blanks at either end.
[[nodiscard]] std::string_view TrimLineBlanks(std::string_view text);

#endif // GRAVIK_CALC_TEXTCHARS_H
