/*
 * Works on masses as a sign, a digit string and a power of ten, with no floating point.
 * ReadDecimal parses a text and strips the zeros at both ends of its digits; equality, comparison
 * and printing rely on that form and don't check it. A change of unit only moves the exponent, in
 * Shifted, which also enforces the size limit. A failure in reading, in finding a unit or in
 * shifting comes back through MassIn as an empty optional.
 */
#include "core/text/DecimalMass.h"

#include "calc/TextChars.h"
#include "core/text/Units.h"

namespace
{

// Far beyond the digits of any mass, and small enough that no exponent arithmetic overflows.
constexpr long kMostPlaces = 1000;

// `number` moved by `places` decimal places (up for positive), when it stays within reason.
std::optional<Decimal> Shifted(Decimal number, long places)
{
    // Zero keeps its exponent of 0; moved, 0 kg and 0 mg would differ under operator==.
    if (number.digits.empty())
        return number;
    number.exponent += places;
    const long digits = long(number.digits.size());
    // The places taken from the point: the first digit's and the last one's.
    if (number.exponent + digits > kMostPlaces || number.exponent < -kMostPlaces)
        return std::nullopt;
    return number;
}

} // namespace

bool operator==(const Decimal& a, const Decimal& b)
{
    return a.negative == b.negative && a.digits == b.digits && a.exponent == b.exponent;
}

std::optional<Decimal> ReadDecimal(const wxString& text)
{
    const wxString trimmed = TrimFieldBlanks(text);
    auto at = trimmed.begin();
    const auto end = trimmed.end();

    Decimal number;
    if (at != end && (*at == '+' || *at == '-'))
        number.negative = *at++ == '-';
    std::string digits;
    long pointAt = -1;
    bool sawDigit = false;
    for (; at != end && (IsDigit(*at) || *at == '.' || *at == ','); ++at)
    {
        if (!IsDigit(*at))
        {
            if (pointAt >= 0)
                return std::nullopt;
            pointAt = long(digits.size());
            continue;
        }
        sawDigit = true;
        // Leading zeros say nothing; a text of a million of them is still read in one pass.
        if (digits.empty() && *at == '0' && pointAt < 0)
            continue;
        // Zeros after the point are kept and counted here, since the exponent is worked out from
        // the number of digits after pointAt.
        if (digits.size() > std::size_t(2 * kMostPlaces))
            return std::nullopt;
        digits += char(*at);
    }
    if (!sawDigit)
        return std::nullopt;
    // The digits read stand for digits * 10^-(digits after the point).
    long exponent = pointAt < 0 ? 0 : -(long(digits.size()) - pointAt);
    if (at != end && (*at == 'e' || *at == 'E'))
    {
        ++at;
        bool negativeExponent = false;
        if (at != end && (*at == '+' || *at == '-'))
            negativeExponent = *at++ == '-';
        if (at == end || !IsDigit(*at))
            return std::nullopt;
        long value = 0;
        // Past 10000 further digits are read but not added, so value stays at 100009 or less. With
        // at most 2001 digits kept, such an exponent still falls outside the limit in Shifted.
        for (; at != end && IsDigit(*at); ++at)
            if (value <= 10 * kMostPlaces)
                value = value * 10 + (*at - '0');
        exponent += negativeExponent ? -value : value;
    }
    if (at != end)
        return std::nullopt;

    const std::size_t first = digits.find_first_not_of('0');
    // A fresh Decimal drops the sign and exponent, so "-0" and "0e5" both become plain zero.
    if (first == std::string::npos)
        return Decimal{};
    digits.erase(0, first);
    // Each zero cut from the end raises the exponent by one: "2500" becomes 25 with exponent 2.
    // Those cut from the front change nothing: "0.0002" is 0002, then 2, with exponent -4 both
    // times.
    const std::size_t last = digits.find_last_not_of('0');
    exponent += long(digits.size() - 1 - last);
    digits.erase(last + 1);
    number.digits = std::move(digits);
    // number.exponent is still 0 here, so this sets it and applies the limit in one step.
    return Shifted(number, exponent);
}

wxString DecimalText(const Decimal& number)
{
    if (number.digits.empty())
        return "0";
    std::string text = number.negative ? "-" : "";
    const long digits = long(number.digits.size());
    // The exponent places the point: 25 with exponent 2 gives "2500", 2 with -4 gives "0.", three
    // zeros and "2", and 25 with -1 is split into "2.5".
    if (number.exponent >= 0)
        text += number.digits + std::string(std::size_t(number.exponent), '0');
    else if (-number.exponent >= digits)
        text += "0." + std::string(std::size_t(-number.exponent - digits), '0') + number.digits;
    else
        text += number.digits.substr(0, std::size_t(digits + number.exponent)) + "." +
                number.digits.substr(std::size_t(digits + number.exponent));
    return wxString::FromAscii(text.c_str());
}

int CompareDecimal(const Decimal& a, const Decimal& b)
{
    const int signA = a.digits.empty() ? 0 : a.negative ? -1 : 1;
    const int signB = b.digits.empty() ? 0 : b.negative ? -1 : 1;
    if (signA != signB)
        return signA < signB ? -1 : 1;
    if (signA == 0)
        return 0;
    // Compared as magnitudes first: the place of the leading digit, then the digits from there.
    int magnitude = 0;
    const long leadA = a.exponent + long(a.digits.size());
    const long leadB = b.exponent + long(b.digits.size());
    if (leadA != leadB)
        magnitude = leadA < leadB ? -1 : 1;
    else
    {
        // With leading digits in the same place, text order is number order, and a shorter prefix
        // is the smaller: 100 and 120 compare as "1" and "12".
        const int digits = a.digits.compare(b.digits);
        magnitude = digits < 0 ? -1 : digits > 0 ? 1 : 0;
    }
    return signA * magnitude;
}

std::optional<Decimal> MassIn(const wxString& number, const wxString& fromUnit,
                              const wxString& toUnit)
{
    const std::optional<int> from = UnitIndex(fromUnit);
    const std::optional<int> to = UnitIndex(toUnit);
    const std::optional<Decimal> read = ReadDecimal(number);
    if (!from || !to || !read)
        return std::nullopt;
    // From g to kg is -3 places: "100" is read as 1 with exponent 2 and becomes 1 with exponent
    // -1, or 0.1.
    return Shifted(*read, PlacesBetween(*from, *to));
}

std::optional<wxString> ConvertMass(const wxString& number, const wxString& fromUnit,
                                    const wxString& toUnit)
{
    const std::optional<Decimal> mass = MassIn(number, fromUnit, toUnit);
    if (!mass)
        return std::nullopt;
    return DecimalText(*mass);
}

std::optional<int> CompareMass(const wxString& a, const wxString& aUnit, const wxString& b,
                               const wxString& bUnit)
{
    // Both go to one unit before comparing; a mass beyond the limit once in mg gives no answer.
    const std::optional<Decimal> first = MassIn(a, aUnit, "mg");
    const std::optional<Decimal> second = MassIn(b, bUnit, "mg");
    if (!first || !second)
        return std::nullopt;
    return CompareDecimal(*first, *second);
}
