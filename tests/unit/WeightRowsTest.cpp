#include "core/calibration/WeightRows.h"

#include "calc/Weight.h"
#include "core/calibration/Calibration.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

// The engine's record of a standard, its standard uncertainty worked out as the engine does.
SWeight Standard(double nominalMass, double error, double uncertainty, double coefficient)
{
    return {nominalMass, error, coefficient, uncertainty, uncertainty / coefficient};
}

} // namespace

TEST(WeightRows, RowShowsTheFourValuesAndUncertaintyOverCoverageFactor)
{
    const struct
    {
        SWeight standard;
        std::array<wxString, 5> cells;
    } cases[] = {
        {Standard(100, 0.001, 0.0016, 2),
         {"100.000000", "0.001000", "0.001600", "2.000000", "0.000800"}},
        {Standard(50, -0.0005, 0.0012, 1.96),
         {"50.000000", "-0.000500", "0.001200", "1.960000", "0.000612"}},
        // Rounded to six decimals; U / k from the values, not from the rounded cells.
        {Standard(0.0000016, 1e-7, 0.0000036, 3),
         {"0.000002", "0.000000", "0.000004", "3.000000", "0.000001"}},
        {Standard(2, 0, -0.2, 1), {"2.000000", "0.000000", "-0.200000", "1.000000", "-0.200000"}},
        {Standard(0, 0, 0, kDefaultCoverageFactor),
         {"0.000000", "0.000000", "0.000000", "2.000000", "0.000000"}},
    };
    for (const auto& c : cases)
    {
        const std::array<wxString, 5> cells = WeightRow(c.standard);
        for (std::size_t column = 0; column < cells.size(); ++column)
            EXPECT_EQ(cells[column], c.cells[column])
                << c.standard.nominalMass << ", column " << column;
    }
}

// The pan's markings read in the rows' order; a standard typed by hand holds its place with a
// dash, and a pan with no weight of the library shows no line.
TEST(WeightRows, MarkingsLineNamesTheLibrarysWeightsInRowOrder)
{
    const WeightFields typed{"10", "0", "0.001", "2", ""};
    const WeightFields hundred{"100", "0", "0.001", "2", "F1-100g"};
    const WeightFields twenty{"20", "0", "0.001", "2", "F1-20g*"};
    const struct
    {
        std::vector<WeightFields> standards;
        wxString line;
    } cases[] = {
        {{}, ""},
        {{typed, typed}, ""},
        {{hundred}, "Oznaczenia: F1-100g"},
        {{hundred, typed, twenty}, L"Oznaczenia: F1-100g, \u2013, F1-20g*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkingsLine(c.standards), c.line) << c.line;
}
