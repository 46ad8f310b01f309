// The fewest weights of one set that make up a load exactly, as a technician puts them on the pan.

#include "core/library/LoadMakeUp.h"
#include "LibrarySamples.h"
#include "calc/Numbers.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The weights' set and marking, in the library's order.
std::vector<wxString> Markings(const std::vector<LibraryStandard>& library,
                               const std::vector<std::size_t>& positions)
{
    std::vector<wxString> markings;
    for (const std::size_t i : positions)
        markings.push_back(library.at(i).set + "/" + library.at(i).marking);
    return markings;
}

// A set of the 1-2-2-5 kind, the way its weights are marked.
std::vector<LibraryStandard>
OneTwoTwoFive(const wxString& set, const std::vector<const char*>& decades, const wxString& unit)
{
    std::vector<LibraryStandard> weights;
    for (const char* decade : decades)
        for (const char* digit : {"1", "2", "2*", "5"})
        {
            const std::string first(digit, 1);
            const std::string mass = first + std::string(decade).substr(1);
            weights.push_back(
                Weight(wxString(mass) + (digit[1] ? "*" : "") + unit, set, mass, unit));
        }
    return weights;
}

// An E2 set of 30 weights, 1 mg to 20 kg, in the library's order.
std::vector<LibraryStandard> ThirtyPieces()
{
    std::vector<LibraryStandard> set = OneTwoTwoFive("E2", {"1", "10", "100"}, "mg");
    for (const LibraryStandard& weight : OneTwoTwoFive("E2", {"1", "10", "100"}, "g"))
        set.push_back(weight);
    for (const LibraryStandard& weight : OneTwoTwoFive("E2", {"1"}, "kg"))
        set.push_back(weight);
    set.push_back(Weight("10kg", "E2", "10", "kg"));
    set.push_back(Weight("20kg", "E2", "20", "kg"));
    return set;
}

} // namespace

TEST(LoadMakeUp, TheFewestWeightsOfOneSetAddUpExactly)
{
    std::vector<LibraryStandard> library = OneTwoTwoFive("F1", {"1", "10", "100"}, "g");
    library.push_back(Weight("1kg", "F1", "1", "kg"));
    library.push_back(Weight("500mg", "F1", "500", "mg"));
    const struct
    {
        const char* load;
        const char* unit;
        std::vector<wxString> weights;
    } cases[] = {
        {"170", "g", {"F1/20g", "F1/50g", "F1/100g"}},
        {"173", "g", {"F1/1g", "F1/2g", "F1/20g", "F1/50g", "F1/100g"}},
        {"173,5", "g", {"F1/1g", "F1/2g", "F1/20g", "F1/50g", "F1/100g", "F1/500mg"}},
        {"0.5", "g", {"F1/500mg"}},
        {"500", "mg", {"F1/500mg"}},
        {"1.5", "kg", {"F1/500g", "F1/1kg"}},
        {"1e3", "g", {"F1/1kg"}},
        // Duplicates are weights of their own; the unstarred one goes first.
        {"2", "g", {"F1/2g"}},
        {"4", "g", {"F1/2g", "F1/2*g"}},
        {"440", "g", {"F1/20g", "F1/20*g", "F1/200g", "F1/200*g"}},
        // Everything at once.
        {"2.1105",
         "kg",
         {"F1/1g", "F1/2g", "F1/2*g", "F1/5g", "F1/10g", "F1/20g", "F1/20*g", "F1/50g", "F1/100g",
          "F1/200g", "F1/200*g", "F1/500g", "F1/1kg", "F1/500mg"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.load) + " " + c.unit);
        EXPECT_EQ(Markings(library, MakeUpLoad(library, c.load, c.unit)), c.weights);
    }
}

TEST(LoadMakeUp, NothingWhenNoSetMakesTheLoadExactly)
{
    const std::vector<LibraryStandard> library = OneTwoTwoFive("F1", {"1", "10", "100"}, "g");
    for (const char* load :
         {"0.3", "173.0000001", "2111", "1111.1", "0", "-5", "", "abc", "5 g", "1e-3000"})
    {
        SCOPED_TRACE(load);
        EXPECT_TRUE(MakeUpLoad(library, load, "g").empty());
    }
    EXPECT_TRUE(MakeUpLoad(library, "5", "lb").empty());
    EXPECT_TRUE(MakeUpLoad({}, "5", "g").empty());
}

TEST(LoadMakeUp, FewerWeightsWinOverTheLargestFirst)
{
    // Taking the largest first would give 5 + ... and find nothing for 8; 4 + 4* is two.
    const std::vector<LibraryStandard> library = {Weight("1", "A", "1"), Weight("4", "A", "4"),
                                                  Weight("4*", "A", "4"), Weight("5", "A", "5")};
    EXPECT_EQ(Markings(library, MakeUpLoad(library, "8", "g")),
              (std::vector<wxString>{"A/4", "A/4*"}));
    EXPECT_EQ(Markings(library, MakeUpLoad(library, "9", "g")),
              (std::vector<wxString>{"A/4", "A/5"}));
    EXPECT_EQ(Markings(library, MakeUpLoad(library, "14", "g")),
              (std::vector<wxString>{"A/1", "A/4", "A/4*", "A/5"}));
    // Among as few, the earliest weights: 1 + 5 before 2 + 4.
    const std::vector<LibraryStandard> ties = {Weight("1", "B", "1"), Weight("2", "B", "2"),
                                               Weight("4", "B", "4"), Weight("5", "B", "5")};
    EXPECT_EQ(Markings(ties, MakeUpLoad(ties, "6", "g")), (std::vector<wxString>{"B/1", "B/5"}));
}

