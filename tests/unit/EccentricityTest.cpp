/*
 * Checks the eccentricity figures drawn from five readings, the first at the centre, and the
 * Polish texts that name the positions. Eccentricity subtracts the centre reading from each of the
 * others, picks the difference largest in size and lists the positions without a reading;
 * BudgetText words that list for the user. Positions count from 1 in both.
 */
#include "core/procedure/Eccentricity.h"
#include "core/procedure/BudgetTexts.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

const std::nullopt_t none = std::nullopt;

// Readings in whole divisions, so that every difference below is exact and worked by hand.
TEST(Eccentricity, DifferencesFromTheCentreAndTheLargest)
{
    // Each expected result gives the differences, the largest size, its position and the missing
    // positions in rising order. With 10 at the centre and 5 at position 3 the difference is -5,
    // so the largest is 5.0, without sign, at position 3. Position 0 with no largest value means
    // nothing could be compared; when all readings agree, the largest is 0.0 at position 2, the
    // first after the centre.
    const struct
    {
        const char* name;
        EccentricityReadings readings;
        EccentricityResult expected;
    } cases[] = {
        {"largest at the back right",
         {10.0, 11.0, 9.0, 14.0, 12.0},
         {{none, 1.0, -1.0, 4.0, 2.0}, 4.0, 4, {}}},
        {"a negative difference counts by its size",
         {10.0, 11.0, 5.0, 14.0, 12.0},
         {{none, 1.0, -5.0, 4.0, 2.0}, 5.0, 3, {}}},
        {"a tie goes to the first position",
         {10.0, 12.0, 7.0, 11.0, 13.0},
         {{none, 2.0, -3.0, 1.0, 3.0}, 3.0, 3, {}}},
        {"all alike", {10.0, 10.0, 10.0, 10.0, 10.0}, {{none, 0.0, 0.0, 0.0, 0.0}, 0.0, 2, {}}},
        {"missing positions are named and skipped",
         {10.0, none, 8.0, none, 13.0},
         {{none, none, -2.0, none, 3.0}, 3.0, 5, {2, 4}}},
        {"without the centre no difference", {none, 11.0, 9.0, 14.0, 12.0}, {{}, none, 0, {1}}},
        {"the centre alone", {10.0, none, none, none, none}, {{}, none, 0, {2, 3, 4, 5}}},
        {"nothing read", {}, {{}, none, 0, {1, 2, 3, 4, 5}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const EccentricityResult result = Eccentricity(c.readings);
        EXPECT_EQ(result.differences, c.expected.differences);
        EXPECT_EQ(result.largest, c.expected.largest);
        EXPECT_EQ(result.largestPosition, c.expected.largestPosition);
        EXPECT_EQ(result.missing, c.expected.missing);
        EXPECT_EQ(result.Complete(), c.expected.missing.empty());
    }
}

TEST(Eccentricity, MissingReadingsAndPositionsAsShown)
{
    // No missing position gives an empty text, one takes the singular wording, and several take
    // the plural with the numbers separated by commas.
    EXPECT_EQ(BudgetText::MissingEccentricityReadings({}), wxString());
    EXPECT_EQ(BudgetText::MissingEccentricityReadings({3}), L"Brak odczytu w pozycji 3.");
    EXPECT_EQ(BudgetText::MissingEccentricityReadings({2, 4, 5}),
              L"Brak odczytów w pozycjach: 2, 4, 5.");
    const wchar_t* const names[] = {L"środek", L"przód, lewa strona", L"tył, lewa strona",
                                    L"tył, prawa strona", L"przód, prawa strona"};
    for (int position = 1; position <= 5; ++position)
        EXPECT_EQ(BudgetText::EccentricityPosition(position), names[position - 1]) << position;
}

} // namespace
