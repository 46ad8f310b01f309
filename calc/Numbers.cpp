#include "calc/Numbers.h"

#include <wx/xlocale.h>

#include <charconv>
#include <cmath>

namespace
{

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Where the plain decimal number starting at `p` ends, or nullptr when there is none.
// `nonZero` tells whether its digits hold anything but zeros, so that a value that underflowed
// to zero can be told from a typed zero.
const wchar_t* ScanDecimal(const wchar_t* p, bool& nonZero)
{
    nonZero = false;
    if (*p == L'+' || *p == L'-')
        ++p;
    bool digits = false;
    for (; IsDigit(*p); ++p)
    {
        digits = true;
        nonZero |= *p != L'0';
    }
    if (*p == L'.')
        for (++p; IsDigit(*p); ++p)
        {
            digits = true;
            nonZero |= *p != L'0';
        }
    if (!digits)
        return nullptr;
    if (*p == L'e' || *p == L'E')
    {
        const wchar_t* exponent = p + 1;
        if (*exponent == L'+' || *exponent == L'-')
            ++exponent;
        if (!IsDigit(*exponent))
            return nullptr;
        for (p = exponent; IsDigit(*p); ++p)
        {
        }
    }
    return p;
}

// The blanks strtod skips in the "C" locale.
bool IsBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

} // namespace

ParsedNumber ReadNumber(const wxString& text)
{
    wxString dotted(text);
    dotted.Replace(",", ".");
    // Named, so that the wide text outlives every pointer into it also where wx keeps UTF-8.
    const wxWX2WCbuf wide = dotted.wc_str();

    // wxString::ToCDouble leaves its output untouched when nothing was read or the
    // value overflowed, while a field must still deliver strtod's value then (0 or
    // HUGE_VAL), so the C-locale strtod is called directly.
    const wchar_t* start = wide;
    wchar_t* end = nullptr;
    const double value = wxStrtod_l(start, &end, wxCLocale);

    // strtod alone would also take "inf", "nan" and hexadecimal, and its ERANGE is not
    // reported alike for underflow everywhere: the text's shape and the value decide.
    const wchar_t* number = start;
    while (IsBlank(*number))
        ++number;
    bool nonZero = false;
    const wchar_t* numberEnd = ScanDecimal(number, nonZero);
    // Measured against the length: a null character inside the text would stop strtod and
    // the scan as the text's end does.
    const bool plain =
        numberEnd != nullptr && numberEnd == start + dotted.length() && numberEnd == end;
    const bool representable = std::isfinite(value) && std::fpclassify(value) != FP_SUBNORMAL &&
                               (value != 0.0 || !nonZero);
    return {value, plain && representable};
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
