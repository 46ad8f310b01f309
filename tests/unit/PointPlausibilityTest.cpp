#include "core/PointPlausibility.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

const wchar_t* const kNoReading = L"Nie wprowadzono żadnego pomiaru.";
const wchar_t* const kOneReading =
    L"Wprowadzono tylko jeden pomiar: niepewność nie obejmuje powtarzalności wagi.";
const wchar_t* const kSameAsLast = L"Ten sam punkt jest już ostatnim punktem w tabeli.";

const PointRow kRow = {"50.000000 g", "0.001000 g", "0.006101 g"};

// A point that looks right: the standards make up its load, three readings, an empty table.
PointToStore RightPoint()
{
    return {50, 50, 3, kRow, std::nullopt, "g"};
}

} // namespace

TEST(PointPlausibility, EachSlipIsNamedAloneOrTogetherAndARightPointHasNone)
{
    const struct
    {
        const char* name;
        PointToStore point;
        std::vector<wxString> doubts;
    } cases[] = {
        {"right point", RightPoint(), {}},
        {"two readings are enough", {50, 50, 2, kRow, std::nullopt, "g"}, {}},
        {"standards short of the load",
         {50, 20, 3, kRow, std::nullopt, "g"},
         {L"Suma mas nominalnych wzorców (20.000000 g) różni się od obciążenia punktu "
          L"(50.000000 g)."}},
        {"standards over the load, in the unit chosen",
         {50, 70.5, 3, {"50.000000 kg", "0.001000 kg", "0.006101 kg"}, std::nullopt, "kg"},
         {L"Suma mas nominalnych wzorców (70.500000 kg) różni się od obciążenia punktu "
          L"(50.000000 kg)."}},
        // Compared exactly, as the standards page marks the sum red: a difference the six
        // decimals do not show still counts.
        {"difference below the decimals shown",
         {0.3, 0.1 + 0.2, 3, {"0.300000 g", "0.000000 g", "0.000000 g"}, std::nullopt, "g"},
         {L"Suma mas nominalnych wzorców (0.300000 g) różni się od obciążenia punktu "
          L"(0.300000 g)."}},
        {"no standard at all",
         {50, 0, 3, kRow, std::nullopt, "g"},
         {L"Suma mas nominalnych wzorców (0.000000 g) różni się od obciążenia punktu "
          L"(50.000000 g)."}},
        {"no reading", {50, 50, 0, kRow, std::nullopt, "g"}, {kNoReading}},
        {"one reading", {50, 50, 1, kRow, std::nullopt, "g"}, {kOneReading}},
        {"the last row again", {50, 50, 3, kRow, kRow, "g"}, {kSameAsLast}},
        // Up-and-down loading meets a load again with other results; another unit is another
        // row too.
        {"the last load with another error",
         {50, 50, 3, kRow, PointRow{"50.000000 g", "0.002000 g", "0.006101 g"}, "g"},
         {}},
        {"the last load with another uncertainty",
         {50, 50, 3, kRow, PointRow{"50.000000 g", "0.001000 g", "0.006102 g"}, "g"},
         {}},
        {"the last numbers in another unit",
         {50, 50, 3, kRow, PointRow{"50.000000 kg", "0.001000 kg", "0.006101 kg"}, "g"},
         {}},
        {"every slip at once",
         {50, 20, 0, kRow, kRow, "g"},
         {L"Suma mas nominalnych wzorców (20.000000 g) różni się od obciążenia punktu "
          L"(50.000000 g).",
          kNoReading, kSameAsLast}},
        {"one reading of the wrong standards",
         {50, 20, 1, kRow, std::nullopt, "g"},
         {L"Suma mas nominalnych wzorców (20.000000 g) różni się od obciążenia punktu "
          L"(50.000000 g).",
          kOneReading}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointDoubts(c.point), c.doubts) << c.name;
}

TEST(PointPlausibility, QuestionListsTheDoubtsOneALineThenAsks)
{
    EXPECT_EQ(StoreDespiteDoubtsQuestion({kNoReading}),
              wxString(L"Nie wprowadzono żadnego pomiaru.\n"
                       L"\n"
                       L"Czy mimo to dodać punkt?"));
    EXPECT_EQ(StoreDespiteDoubtsQuestion({kOneReading, kSameAsLast}),
              wxString(L"Wprowadzono tylko jeden pomiar: niepewność nie obejmuje powtarzalności "
                       L"wagi.\n"
                       L"Ten sam punkt jest już ostatnim punktem w tabeli.\n"
                       L"\n"
                       L"Czy mimo to dodać punkt?"));
}
