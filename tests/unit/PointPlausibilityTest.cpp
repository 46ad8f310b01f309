#include "core/calibration/PointPlausibility.h"
#include "calc/Numbers.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace
{

const wchar_t* const kNoReading = L"Nie wprowadzono żadnego pomiaru.";
const wchar_t* const kOneReading =
    L"Wprowadzono tylko jeden pomiar: niepewność nie obejmuje powtarzalności wagi.";
const wchar_t* const kSameAsLast = L"Ten sam punkt jest już ostatnim punktem w tabeli.";

const PointRow kRow = {"50.000000 g", "0.001000 g", "0.006101 g"};

// Readings as typed, each with the number read from it.
std::vector<ReadingToStore> Readings(std::initializer_list<const char*> typed)
{
    std::vector<ReadingToStore> readings;
    for (const char* text : typed)
        readings.push_back({text, ReadNumber(text).value});
    return readings;
}

const std::vector<ReadingToStore> kThree = Readings({"50.001", "50.002", "50.001"});

// A point that looks right on a 220 g balance read to 0.001 g: the standards make up its load,
// three readings close to it, an empty table.
PointToStore RightPoint()
{
    return {50, 220, 0.001, 50, kThree, kRow, std::nullopt, "g"};
}

const wxString kSumShort =
    L"Suma mas nominalnych wzorców (20.000000 g) różni się od obciążenia punktu (50.000000 g).";

// The doubt of reading number `number`, typed as `typed`, far from a load of 50 g.
wxString FarReading(int number, const char* typed)
{
    return wxString::Format(
        L"Pomiar nr %d (%s) odbiega od obciążenia punktu (50.000000 g) o więcej niż 1 %%.", number,
        typed);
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
        {"two readings are enough",
         {50, 220, 0.001, 50, Readings({"50.001", "50.002"}), kRow, std::nullopt, "g"},
         {}},
        {"standards short of the load",
         {50, 220, 0.001, 20, kThree, kRow, std::nullopt, "g"},
         {kSumShort}},
        {"standards over the load, in the unit chosen",
         {50,
          220,
          0.001,
          70.5,
          kThree,
          {"50.000000 kg", "0.001000 kg", "0.006101 kg"},
          std::nullopt,
          "kg"},
         {L"Suma mas nominalnych wzorców (70.500000 kg) różni się od obciążenia punktu "
          L"(50.000000 kg)."}},
        // Compared exactly, as the standards page marks the sum red: a difference the six
        // decimals do not show still counts.
        {"difference below the decimals shown",
         {0.3,
          220,
          0.001,
          0.1 + 0.2,
          Readings({"0.3", "0.3", "0.3"}),
          {"0.300000 g", "0.000000 g", "0.000000 g"},
          std::nullopt,
          "g"},
         {L"Suma mas nominalnych wzorców (0.300000 g) różni się od obciążenia punktu "
          L"(0.300000 g)."}},
        {"no standard at all",
         {50, 220, 0.001, 0, kThree, kRow, std::nullopt, "g"},
         {L"Suma mas nominalnych wzorców (0.000000 g) różni się od obciążenia punktu "
          L"(50.000000 g)."}},
        {"no reading", {50, 220, 0.001, 50, {}, kRow, std::nullopt, "g"}, {kNoReading}},
        {"one reading",
         {50, 220, 0.001, 50, Readings({"50.002"}), kRow, std::nullopt, "g"},
         {kOneReading}},
        {"the last row again", {50, 220, 0.001, 50, kThree, kRow, kRow, "g"}, {kSameAsLast}},
        // Up-and-down loading meets a load again with other results; another unit is another
        // row too.
        {"the last load with another error",
         {50, 220, 0.001, 50, kThree, kRow, PointRow{"50.000000 g", "0.002000 g", "0.006101 g"},
          "g"},
         {}},
        {"the last load with another uncertainty",
         {50, 220, 0.001, 50, kThree, kRow, PointRow{"50.000000 g", "0.001000 g", "0.006102 g"},
          "g"},
         {}},
        {"the last numbers in another unit",
         {50, 220, 0.001, 50, kThree, kRow, PointRow{"50.000000 kg", "0.001000 kg", "0.006101 kg"},
          "g"},
         {L"Punkty w tabeli są w kg, a ten punkt w g."}},
        {"every old slip at once",
         {50, 220, 0.001, 20, {}, kRow, kRow, "g"},
         {kSumShort, kNoReading, kSameAsLast}},
        {"one reading of the wrong standards",
         {50, 220, 0.001, 20, Readings({"50.002"}), kRow, std::nullopt, "g"},
         {kSumShort, kOneReading}},

        // A decimal comma missed: "50,0001" typed as "500001" on a 220 g balance read to
        // 0.0001 g. Each such reading is named, as typed, in the order of the readings.
        {"a misplaced comma",
         {50, 220, 0.0001, 50, Readings({"50,0002", "50.0001", "500001"}), kRow, std::nullopt, "g"},
         {FarReading(3, "500001")}},
        {"two readings far off, both ways",
         {50, 220, 0.0001, 50, Readings({"5,00001", "50,0001", "500001"}), kRow, std::nullopt, "g"},
         {FarReading(1, "5,00001"), FarReading(3, "500001")}},
        // The bound is 1 % of 50 g plus 100 divisions of 0.5 g, 50.5 g, a double exactly: a
        // reading just that far is no slip, a reading any further is.
        {"exactly 1 % plus 100 divisions above and below",
         {50, 220, 0.5, 50, Readings({"100.5", "-0.5"}), kRow, std::nullopt, "g"},
         {}},
        {"just beyond the bound above and below",
         {50, 220, 0.5, 50, Readings({"100.50001", "-0.50001"}), kRow, std::nullopt, "g"},
         {FarReading(1, "100.50001"), FarReading(2, "-0.50001")}},
        // With nothing on the pan only the divisions count: 100 of 0.25 g.
        {"a load of 0, readings within 100 divisions",
         {0,
          220,
          0.25,
          0,
          Readings({"25", "-25"}),
          {"0.000000 g", "0.000000 g", "0.000000 g"},
          std::nullopt,
          "g"},
         {}},
        {"a load of 0, a reading beyond 100 divisions",
         {0,
          220,
          0.25,
          0,
          Readings({"0", "25.25"}),
          {"0.000000 g", "0.125000 g", "0.125000 g"},
          std::nullopt,
          "g"},
         {L"Pomiar nr 2 (25.25) odbiega od obciążenia punktu (0.000000 g) o więcej niż 1 %."}},

        // The maximum load itself is a point of the calibration; only beyond it is a slip.
        {"a load of exactly the maximum",
         {220,
          220,
          0.001,
          220,
          Readings({"220.001", "220.002"}),
          {"220.000000 g", "0.001500 g", "0.006101 g"},
          std::nullopt,
          "g"},
         {}},
        {"a load above the maximum",
         {250,
          220,
          0.001,
          250,
          Readings({"250.001", "250.002"}),
          {"250.000000 g", "0.001500 g", "0.006101 g"},
          std::nullopt,
          "g"},
         {L"Obciążenie punktu (250.000000 g) jest większe od maksymalnego obciążenia wagi "
          L"(220.000000 g)."}},
        {"a load above the maximum, in the unit chosen",
         {250,
          220,
          0.001,
          250,
          Readings({"250.001", "250.002"}),
          {"250.000000 mg", "0.001500 mg", "0.006101 mg"},
          std::nullopt,
          "mg"},
         {L"Obciążenie punktu (250.000000 mg) jest większe od maksymalnego obciążenia wagi "
          L"(220.000000 mg)."}},

        {"the table in g, this point in mg",
         {50, 220, 0.001, 50, kThree, {"50.000000 mg", "0.001000 mg", "0.006101 mg"}, kRow, "mg"},
         {L"Punkty w tabeli są w g, a ten punkt w mg."}},
        // A table already in several units has had its mix accepted: the point follows on from
        // the last row.
        {"a mixed table whose last row is in the unit chosen",
         {50, 220, 0.001, 50, kThree, kRow, PointRow{"20.000000 g", "0.001000 g", "0.006101 g"},
          "g"},
         {}},
        // A last row that is not in the table's own form names no unit to compare with.
        {"a last row whose unit cannot be told",
         {50, 220, 0.001, 50, kThree, kRow, PointRow{"50 g", "0.001 g", "0.006101 g"}, "mg"},
         {}},

        {"every slip at once, the new ones after the old",
         {250,
          220,
          0.001,
          20,
          Readings({"2500.01"}),
          {"250.000000 g", "0.001000 g", "0.006101 g"},
          PointRow{"250.000000 mg", "0.001000 mg", "0.006101 mg"},
          "g"},
         {L"Suma mas nominalnych wzorców (20.000000 g) różni się od obciążenia punktu "
          L"(250.000000 g).",
          kOneReading,
          L"Pomiar nr 1 (2500.01) odbiega od obciążenia punktu (250.000000 g) o więcej niż 1 %.",
          L"Obciążenie punktu (250.000000 g) jest większe od maksymalnego obciążenia wagi "
          L"(220.000000 g).",
          L"Punkty w tabeli są w mg, a ten punkt w g."}},
        {"no reading and the last row again, above the maximum",
         {250,
          220,
          0.001,
          250,
          {},
          {"250.000000 g", "0.001000 g", "0.006101 g"},
          PointRow{"250.000000 g", "0.001000 g", "0.006101 g"},
          "g"},
         {kNoReading, kSameAsLast,
          L"Obciążenie punktu (250.000000 g) jest większe od maksymalnego obciążenia wagi "
          L"(220.000000 g)."}},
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
