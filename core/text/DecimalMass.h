#ifndef GRAVIK_CORE_DECIMALMASS_H
#define GRAVIK_CORE_DECIMALMASS_H

#include <wx/string.h>

#include <optional>
#include <string>

// Masses as the decimal texts they were typed as, worked on exactly: a change of unit moves the
// decimal point by three places a step (mg, g, kg, t), and two masses compare digit by digit, so
// that 100 g is 0.1 kg and nothing ever passes through binary fractions.

// A decimal number: (-1 if `negative`) * `digits` * 10^`exponent`. `digits` holds no leading or
// trailing zero; zero has no digits, an exponent of 0 and is never negative.
struct Decimal
{
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

bool operator==(const Decimal& a, const Decimal& b);

// Reads a number as a field holds it: blanks around it, an optional sign, digits with at most one
// decimal separator ("." or ","), an optional exponent ("e" or "E", an optional sign, digits).
// Nothing else is a number; neither is one whose exponent or digits go beyond any mass (more
// than a thousand digits from the point either way).
[[nodiscard]] std::optional<Decimal> ReadDecimal(const wxString& text);

// The plain text of `number`: a "-" for a negative one, "." as the separator, no exponent, no
// leading zero but the one before the point, no trailing zero after it ("0.0002", "-200", "0").
[[nodiscard]] wxString DecimalText(const Decimal& number);

// -1, 0 or 1 as `a` is less than, equal to or greater than `b`.
[[nodiscard]] int CompareDecimal(const Decimal& a, const Decimal& b);

// `number` given in `fromUnit` as the plain text of the same mass in `toUnit`:
// "100" g is "0.1" kg, "0,5" kg is "500" g, "-0.0002" g is "-0.2" mg. Nothing for a text that is
// no number or a unit that is not one of kUnits.
[[nodiscard]] std::optional<wxString> ConvertMass(const wxString& number, const wxString& fromUnit,
                                                  const wxString& toUnit);

// The same as a Decimal, for arithmetic and comparison.
[[nodiscard]] std::optional<Decimal> MassIn(const wxString& number, const wxString& fromUnit,
                                            const wxString& toUnit);

// -1, 0 or 1 as the mass `a` in `aUnit` is less than, equal to or greater than `b` in `bUnit`;
// nothing when either cannot be read.
[[nodiscard]] std::optional<int> CompareMass(const wxString& a, const wxString& aUnit,
                                             const wxString& b, const wxString& bUnit);

#endif // GRAVIK_CORE_DECIMALMASS_H
