// What each reader takes for a digit and a blank: one set of blanks per source of text, so that a
// field, a balance's line and a CSV file each skip what they may hold around a value and no more.

#include "calc/TextChars.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextChars, EachSourceHasItsOwnBlanks)
{
    const struct
    {
        wchar_t c;
        const char* name;
        bool field, line, csv;
    } cases[] = {
        {L' ', "space", true, true, true},
        {L'\t', "tab", true, true, true},
        {L'\n', "line feed", true, false, false},
        {L'\v', "vertical tab", true, false, false},
        {L'\f', "form feed", true, false, false},
        {L'\r', "carriage return", true, false, false},
        {L'\u00A0', "no-break space", false, false, true},
        {L'\u2003', "em space", false, false, false},
        {L'\u3000', "ideographic space", false, false, false},
        {L'\0', "null", false, false, false},
        {L'\b', "backspace", false, false, false},
        {L'\x0E', "shift out", false, false, false},
        {L'_', "underscore", false, false, false},
        {L'0', "zero", false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsFieldBlank(c.c), c.field);
        EXPECT_EQ(IsLineBlank(c.c), c.line);
        EXPECT_EQ(IsCsvBlank(c.c), c.csv);
    }
}

TEST(TextChars, DigitsAreTheTenAsciiOnes)
{
    for (const wchar_t c : std::wstring(L"0123456789"))
        EXPECT_TRUE(IsDigit(c)) << char(c);
    // Around the ASCII digits, and other scripts' digits and superscripts.
    for (const wchar_t c : std::wstring(L"/:aO\u00B2\u0660\u06F5\u0966\uFF10"))
        EXPECT_FALSE(IsDigit(c)) << int(c);
}

TEST(TextChars, TrimmingTakesOnlyTheEnds)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* trimmed;
    } fieldCases[] = {
        {L"", L""},
        {L" \t\r\n", L""},
        {L"\t 12,5 \r\n", L"12,5"},
        {L"1 2", L"1 2"},
        {L"\u00A012\u00A0", L"\u00A012\u00A0"},
    };
    for (const auto& c : fieldCases)
        EXPECT_EQ(TrimFieldBlanks(c.text), wxString(c.trimmed)) << wxString(c.text).utf8_string();

    const struct
    {
        const char* text;
        const char* trimmed;
    } lineCases[] = {
        {"", ""},
        {" \t ", ""},
        {"\t+  100.0 g  ", "+  100.0 g"},
        {"\r100 g\v", "\r100 g\v"},
    };
    for (const auto& c : lineCases)
        EXPECT_EQ(TrimLineBlanks(c.text), c.trimmed) << c.text;
}
