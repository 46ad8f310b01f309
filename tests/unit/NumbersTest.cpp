#include "calc/Numbers.h"
#include "unit/NumberCases.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace
{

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

TEST(Numbers, MegabyteTextsAreReadWholeOrRefused)
{
    // A long run of digits is an ordinary number while its value fits a double, and refused as
    // soon as it overflows or underflows; a letter after a megabyte of digits still counts.
    const wxString zeros(wxUniChar('0'), 1 << 20);
    EXPECT_TRUE(ReadNumber(zeros).ok);
    EXPECT_TRUE(ReadNumber("1." + zeros).ok);
    EXPECT_FALSE(ReadNumber("1" + zeros).ok);
    EXPECT_FALSE(ReadNumber("0." + zeros + "1").ok);
    EXPECT_FALSE(ReadNumber(zeros + "x").ok);
}

TEST(Numbers, TextGoingOnPastANullCharacterIsRefused)
{
    // "\000" is a null character inside each text.
    const wxString texts[] = {wxString(L"1\0002", 3), wxString(L"5\000", 2),
                              wxString(L" 0,5\000abc", 8)};
    for (const wxString& text : texts)
        EXPECT_FALSE(ReadNumber(text).ok) << text.length() << " characters";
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
