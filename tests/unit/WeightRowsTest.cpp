#include "core/WeightRows.h"

#include "calc/Weight.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

StandardValues Standard(double nominalMass, double error, double uncertainty, double coefficient)
{
    StandardValues standard;
    standard.nominalMass = nominalMass;
    standard.error = error;
    standard.uncertainty = uncertainty;
    standard.coefficient = coefficient;
    return standard;
}

void ExpectSame(const StandardValues& got, const StandardValues& expected, const std::string& where)
{
    EXPECT_EQ(got.nominalMass, expected.nominalMass) << where;
    EXPECT_EQ(got.error, expected.error) << where;
    EXPECT_EQ(got.uncertainty, expected.uncertainty) << where;
    EXPECT_EQ(got.coefficient, expected.coefficient) << where;
}

} // namespace

TEST(WeightRows, RowShowsTheFourValuesAndUncertaintyOverCoverageFactor)
{
    const struct
    {
        StandardValues standard;
        WeightRowCells cells;
    } cases[] = {
        {Standard(100, 0.001, 0.0016, 2),
         {"100.000000", "0.001000", "0.001600", "2.000000", "0.000800"}},
        {Standard(50, -0.0005, 0.0012, 1.96),
         {"50.000000", "-0.000500", "0.001200", "1.960000", "0.000612"}},
        // Rounded to six decimals; U / k from the values, not from the rounded cells.
        {Standard(0.0000016, 1e-7, 0.0000036, 3),
         {"0.000002", "0.000000", "0.000004", "3.000000", "0.000001"}},
        {Standard(2, 0, -0.2, 1), {"2.000000", "0.000000", "-0.200000", "1.000000", "-0.200000"}},
        {StandardValues(), {"0.000000", "0.000000", "0.000000", "2.000000", "0.000000"}},
    };
    for (const auto& c : cases)
    {
        const WeightRowCells cells = WeightRow(c.standard);
        for (std::size_t column = 0; column < cells.size(); ++column)
            EXPECT_EQ(cells[column], c.cells[column])
                << c.standard.nominalMass << ", column " << column;
    }
}

TEST(WeightRows, RowReadsBackAsTheSixDecimalsItShows)
{
    const struct
    {
        WeightRowCells cells;
        StandardValues standard;
    } cases[] = {
        {{"100.000000", "0.001000", "0.001600", "2.000000", "0.000800"},
         Standard(100, 0.001, 0.0016, 2)},
        {WeightRow(Standard(1.23456789, -0.0000004, 0.0000126, 1.96)),
         Standard(1.234568, -0.0, 0.000013, 1.96)},
        // The fifth cell is computed, never read.
        {{"5.000000", "0.000000", "0.000000", "2.000000", "999"}, Standard(5, 0, 0, 2)},
    };
    for (const auto& c : cases)
        ExpectSame(StandardOfRow(c.cells), c.standard, c.cells[0].utf8_string());
}

TEST(WeightRows, RecordTakesAndGivesBackEachValueByName)
{
    const StandardValues standard = Standard(100, 0.001, 0.0016, 2.5);
    CWeight weight;
    SetStandard(weight, standard);
    EXPECT_EQ(weight.nominalMass, 100);
    EXPECT_EQ(weight.error, 0.001);
    EXPECT_EQ(weight.extUncertainity, 0.0016);
    EXPECT_EQ(weight.extCoefficient, 2.5);
    ExpectSame(StandardOf(weight), standard, "record");
}
