#include "calc/Numbers.h"
#include "support/Printers.h"
#include "support/ScopedPolishLocale.h"
#include "unit/NumberCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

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
    EXPECT_EQ(ReadNumber("1" + zeros).value, HUGE_VAL);
    EXPECT_FALSE(ReadNumber("0." + zeros + "1").ok);
    EXPECT_EQ(ReadNumber("0." + zeros + "1").value, 0.0);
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
    ScopedPolishLocale polish;
    ASSERT_TRUE(polish.Active()) << "no Polish locale: pl_PL.UTF-8 is not generated";

    // The ambient conversions really do change under this locale...
    char ambient[32];
    std::snprintf(ambient, sizeof ambient, "%f", 0.5);
    ASSERT_STREQ(ambient, "0,500000");

    // ...and ours do not.
    ExpectReadCases();
    ExpectFormats();
}

TEST(Numbers, ShortestFormReadsBackAsTheSameDouble)
{
    // Doubles of every size and of every bit pattern in between: each written without an
    // exponent reads back exactly, also through the field's reader.
    std::uint64_t bits = 0x3ff0000000000000u;
    for (int i = 0; i < 2000; ++i)
    {
        bits = bits * 6364136223846793005u + 1442695040888963407u;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || std::fpclassify(value) == FP_SUBNORMAL)
            continue;
        const wxString text = FormatShortest(value);
        EXPECT_EQ(text.find_first_of("eE"), wxString::npos) << text;
        EXPECT_EQ(ReadNumber(text).value, value) << text;
    }
}
