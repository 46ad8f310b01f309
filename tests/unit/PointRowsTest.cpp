#include "ui/PointRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

const PointRow kFirst = {"100.000000 g", "0.000125 g", "0.000058 g"};
const PointRow kSecond = {"200.000000 g", "-0.000300 g", "0.000061 g"};
const PointRow kThird = {"500.000000 g", "0.000000 g", "0.000075 g"};

struct ClipboardCase
{
    const char* name;
    PointRows rows;
    std::string text;
};

} // namespace

TEST(PointRows, ClipboardTextIsTabSeparatedRowsEachEndedByCarriageReturn)
{
    const ClipboardCase cases[] = {
        {"empty table", {}, ""},
        {"one row", {kFirst}, "100.000000 g\t0.000125 g\t0.000058 g\r"},
        {"three rows",
         {kFirst, kSecond, kThird},
         "100.000000 g\t0.000125 g\t0.000058 g\r"
         "200.000000 g\t-0.000300 g\t0.000061 g\r"
         "500.000000 g\t0.000000 g\t0.000075 g\r"},
    };
    for (const ClipboardCase& c : cases)
        EXPECT_EQ(ClipboardText(c.rows).utf8_string(), c.text) << c.name;
}

TEST(PointRows, ClipboardTextOfThreeRowsHasThreeCarriageReturnsSixTabsAndNoLineFeed)
{
    const std::string text = ClipboardText({kFirst, kSecond, kThird}).utf8_string();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 3);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 6);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(PointRows, ClipboardCellWithTabOrLineBreakStaysOneCell)
{
    const ClipboardCase cases[] = {
        {"tab",
         {{"1\t000000 g", "0.000125 g", "0.000058 g"}},
         "1 000000 g\t0.000125 g\t0.000058 g\r"},
        {"carriage return",
         {{"100.000000 g", "0.000125\rg", "0.000058 g"}},
         "100.000000 g\t0.000125 g\t0.000058 g\r"},
        {"line feeds",
         {{"100.000000 g", "0.000125 g", "0.000058 g\r\n"}, kSecond},
         "100.000000 g\t0.000125 g\t0.000058 g  \r"
         "200.000000 g\t-0.000300 g\t0.000061 g\r"},
    };
    for (const ClipboardCase& c : cases)
        EXPECT_EQ(ClipboardText(c.rows).utf8_string(), c.text) << c.name;
}
