// Masses moved between units and compared exactly, as the decimal texts they were typed as.

#include "core/text/DecimalMass.h"
#include "core/text/Units.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(DecimalMass, ConvertsByMovingThePointAndKeepsEveryDigit)
{
    // Neighbouring units are a factor of 1000 apart, so each step moves the point three places:
    // 0.1 mg is nine places up from t and becomes 0.0000000001. The result has one plain form
    // whatever was typed: a point for a comma, no plus, exponent, padding zeros or surrounding
    // spaces, and no sign on zero. So 25e+1 mg is 250 mg, written 0.25 g.
    const struct
    {
        const char* number;
        const char* from;
        const char* to;
        const char* converted;
    } cases[] = {
        {"100", "g", "kg", "0.1"},
        {"0,5", "kg", "g", "500"},
        {"-0.0002", "g", "mg", "-0.2"},
        {"0.1", "mg", "t", "0.0000000001"},
        {"2", "t", "mg", "2000000000"},
        {"20", "g", "g", "20"},
        {"0001.2300", "g", "g", "1.23"},
        {" 20 ", "g", "mg", "20000"},
        {"+5", "t", "kg", "5000"},
        {".5", "g", "mg", "500"},
        {"5.", "kg", "kg", "5"},
        {"0", "t", "mg", "0"},
        {"-0,000", "g", "kg", "0"},
        {"1e2", "g", "kg", "0.1"},
        {"1.5E-3", "kg", "g", "1.5"},
        {"25e+1", "mg", "g", "0.25"},
        // Beyond what a double holds: the digits are all kept.
        {"0.30000000000000004", "g", "mg", "300.00000000000004"},
        {"123456789012345678901234567.89", "kg", "g", "123456789012345678901234567890"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.number) + " " + c.from + " -> " + c.to);
        const std::optional<wxString> converted = ConvertMass(c.number, c.from, c.to);
        // Stops the test here on an empty result, since reading the value of an empty optional is
        // undefined.
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(*converted, c.converted);
    }
}

TEST(DecimalMass, RefusesWhatIsNoNumberOrNoUnit)
{
    // The number is a std::string rather than a char pointer because the last case is built at run
    // time. Spaces around a number are accepted, but not within it, and a unit belongs in its own
    // argument, not in the number.
    const struct
    {
        std::string number;
        const char* from;
        const char* to;
    } cases[] = {
        {"", "g", "g"},
        {"   ", "g", "g"},
        {"-", "g", "g"},
        {".", "g", "g"},
        {"1..2", "g", "g"},
        {"1,2.3", "g", "g"},
        {"1e", "g", "g"},
        {"e5", "g", "g"},
        {"1e+", "g", "g"},
        {"5 g", "g", "g"},
        {"5g", "g", "g"},
        {"1 000", "g", "g"},
        {"inf", "g", "g"},
        {"nan", "g", "g"},
        {"0x10", "g", "g"},
        {"--1", "g", "g"},
        {"1", "G", "g"},
        {"1", "g", "lb"},
        {"1", "", "g"},
        // Beyond any mass: the first digit a thousand places from the point, either way.
        {"1e999", "g", "mg"},
        {"1e-999", "mg", "g"},
        {"1e99999999999999999999", "g", "g"},
        {"1" + std::string(2100, '0'), "g", "g"},
    };
    for (const auto& c : cases)
    {
        // Cut to 40 characters so that the number with 2100 zeros does not flood a failure
        // message.
        SCOPED_TRACE(c.number.substr(0, 40) + " " + c.from + " -> " + c.to);
        EXPECT_FALSE(ConvertMass(c.number, c.from, c.to).has_value());
    }
}

TEST(DecimalMass, ManyLeadingZerosAreReadAsNothing)
{
    // The limit on size counts from the first digit that is not zero, so 100000 zeros in front do
    // no harm, though 2100 zeros behind a 1 are refused above.
    const std::optional<wxString> converted =
        ConvertMass(std::string(100000, '0') + "1.5", "g", "mg");
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(*converted, "1500");
}

TEST(DecimalMass, ComparesMassesExactlyWhateverTheirUnits)
{
    // The order is the sign of a minus b: -0.5 kg is -500 g, which is more than -600 g, hence 1.
    // In the last case the two masses differ by one part in 10^19, which doubles would round away
    // and call equal.
    const struct
    {
        const char* a;
        const char* aUnit;
        const char* b;
        const char* bUnit;
        int order;
    } cases[] = {
        {"0.5", "kg", "200", "g", 1},
        {"100", "g", "0.1", "kg", 0},
        {"1e3", "mg", "1", "g", 0},
        {"0.10", "g", "0,1", "g", 0},
        {"-1", "mg", "0", "g", -1},
        {"-2", "g", "-1", "g", -1},
        {"-0.5", "kg", "-600", "g", 1},
        {"0", "t", "-0", "mg", 0},
        {"0.30000000000000004", "g", "0.3", "g", 1},
        {"999", "mg", "1", "g", -1},
        {"1.0000000000000000001", "t", "1000", "kg", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.a) + " " + c.aUnit + " vs " + c.b + " " + c.bUnit);
        EXPECT_EQ(CompareMass(c.a, c.aUnit, c.b, c.bUnit), std::optional<int>(c.order));
        // Swapping the masses must give the opposite sign, and zero for equal ones, so each row
        // tests both directions.
        EXPECT_EQ(CompareMass(c.b, c.bUnit, c.a, c.aUnit), std::optional<int>(-c.order));
    }
    // An unreadable number or unknown unit gives no order at all, which must not be confused with
    // 0 for equal.
    EXPECT_FALSE(CompareMass("1", "g", "x", "g").has_value());
    EXPECT_FALSE(CompareMass("1", "oz", "1", "g").has_value());
}

TEST(DecimalMass, UnitsAreTheFourOfTheChoiceExactlyAsWritten)
{
    // The indices rise with the size of the unit, one for each factor of 1000, so three times the
    // difference of two indices is the number of places the point moves between them.
    EXPECT_EQ(UnitIndex("mg"), std::optional<int>(0));
    EXPECT_EQ(UnitIndex("g"), std::optional<int>(1));
    EXPECT_EQ(UnitIndex("kg"), std::optional<int>(2));
    EXPECT_EQ(UnitIndex("t"), std::optional<int>(3));
    // Read as UTF-8 because the last name holds a character outside ASCII.
    for (const char* other : {"", "G", "KG", " g", "lb", "µg"})
        EXPECT_FALSE(UnitIndex(wxString::FromUTF8(other)).has_value()) << other;
}
