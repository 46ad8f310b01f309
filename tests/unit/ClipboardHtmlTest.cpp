/*
 * Checks how rows of weighing results become an HTML table for the clipboard, and which cell texts
 * are taken for numbers on the way. The first tests compare the whole UTF-8 output byte for byte,
 * with NumberCell spelling out the markup of a numeric cell. The later ones put single texts to
 * CellNumberOf, and the last joins it to the calculation: PointRowOf formats the figures, and each
 * text must be recognised as a number in the unit asked for.
 */
#include "core/report/ClipboardHtml.h"

#include "calc/Calculation.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

// A cell's attributes as a spreadsheet reads them: its number in the "C" convention and a
// format of six decimals and the unit.
std::string NumberCell(const char* value, const char* unit, const char* text)
{
    // The attributes are delimited by double quotes, so the quotes around the unit have to be
    // written otherwise: as &quot; in sdnum and as the CSS escape \0022 in the style.
    return std::string("<td sdval=\"") + value + "\" sdnum=\"1033;1033;0.000000 &quot;" + unit +
           "&quot;\" x:num=\"" + value + "\" style=\"mso-number-format:'0\\.000000\\ \\0022" +
           unit + "\\0022'\">" + text + "</td>";
}

} // namespace

TEST(ClipboardHtml, TableOfRowsInOrderEachNumberWithItsValue)
{
    // The attributes carry the number without its trailing zeros while the shown text keeps all
    // six decimals: 1234567.250000 kg has the value 1234567.25. The smallest step must come out as
    // 0.000001, not in exponent form.
    const PointRows rows = {
        {"100.002000 g", "-0.000300 g", "0.000061 g"},
        {"1234567.250000 kg", "0.000000 kg", "0.000001 kg"},
    };
    EXPECT_EQ(
        ClipboardHtml(rows).utf8_string(),
        "<table xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
        "<tr>" +
            NumberCell("100.002", "g", "100.002000 g") + NumberCell("-0.0003", "g", "-0.000300 g") +
            NumberCell("0.000061", "g", "0.000061 g") +
            "</tr>\n"
            "<tr>" +
            NumberCell("1234567.25", "kg", "1234567.250000 kg") +
            NumberCell("0", "kg", "0.000000 kg") + NumberCell("0.000001", "kg", "0.000001 kg") +
            "</tr>\n"
            "</table>\n");
}

TEST(ClipboardHtml, EmptyTableIsATableWithoutRows)
{
    EXPECT_EQ(ClipboardHtml({}).utf8_string(),
              "<table xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n</table>\n");
}

TEST(ClipboardHtml, CellThatShowsNoNumberStaysTextShownAsTyped)
{
    // Markup characters are escaped, and characters beyond ASCII and the tab become decimal
    // references: U+0105 is &#261;. The cell with -0.000000 t still counts as a number; its value
    // drops the sign, its text keeps it.
    const PointRows rows = {
        {"inf mg", "a & b <c>", L"\u0105\u0119\t1.000000 t"},
        {"-0.000000 t", "nan g", "1.000000 lb"},
    };
    EXPECT_EQ(ClipboardHtml(rows).utf8_string(),
              "<table xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
              "<tr><td>inf mg</td><td>a &amp; b &lt;c&gt;</td><td>&#261;&#281;&#9;1.000000 t</td>"
              "</tr>\n"
              "<tr>" +
                  NumberCell("0", "t", "-0.000000 t") +
                  "<td>nan g</td><td>1.000000 lb</td></tr>\n"
                  "</table>\n");
}

TEST(ClipboardHtml, CellNumberOnlyForTheTablesOwnShape)
{
    const struct
    {
        const char* cell;
        double value;
        const char* unit;
    } numbers[] = {
        {"100.002000 g", 100.002, "g"},  {"-0.000300 mg", -0.0003, "mg"},
        {"0.000001 kg", 0.000001, "kg"}, {"1234567.250000 t", 1234567.25, "t"},
        {"-0.000000 g", 0.0, "g"},
    };
    for (const auto& c : numbers)
    {
        const std::optional<CellNumber> number = CellNumberOf(c.cell);
        ASSERT_TRUE(number.has_value()) << c.cell;
        // Compared without tolerance, so the text must give the very double the literal does.
        // Since -0.0 equals 0.0, this cannot tell the sign of a zero.
        EXPECT_EQ(number->value, c.value) << c.cell;
        EXPECT_EQ(number->unit, c.unit) << c.cell;
    }

    // Nearly every text departs in one respect from the accepted shape: an optional minus, digits,
    // a point, exactly six decimals, one space and a known unit in its exact case.
    const wxString texts[] = {
        "",
        "100.002000",
        "100.002000 ",
        "100.002000 lb",
        "100.002000 G",
        "100.002000  g",
        "100.002000 g ",
        " 100.002000 g",
        "100.00200 g",
        "100.0020000 g",
        "100,002000 g",
        "+100.002000 g",
        "--1.000000 g",
        ".002000 g",
        "100. g",
        "1e2.000000 g",
        "0x1.000000 g",
        "inf g",
        "-inf g",
        "nan g",
        "100.002000\tg",
        // The same number in another form than the table's.
        "000.500000 g",
        // Within a double's range but with more digits than it holds: "%f" writes 1e308 otherwise.
        "-1" + wxString(308, '0') + ".000000 kg",
        // Past a double's range: no number a spreadsheet could hold.
        "1" + wxString(309, '0') + ".000000 g",
    };
    for (const wxString& text : texts)
        EXPECT_FALSE(CellNumberOf(text).has_value()) << text;
}

// The rows the program stores: every one of its cells, in every unit, carries its number.
TEST(ClipboardHtml, EveryCellOfAStoredPointCarriesItsNumber)
{
    for (const wxString unit : {"mg", "g", "kg", "t"})
    {
        CCalculation calculation;
        // The figures try size, sign and rounding: at six decimals -1.2345678 rounds to -1.234568
        // and 0.0000004 to zero. Only the presence of a number and its unit are checked below, not
        // its value.
        calculation.verCurrentLoad = 1e12;
        calculation.verResultError = -1.2345678;
        calculation.verExtUncertainity = 0.0000004;
        const PointRow row = PointRowOf(calculation, unit);
        for (const wxString& cell : {row.load, row.error, row.uncertainty})
        {
            const std::optional<CellNumber> number = CellNumberOf(cell);
            ASSERT_TRUE(number.has_value()) << cell;
            EXPECT_EQ(number->unit, unit);
        }
    }
}
