#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace
{

struct ReadCase
{
    const char* text;
    double value;
    bool ok;
};

const ReadCase kReadCases[] = {
    {"0,01", 0.01, true},  {"0.01", 0.01, true}, {"12abc", 12.0, false}, {"abc", 0.0, false},
    {"", 0.0, false},      {" 5", 5.0, true},    {"\t7", 7.0, true},     {"1,5,7", 1.5, false},
    {"5 ", 5.0, false},    {"5 g", 5.0, false},  {"-3,25", -3.25, true}, {"+2", 2.0, true},
    {"1e3", 1000.0, true}, {"-", 0.0, false},    {",", 0.0, false},      {"1e309", HUGE_VAL, false},
};

void ExpectReadCases()
{
    for (const ReadCase& c : kReadCases)
    {
        const ParsedNumber n = ReadNumber(wxString::FromUTF8(c.text));
        EXPECT_EQ(n.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(n.ok, c.ok) << '"' << c.text << '"';
    }
}

void ExpectFormats()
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
    EXPECT_EQ(FormatInt(0), "0");
    EXPECT_EQ(FormatInt(-42), "-42");
    EXPECT_EQ(FormatInt(1234567), "1234567");
}

// Keeps the process in a locale for one test and restores the old one after it.
class ScopedLocale
{
public:
    explicit ScopedLocale(const char* name)
        : m_old(std::setlocale(LC_ALL, nullptr))
    {
        m_active = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
    bool Active() const { return m_active; }

private:
    std::string m_old;
    bool m_active = false;
};

} // namespace

TEST(Numbers, ReadFieldTextAsCLocaleStrtod)
{
    ExpectReadCases();
}

TEST(Numbers, FormatFixedAndIntegers)
{
    ExpectFormats();
}

TEST(Numbers, SameResultsUnderPolishLocale)
{
    ScopedLocale polish("pl_PL.UTF-8");
    ASSERT_TRUE(polish.Active()) << "the pl_PL.UTF-8 locale is not generated";

    // The ambient conversions really do change under this locale...
    char ambient[32];
    std::snprintf(ambient, sizeof ambient, "%f", 0.5);
    ASSERT_STREQ(ambient, "0,500000");

    // ...and ours do not.
    ExpectReadCases();
    ExpectFormats();
}