TEST(LoadMakeUp, WeightsOfOneSetOnlyAndTheSetNeedingFewest)
{
    const std::vector<LibraryStandard> library = {
        Weight("10", "A", "10"),         Weight("20", "A", "20"),
        Weight("50", "A", "50"),         Weight("20", "B", "20"),
        Weight("50", "B", "0.05", "kg"), Weight("100", "C", "100"),
        Weight("75", "D", "75"),         Weight("5", "D", "5")};
    const struct
    {
        const char* load;
        std::vector<wxString> weights;
    } cases[] = {
        // A makes 80 of three, D of two.
        {"80", {"D/75", "D/5"}},
        // A and B make 70 of two each: the first set in the library.
        {"70", {"A/20", "A/50"}},
        // 120 is 100 of C and 20 of A or B, but no one set has both.
        {"120", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.load);
        EXPECT_EQ(Markings(library, MakeUpLoad(library, c.load, "g")), c.weights);
    }
}

TEST(LoadMakeUp, ExactBeyondWhatBinaryFractionsHold)
{
    // 0.1 + 0.2 is 0.3 here, as it is on the pan.
    const std::vector<LibraryStandard> library = {Weight("0.1", "A", "0.1", "mg"),
                                                  Weight("0.2", "A", "0.2", "mg"),
                                                  Weight("1t", "A", "1", "t")};
    EXPECT_EQ(Markings(library, MakeUpLoad(library, "0.0003", "g")),
              (std::vector<wxString>{"A/0.1", "A/0.2"}));
    EXPECT_EQ(Markings(library, MakeUpLoad(library, "1000000.0003", "g")),
              (std::vector<wxString>{"A/0.1", "A/0.2", "A/1t"}));
    // A load whose finest place is beyond what a whole number of them can count is passed over.
    EXPECT_TRUE(MakeUpLoad(library, "1000000.0000000000000000003", "g").empty());
}

TEST(LoadMakeUp, AThirtyPieceSet)
{
    const std::vector<LibraryStandard> library = ThirtyPieces();
    ASSERT_EQ(library.size(), 30u);
    const struct
    {
        const char* load;
        const char* unit;
        std::vector<wxString> weights;
    } cases[] = {
        {"17.386",
         "kg",
         {"E2/1g", "E2/5g", "E2/10g", "E2/20g", "E2/50g", "E2/100g", "E2/200g", "E2/2kg", "E2/5kg",
          "E2/10kg"}},
        {"0.004", "g", {"E2/2mg", "E2/2*mg"}},
        {"9", "mg", {"E2/2mg", "E2/2*mg", "E2/5mg"}},
        // Every digit of every decade but the finest's is there to make.
        {"38.888888", "kg", {"E2/1mg",   "E2/2mg",   "E2/5mg",   "E2/10mg", "E2/20mg", "E2/50mg",
                             "E2/100mg", "E2/200mg", "E2/500mg", "E2/1g",   "E2/2g",   "E2/5g",
                             "E2/10g",   "E2/20g",   "E2/50g",   "E2/100g", "E2/200g", "E2/500g",
                             "E2/1kg",   "E2/2kg",   "E2/5kg",   "E2/10kg", "E2/20kg"}},
        {"17.3860005", "kg", {}},
        {"41.11112", "kg", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.load) + " " + c.unit);
        EXPECT_EQ(Markings(library, MakeUpLoad(library, c.load, c.unit)), c.weights);
    }
    // The whole set on the pan: 6 decades of 10 and 30 kg.
    EXPECT_EQ(MakeUpLoad(library, "41.11111", "kg").size(), 30u);
}

// Weights kept without a set are one set, however many: two boxes of weights are 56.
TEST(LoadMakeUp, ManyWeightsOfOneSet)
{
    std::vector<LibraryStandard> library = ThirtyPieces();
    for (LibraryStandard weight : ThirtyPieces())
    {
        weight.marking += "/2";
        library.push_back(weight);
    }
    for (LibraryStandard& weight : library)
        weight.set = "";
    EXPECT_EQ(Markings(library, MakeUpLoad(library, "3.5", "kg")),
              (std::vector<wxString>{"/500g", "/1kg", "/2kg"}));
    EXPECT_EQ(MakeUpLoad(library, "79.999999", "kg").size(), 29u);
    EXPECT_TRUE(MakeUpLoad(library, "17.3860005", "kg").empty());
}

// Masses of no steps at all, nearly equal, so that no weight can be told apart by its size:
// the one sum of 15 of 30 is still found.
TEST(LoadMakeUp, MassesWithoutSteps)
{
    std::vector<LibraryStandard> library;
    unsigned long long load = 0;
    for (int i = 0; i < 30; ++i)
    {
        const unsigned long long mass = 1000000000ull + (1ull << i);
        library.push_back(Weight(FormatInt(long(i)), "A", wxString::Format("%llu", mass), "mg"));
        if (i % 2 == 0)
            load += mass;
    }
    std::vector<std::size_t> even;
    for (std::size_t i = 0; i < 30; i += 2)
        even.push_back(i);
    EXPECT_EQ(MakeUpLoad(library, wxString::Format("%llu", load), "mg"), even);
}
