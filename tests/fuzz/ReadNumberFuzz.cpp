// The number reader: whatever the text, a value counts only when the whole text is a finite
// decimal number in the "C" convention, and then it is the same number a correctly rounding
// reference reader gets, with "," or "." alike, and it survives being shown and read back.
// The reading rule built on it: what it accepts is such a number, between blanks, before the
// chosen unit at most.

#include "FuzzInput.h"

#include "calc/Numbers.h"
#include "core/calibration/ReadingCheck.h"
#include "core/text/Units.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace
{

// The decimal grammar a field's text must follow (after "," became "."): leading blanks,
// an optional sign, digits with at most one point and at least one digit, an optional
// exponent, and nothing after.
struct Decimal
{
    bool wellFormed = false;
    // Every digit before the exponent is 0, so the number is exactly zero.
    bool zeroDigits = true;
    // The number without the blanks and without a "+" sign, as std::from_chars takes it.
    std::string plain;
};

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

Decimal ParseDecimal(const wxString& text)
{
    Decimal decimal;
    auto it = text.begin();
    const auto end = text.end();
    while (it != end && IsBlank(*it))
        ++it;
    if (it != end && (*it == '+' || *it == '-'))
    {
        if (*it == '-')
            decimal.plain += '-';
        ++it;
    }
    int digits = 0;
    bool point = false;
    for (; it != end && (IsDigit(*it) || (*it == '.' && !point)); ++it)
    {
        point = point || *it == '.';
        digits += IsDigit(*it);
        decimal.zeroDigits = decimal.zeroDigits && (*it == '.' || *it == '0');
        decimal.plain += char(wxUniChar(*it).GetValue());
    }
    if (digits == 0)
        return decimal;
    if (it != end && (*it == 'e' || *it == 'E'))
    {
        decimal.plain += 'e';
        ++it;
        if (it != end && (*it == '+' || *it == '-'))
            decimal.plain += char(wxUniChar(*it++).GetValue());
        int exponentDigits = 0;
        for (; it != end && IsDigit(*it); ++it, ++exponentDigits)
            decimal.plain += char(wxUniChar(*it).GetValue());
        if (exponentDigits == 0)
            return decimal;
    }
    decimal.wellFormed = it == end;
    return decimal;
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckText(const wxString& text)
{
    const ParsedNumber read = ReadNumber(text);

    wxString dotted(text);
    dotted.Replace(",", ".");
    const ParsedNumber readDotted = ReadNumber(dotted);
    FUZZ_CHECK(readDotted.ok == read.ok, text);
    FUZZ_CHECK(!read.ok || SameBits(readDotted.value, read.value), text);

    const Decimal decimal = ParseDecimal(dotted);
    if (read.ok)
    {
        FUZZ_CHECK(std::isfinite(read.value), text);
        FUZZ_CHECK(decimal.wellFormed, text);
        // Nothing lost to underflow: a zero was typed as zero, anything else is a normal double.
        FUZZ_CHECK(read.value == 0.0 ? decimal.zeroDigits : std::fabs(read.value) >= DBL_MIN, text);

        // What the program shows of the value reads back as the same text.
        const wxString shown = FormatFixed(read.value);
        const ParsedNumber back = ReadNumber(shown);
        FUZZ_CHECK(back.ok, shown);
        FUZZ_CHECK(FormatFixed(back.value) == shown, shown);
        FUZZ_CHECK(std::fabs(back.value - read.value) <= 5e-7 + std::fabs(read.value) * DBL_EPSILON,
                   shown);
    }

    if (decimal.wellFormed)
    {
        double reference = 0.0;
        const char* first = decimal.plain.data();
        const char* last = first + decimal.plain.size();
        const std::from_chars_result result = std::from_chars(first, last, reference);
        FUZZ_CHECK(result.ptr == last || result.ec != std::errc(), text);
        if (result.ec != std::errc())
            FUZZ_CHECK(!read.ok, text);
        else if (read.ok)
            FUZZ_CHECK(SameBits(read.value, reference), text);
        else
            // Refused only when the number is out of range; next to the smallest normal
            // double whether rounding counts as underflow is left to the reader.
            FUZZ_CHECK(reference == 0.0 ? !decimal.zeroDigits : std::fabs(reference) < 2 * DBL_MIN,
                       text);
    }
}

wxString WithoutLeadingBlanks(const wxString& text)
{
    size_t begin = 0;
    while (begin < text.length() && IsBlank(text[begin]))
        ++begin;
    return text.Mid(begin);
}

wxString WithoutBlanks(const wxString& text)
{
    size_t end = text.length();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    return WithoutLeadingBlanks(text.Left(end));
}

void CheckReadingRule(const wxString& text)
{
    for (const wxString& unit : kUnits)
    {
        const ReadingCheck reading = CheckReading(text, unit);
        if (!reading)
        {
            FUZZ_CHECK(reading.number.empty(), text);
            FUZZ_CHECK(reading.refusal == L"Niepoprawna wartość pomiaru." ||
                           reading.refusal.EndsWith(L", a wybrana jednostka to " + unit + L"."),
                       text);
            continue;
        }
        // The number as written, at the start of the text once the blanks are gone; after it
        // nothing but blanks and the unit.
        FUZZ_CHECK(ReadNumber(reading.number).ok, text);
        FUZZ_CHECK(WithoutBlanks(reading.number) == reading.number, text);
        wxString rest;
        FUZZ_CHECK(WithoutLeadingBlanks(text).StartsWith(reading.number, &rest), text);
        rest = WithoutBlanks(rest);
        FUZZ_CHECK(rest.empty() || rest == unit, text);
        FUZZ_CHECK(CheckReading(reading.number, unit).number == reading.number, text);
    }
    if (ReadNumber(WithoutBlanks(text)).ok)
        FUZZ_CHECK(CheckReading(text, "g").number == WithoutBlanks(text), text);

    const PastedReadings pasted = CheckPastedReadings(text, "g");
    FUZZ_CHECK(pasted.refusal.empty() ||
                   (pasted.numbers.empty() && pasted.refusal.StartsWith(L"Wiersz ")),
               text);
    for (const wxString& number : pasted.numbers)
        FUZZ_CHECK(CheckReading(number, "g").number == number, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const wxString& text :
         {DecodeLeniently(std::string(reinterpret_cast<const char*>(data), size)),
          DecodeWide(data, size)})
    {
        CheckText(text);
        CheckReadingRule(text);
    }
    return 0;
}
