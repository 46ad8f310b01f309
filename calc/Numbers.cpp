#include "calc/Numbers.h"

#include "calc/TextChars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{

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

bool StartsWithNoCase(const std::string& text, const char* word)
{
    for (size_t i = 0; word[i]; ++i)
        if (i >= text.size() || (text[i] | 0x20) != word[i])
            return false;
    return true;
}

// Whether a decimal number too large or too small for a double is at least 1: the place of
// its first significant digit, moved by its exponent.
bool AtLeastOne(const std::string& decimal)
{
    size_t i = 0;
    long place = 0;
    while (i < decimal.size() && decimal[i] == '0')
        ++i;
    for (; i < decimal.size() && decimal[i] >= '0' && decimal[i] <= '9'; ++i)
        ++place;
    if (place == 0 && i < decimal.size() && decimal[i] == '.')
        for (++i; i < decimal.size() && decimal[i] == '0'; ++i)
            --place;
    const size_t e = decimal.find_first_of("eE", i);
    // Far beyond any double's range either way, and safe from overflow.
    const long exponent =
        e == std::string::npos
            ? 0
            : std::clamp(std::strtol(decimal.c_str() + e + 1, nullptr, 10), -100000L, 100000L);
    return place + exponent >= 1;
}

// strtod's value in the "C" locale: that of the longest numeric prefix after blanks (decimal,
// hexadecimal, "inf" or "nan"), infinite on overflow, 0 on underflow. Computed here, since C
// libraries differ in their locales and in which of these forms they know.
double PrefixValue(const wchar_t* p)
{
    while (IsFieldBlank(*p))
        ++p;
    const bool negative = *p == L'-';
    if (*p == L'+' || *p == L'-')
        ++p;
    // Every form is ASCII: the subject ends at the first other character.
    std::string subject;
    for (; *p != 0 && *p < 0x80; ++p)
        subject += char(*p);

    double magnitude = 0.0;
    const char* first = subject.c_str();
    const char* last = first + subject.size();
    if (subject.empty() || subject[0] == '+' || subject[0] == '-')
        magnitude = 0.0;
    else if (StartsWithNoCase(subject, "inf"))
        magnitude = HUGE_VAL;
    else if (StartsWithNoCase(subject, "nan"))
        magnitude = NAN;
    else if (StartsWithNoCase(subject, "0x"))
    {
        if (std::from_chars(first + 2, last, magnitude, std::chars_format::hex).ec ==
            std::errc::result_out_of_range)
            magnitude = 0.0;
    }
    else if (std::from_chars(first, last, magnitude).ec == std::errc::result_out_of_range)
        magnitude = AtLeastOne(subject) ? HUGE_VAL : 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace

ParsedNumber ReadNumber(const wxString& text)
{
    wxString dotted(text);
    // Wide texts: a narrow one would be converted through the C library at every call.
    dotted.Replace(L",", L".");
    // Named, so that the wide text outlives every pointer into it also where wx keeps UTF-8.
    const wxWX2WCbuf wide = dotted.wc_str();

    // wxString::ToCDouble leaves its output untouched when nothing was read or the value
    // overflowed, and follows the process locale where the C library has no per-call one,
    // while a field must deliver strtod's "C" value always.
    const wchar_t* start = wide;
    const double value = PrefixValue(start);

    // The value alone would also come from "inf", "nan" and hexadecimal: the text's shape and
    // the value decide.
    const wchar_t* number = start;
    while (IsFieldBlank(*number))
        ++number;
    bool nonZero = false;
    const wchar_t* numberEnd = ScanDecimal(number, nonZero);
    // Measured against the length: a null character inside the text would stop the scan as the
    // text's end does.
    const bool plain = numberEnd != nullptr && numberEnd == start + dotted.length();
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

wxString FormatShortest(double value)
{
    // Room for the longest: the smallest subnormal, 324 digits after "-0.".
    char buffer[330];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}

wxString FormatInt(long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}
