/*
 * Checks the text form of calibration points in two steps: a calculation's numbers become a row of
 * three formatted cells, and rows become one string for the clipboard. The sample rows link the
 * steps, since two of them are the expected result of the first and also input to the second.
 */
#include "core/calibration/PointRows.h"

#include "calc/Calculation.h"
#include "support/Printers.h"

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

TEST(PointRows, PointRowGivesLoadErrorAndUncertaintyEachWithTheUnit)
{
    // The sign survives rounding: an error of -0.0000004 has no digit left at six decimals, yet
    // the cell reads "-0.000000 kg", while 0.0000126 rounds up to "0.000013 kg".
    const struct
    {
        double load, error, uncertainty;
        const char* unit;
        PointRow row;
    } cases[] = {
        {100, 0.000125, 0.000058, "g", kFirst},
        {200, -0.0003, 0.000061, "g", kSecond},
        // Six decimals, rounded; the unit as the choice names it.
        {0.5, -0.0000004, 0.0000126, "kg", {"0.500000 kg", "-0.000000 kg", "0.000013 kg"}},
        {1234567.25, 1e-7, 2.6e-6, "mg", {"1234567.250000 mg", "0.000000 mg", "0.000003 mg"}},
    };
    for (const auto& c : cases)
    {
        CCalculation calculation;
        calculation.verCurrentLoad = c.load;
        calculation.verResultError = c.error;
        calculation.verExtUncertainity = c.uncertainty;
        const PointRow row = PointRowOf(calculation, c.unit);
        EXPECT_EQ(row.load, c.row.load) << c.load;
        EXPECT_EQ(row.error, c.row.error) << c.load;
        EXPECT_EQ(row.uncertainty, c.row.uncertainty) << c.load;
    }
}

TEST(PointRows, ClipboardTextIsTabSeparatedRowsEachEndedByCarriageReturn)
{
    // A table without rows gives an empty string, not a lone carriage return.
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
    // Three cells need two tabs between them, so three rows hold 2 * 3 = 6; the last row has its
    // carriage return too.
    const std::string text = ClipboardText({kFirst, kSecond, kThird}).utf8_string();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 3);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 6);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(PointRows, ClipboardCellWithTabOrLineBreakStaysOneCell)
{
    // Inside a cell a tab would start another column and a line break another row, so each such
    // character becomes one space. They are replaced one for one: the trailing "\r\n" leaves two
    // spaces before the row's own carriage return.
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
