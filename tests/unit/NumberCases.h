#ifndef GRAVIK_TESTS_UNIT_NUMBERCASES_H
#define GRAVIK_TESTS_UNIT_NUMBERCASES_H

// What the program's number reading and writing must give, whatever the process has loaded or
// set: checked by the unit tests under a Polish locale and by the GUI tests under the toolkit's
// Polish texts.

#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

struct ReadCase
{
    const char* text;
    double value;
    bool ok;
};

inline const ReadCase kReadCases[] = {
    {"0,01", 0.01, true},
    {"0.01", 0.01, true},
    {"12abc", 12.0, false},
    {"abc", 0.0, false},
    {"", 0.0, false},
    {" 5", 5.0, true},
    {"\t7", 7.0, true},
    {"1,5,7", 1.5, false},
    {"5 ", 5.0, false},
    {"5 g", 5.0, false},
    {"-3,25", -3.25, true},
    {"+2", 2.0, true},
    {"1e3", 1000.0, true},
    {"-", 0.0, false},
    {",", 0.0, false},
    {"1e309", HUGE_VAL, false},
    // Only a plain, finite decimal number counts, whatever else strtod would take.
    {"   ", 0.0, false},
    {"\xc2\xbd", 0.0, false},
    {"\xd9\xa1\xd9\xa2\xd9\xa3", 0.0, false},
    {"nan", NAN, false},
    {"NaN", NAN, false},
    {"inf", HUGE_VAL, false},
    {"-inf", -HUGE_VAL, false},
    {"infinity", HUGE_VAL, false},
    {"-1e309", -HUGE_VAL, false},
    {"0x1p3", 8.0, false},
    {"0x10", 16.0, false},
    {"1,2,3", 1.2, false},
    {"-0", -0.0, true},
    {"1.", 1.0, true},
    {".5", 0.5, true},
    {"1e", 1.0, false},
    {"1e+", 1.0, false},
    {"2E-3", 0.002, true},
    {"1e308", 1e308, true},
    {"0e999", 0.0, true},
    {"0.000", 0.0, true},
    // Lost to underflow: a subnormal, or digits that came out as zero.
    {"1e-320", 1e-320, false},
    {"-1e-320", -1e-320, false},
    {"1e-400", 0.0, false},
    {"2.2250738585072014e-308", 2.2250738585072014e-308, true},
    // strtod's value of what only begins like a number, on every platform's C library.
    {"--1", 0.0, false},
    {"+-1", 0.0, false},
    {"0x", 0.0, false},
    {"-0X1.8p1", -3.0, false},
    {"NAN(1)", NAN, false},
    {"1e99999999999999999999", HUGE_VAL, false},
    {"1e-99999999999999999999", 0.0, false},
};

inline void ExpectReadCases()
{
    for (const ReadCase& c : kReadCases)
    {
        const ParsedNumber n = ReadNumber(wxString::FromUTF8(c.text));
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(n.value)) << '"' << c.text << '"';
        else
            EXPECT_EQ(n.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(n.ok, c.ok) << '"' << c.text << '"';
    }
}

inline void ExpectFormats()
{
    EXPECT_EQ(FormatFixed(0.0028867513459481), "0.002887");
    EXPECT_EQ(FormatFixed(100.0), "100.000000");
    EXPECT_EQ(FormatFixed(-100.001), "-100.001000");
    EXPECT_EQ(FormatFixed(1.2345678), "1.234568");
    EXPECT_EQ(FormatFixed(0.0000006), "0.000001");
    EXPECT_EQ(FormatFixed(-0.0), "-0.000000");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(FormatFixed(1e20), "100000000000000000000.000000");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::max()).length(), 309u + 7u);
    EXPECT_EQ(FormatShortest(100.002), "100.002");
    EXPECT_EQ(FormatShortest(0.000001), "0.000001");
    EXPECT_EQ(FormatShortest(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FormatShortest(-3.0), "-3");
    EXPECT_EQ(FormatShortest(-0.0), "-0");
    EXPECT_EQ(FormatShortest(1e20), "100000000000000000000");
    EXPECT_EQ(FormatShortest(std::numeric_limits<double>::max()).length(), 309u);
    EXPECT_EQ(FormatShortest(-std::numeric_limits<double>::denorm_min()),
              "-0." + wxString(323, '0') + "5");
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-42), "-42");
    EXPECT_EQ(FormatInt(1234567), "1234567");
}

#endif
