/*
 * Runs typed and pasted texts through CheckReading and CheckPastedReadings and compares what they
 * keep, or the Polish refusal they give. Both tests are tables walked by a loop, so a new rule
 * usually needs one more row. A single text yields a number or a refusal; a paste yields a list of
 * numbers, possibly empty, or the refusal of its first bad line with that line's number in front.
 * The chosen unit is a parameter, and a reading in another unit is refused, not converted.
 */
#include "core/calibration/ReadingCheck.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace
{

const wchar_t* const kNoNumber = L"Niepoprawna wartość pomiaru.";

} // namespace

TEST(ReadingCheck, BlanksAndTheChosenUnitGoOtherUnitsAndNoNumberAreRefused)
{
    // The number is kept as typed once the unit and the blanks around it are gone: "+2e3 mg" is
    // stored as "+2e3", and a comma stays a comma. The refusal naming both units needs a valid
    // number before the unit: "100 kg" gets it, while " kg " and "1e999 kg" count as no number.
    const struct
    {
        const wchar_t* text;
        const char* unit;
        const wchar_t* number;  // what is stored; nullptr when refused
        const wchar_t* refusal; // nullptr when accepted
    } cases[] = {
        {L"100,0023", "g", L"100,0023", nullptr},
        {L"100.0023", "g", L"100.0023", nullptr},
        {L" 10,0001 ", "g", L"10,0001", nullptr},
        {L"\t10,0001\r\n", "g", L"10,0001", nullptr},
        {L"100,0023 g", "g", L"100,0023", nullptr},
        {L"100,0023g", "g", L"100,0023", nullptr},
        {L"  -0,5   g  ", "g", L"-0,5", nullptr},
        {L"+2e3 mg", "mg", L"+2e3", nullptr},
        {L"1,5 t", "t", L"1,5", nullptr},
        {L"100 kg", "kg", L"100", nullptr},
        {L"100 kg", "g", nullptr, L"Waga podaje wynik w kg, a wybrana jednostka to g."},
        {L"100 mg", "g", nullptr, L"Waga podaje wynik w mg, a wybrana jednostka to g."},
        {L" 0,001 g ", "kg", nullptr, L"Waga podaje wynik w g, a wybrana jednostka to kg."},
        {L"5 t", "mg", nullptr, L"Waga podaje wynik w t, a wybrana jednostka to mg."},
        // Only the number before a unit is read as a number; what else a unit could follow is
        // no reading.
        {L"", "g", nullptr, kNoNumber},
        {L"   ", "g", nullptr, kNoNumber},
        {L"g", "g", nullptr, kNoNumber},
        {L" kg ", "g", nullptr, kNoNumber},
        {L"abc", "g", nullptr, kNoNumber},
        {L"12abc", "g", nullptr, kNoNumber},
        {L"1,5,7 g", "g", nullptr, kNoNumber},
        {L"10 g g", "g", nullptr, kNoNumber},
        {L"10 G", "g", nullptr, kNoNumber},
        {L"10 lb", "g", nullptr, kNoNumber},
        {L"g 10", "g", nullptr, kNoNumber},
        {L"1 0", "g", nullptr, kNoNumber},
        {L"inf g", "g", nullptr, kNoNumber},
        {L"nan", "g", nullptr, kNoNumber},
        {L"0x10 g", "g", nullptr, kNoNumber},
        {L"1e999 g", "g", nullptr, kNoNumber},
        {L"1e999 kg", "g", nullptr, kNoNumber},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(wxString(c.text)) + " in " + c.unit);
        const ReadingCheck reading = CheckReading(c.text, c.unit);
        EXPECT_EQ(bool(reading), c.refusal == nullptr);
        // A null in the table stands for an empty string, so a refused reading must carry no
        // number and an accepted one no refusal.
        EXPECT_EQ(reading.number, c.number ? wxString(c.number) : wxString());
        EXPECT_EQ(reading.refusal, c.refusal ? wxString(c.refusal) : wxString());
    }
}

TEST(ReadingCheck, PastedLinesAreAllReadingsOrNoneWithTheFirstRefusedLine)
{
    const struct
    {
        const wchar_t* text;
        std::vector<wxString> numbers;
        const wchar_t* refusal; // nullptr when accepted
    } cases[] = {
        {L"10,0001\n10,0002\n10,0003", {"10,0001", "10,0002", "10,0003"}, nullptr},
        {L"10,0001\r\n 10,0002 g\r\n", {"10,0001", "10,0002"}, nullptr},
        {L"1\r2\r\r3\r", {"1", "2", "3"}, nullptr},
        {L"\n\n 5 \n  \n", {"5"}, nullptr},
        {L"", {}, nullptr},
        {L"1\n2\nx\n4 kg", {}, L"Wiersz 3: Niepoprawna wartość pomiaru."},
        // Blank lines keep their numbers: the line is found where it stands in the text.
        {L"1\r\n\r\n2 kg", {}, L"Wiersz 3: Waga podaje wynik w kg, a wybrana jednostka to g."},
        {L"1\n2\n3\n4\n5\n6\n7\n8\n9\n10 mg",
         {},
         L"Wiersz 10: Waga podaje wynik w mg, a wybrana jednostka to g."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(wxString(c.text)));
        const PastedReadings pasted = CheckPastedReadings(c.text, "g");
        EXPECT_EQ(pasted.numbers, c.numbers);
        EXPECT_EQ(pasted.refusal, c.refusal ? wxString(c.refusal) : wxString());
    }
}
