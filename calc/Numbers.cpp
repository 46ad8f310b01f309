#include "calc/Numbers.h"

#include <wx/xlocale.h>

#include <cerrno>
#include <charconv>

ParsedNumber ReadNumber(const wxString& text)
{
    wxString dotted(text);
    dotted.Replace(",", ".");

    // wxString::ToCDouble leaves its output untouched when nothing was read or the
    // value overflowed, while a field must still deliver strtod's value then (0 or
    // HUGE_VAL), so the C-locale strtod is called directly.
    const wchar_t* start = dotted.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    const double value = wxStrtod_l(start, &end, wxCLocale);
    const bool ok = end != start && *end == L'\0' && errno != ERANGE;
    return {value, ok};
}

wxString FormatFixed(double value)
{
    // Room for DBL_MAX in fixed notation: 309 integer digits, sign, point, six decimals.
    char buffer[330];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}

wxString FormatInt(long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}
