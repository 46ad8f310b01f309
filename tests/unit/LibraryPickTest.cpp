/*
 * Checks how a library standard becomes a weight on the pan and how that weight is traced back to
 * the library. Picked moves a standard into the calibration's unit and adds its marking,
 * SameValues compares fields as decimals, LibrarySource finds the position again from marking and
 * values, and ExpiredOnPan does so for a whole pan to collect the certificates that have passed.
 * The expected values follow from the sample weights, whose error, uncertainty and coefficient are
 * 0.00002, 0.00006 and 2.
 */
#include "core/library/LibraryPick.h"
#include "support/Printers.h"
#include "unit/LibrarySamples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Add returns something that tests false when it takes a standard. A refusal fails the test under
// that marking, but the library is still returned.
StandardsLibrary Library(const std::vector<LibraryStandard>& standards)
{
    StandardsLibrary library;
    for (const LibraryStandard& standard : standards)
        EXPECT_FALSE(library.Add(standard)) << standard.marking.utf8_string();
    return library;
}

} // namespace

TEST(LibraryPick, SameValuesAreTheSameDecimalsWhateverTheirWriting)
{
    const WeightFields base = {"100", "0.00002", "0.00006", "2"};
    const struct
    {
        WeightFields other;
        bool same;
    } cases[] = {
        {{"100.000000", "0,00002", "0.000060", "2.0"}, true},
        {{" 100", "2e-5", "6E-5", "2"}, true},
        {{"100", "0.00002", "0.00006", "2", "F1-100g"}, true}, // the marking is no value
        {{"100.0000001", "0.00002", "0.00006", "2"}, false},
        {{"100", "-0.00002", "0.00006", "2"}, false},
        {{"100", "0.00002", "0.00006", "1.96"}, false},
        {{"100", "0.00002", "x", "2"}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.other.nominalMass + " " + c.other.error + " " + c.other.uncertainty + " " +
                     c.other.coefficient);
        EXPECT_EQ(SameValues(base, c.other), c.same);
        // Swapped as well, so that the answer cannot depend on which side holds the unreadable or
        // oddly written value.
        EXPECT_EQ(SameValues(c.other, base), c.same);
    }
    // Texts that are no numbers still match when written alike, while "x" against 0.00006 above
    // does not.
    EXPECT_TRUE(SameValues({"x", "y", "z", "w"}, {"x", "y", "z", "w"}));
}

TEST(LibraryPick, PickedIsTheStandardInTheCalibrationsUnitWithItsMarking)
{
    // From g to kg the mass, error and uncertainty are divided by 1000; the coefficient is a bare
    // ratio and stays 2.
    EXPECT_EQ(Picked(Weight("F1-100g", "A", "100"), "kg"),
              (WeightFields{"0.1", "0.00000002", "0.00000006", "2", "F1-100g"}));
    EXPECT_EQ(Picked(Weight("F1-500mg", "A", "500", "mg"), "mg"),
              (WeightFields{"500", "0.00002", "0.00006", "2", "F1-500mg"}));
    EXPECT_FALSE(Picked(Weight("F1-100g", "A", "100"), "lb"));
}

// The drift the library knows goes on the pan with the weight, moved into the calibration's unit
// exactly as the error is.
TEST(LibraryPick, PickedCarriesTheDriftInTheCalibrationsUnit)
{
    LibraryStandard drifting = Weight("F1-100g", "A", "100");
    drifting.drift = "0,00003";
    EXPECT_EQ(Picked(drifting, "kg"),
              (WeightFields{"0.1", "0.00000002", "0.00000006", "2", "F1-100g", "0.00000003"}));
    EXPECT_EQ(Picked(drifting, "mg"),
              (WeightFields{"100000", "0.02", "0.06", "2", "F1-100g", "0.03"}));
    // An unreadable drift spoils the whole pick, even in the standard's own unit, where nothing
    // has to be scaled.
    drifting.drift = "?";
    EXPECT_FALSE(Picked(drifting, "g"));
}

// A standard on the pan is found in the library by its marking while its values are those of the
// library's weight; two sets may use one marking.
TEST(LibraryPick, SourceIsTheWeightWithTheMarkingAndTheValues)
{
    // Shares its marking, mass, uncertainty and coefficient with the 2 g weight of set A, so only
    // the error, 0.00001 against 0.00002, tells the two apart.
    LibraryStandard other = Weight("2", "B", "2");
    other.error = "0.00001";
    const StandardsLibrary library =
        Library({Weight("F1-100g", "A", "100"), Weight("2", "A", "2"), other});
    const auto find = [&](const WeightFields& standard) {
        return LibrarySource(library, standard, "g");
    };
    const std::size_t setB = *library.Find("B", "2");
    EXPECT_EQ(find({"100", "0.00002", "0.00006", "2", "F1-100g"}), library.Find("A", "F1-100g"));
    EXPECT_EQ(find({"2", "0.00001", "0.00006", "2", "2"}), setB);
    EXPECT_EQ(find({"2", "0.00002", "0.00006", "2", "2"}), library.Find("A", "2"));
    // Matching values without a marking find nothing, and neither does a marking whose error has
    // been changed to 0.00003.
    EXPECT_FALSE(find({"100", "0.00002", "0.00006", "2"}));
    EXPECT_FALSE(find({"100", "0.00003", "0.00006", "2", "F1-100g"}));
    EXPECT_FALSE(find({"100", "0.00002", "0.00006", "2", "F1-200g"}));
    EXPECT_EQ(LibrarySource(library, {"0.1", "0.00000002", "0.00000006", "2", "F1-100g"}, "kg"),
              library.Find("A", "F1-100g"));
}

TEST(LibraryPick, ExpiredOnPanNamesEachPassedCertificateOnce)
{
    LibraryStandard passed = Weight("F1-100g", "A", "100");
    passed.validUntil = "2026-10-01";
    LibraryStandard lastDay = Weight("F1-50g", "A", "50");
    lastDay.validUntil = "2026-12-17";
    const StandardsLibrary library = Library({passed, lastDay, Weight("F1-20g", "A", "20")});
    const wxDateTime today(17, wxDateTime::Dec, 2026);
    // The passed weight lies here twice but is to be named once; the typed weight without a
    // marking has no source in the library and so no certificate to judge.
    const std::vector<WeightFields> pan = {*Picked(passed, "g"),
                                           *Picked(lastDay, "g"),
                                           *Picked(passed, "g"),
                                           {"100", "0.00002", "0.00006", "2"},
                                           *Picked(Weight("F1-20g", "A", "20"), "g")};
    EXPECT_EQ(ExpiredOnPan(library, pan, "g", today),
              (std::vector<std::size_t>{*library.Find("A", "F1-100g")}));
    // A day later, on 18 December, the certificate that ran through the 17th has passed too, which
    // makes two.
    EXPECT_EQ(ExpiredOnPan(library, pan, "g", today + wxDateSpan::Day()).size(), 2u);
    EXPECT_EQ(ExpiredQuestion(passed),
              L"Świadectwo wzorca F1-100g straciło ważność 2026-10-01. Czy mimo to użyć wzorca?");
}
