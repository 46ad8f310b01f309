// The library's standards offered while the nominal mass is typed: those whose mass begins with
// what has been typed, or is it, lightest first.

#include "core/library/PickList.h"
#include "LibrarySamples.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The weights are added out of order of mass, and F1's 200 g is entered as 0.2 kg, so a right
// order in the results needs sorting by mass across units.
StandardsLibrary Sample()
{
    StandardsLibrary library;
    // Add answers nullopt when it takes a standard, so a sample that is refused fails here and not
    // only as a puzzling gap in a list.
    for (const LibraryStandard& standard :
         {Weight("500mg", "F1", "500", "mg"), Weight("1g", "F1", "1"), Weight("1.5g", "F1", "1.5"),
          Weight("2", "F1", "2"), Weight("2*", "F1", "2"), Weight("10g", "F1", "10"),
          Weight("100g", "F1", "100"), Weight("200g", "F1", "0.2", "kg"),
          Weight("1kg", "M1", "1", "kg"), Weight("100g", "M1", "100")})
        EXPECT_EQ(library.Add(standard), std::nullopt);
    return library;
}

std::vector<wxString> Offered(const StandardsLibrary& library, const wxString& typed,
                              const wxString& unit)
{
    std::vector<wxString> offered;
    // PickList gives indexes into Standards() of the same library. The set goes before the marking
    // because F1 and M1 both hold a "100g".
    for (const std::size_t i : PickList(library, typed, unit))
        offered.push_back(library.Standards()[i].set + "/" + library.Standards()[i].marking);
    return offered;
}

} // namespace

TEST(PickList, OffersTheMassesThatBeginWithWhatIsTypedLightestFirst)
{
    const StandardsLibrary library = Sample();
    // Masses are matched as written in the typed unit: "2" in g finds the 0.2 kg weight as 200,
    // and "0.00" in kg finds 0.0005 to 0.002 but not 10 g, which is 0.01. Equal masses are
    // expected in the order they were added.
    const struct
    {
        const char* typed;
        const char* unit;
        std::vector<wxString> offered;
    } cases[] = {
        {"",
         "g",
         {"F1/500mg", "F1/1g", "F1/1.5g", "F1/2", "F1/2*", "F1/10g", "F1/100g", "M1/100g",
          "F1/200g", "M1/1kg"}},
        {"1", "g", {"F1/1g", "F1/1.5g", "F1/10g", "F1/100g", "M1/100g", "M1/1kg"}},
        {"10", "g", {"F1/10g", "F1/100g", "M1/100g", "M1/1kg"}},
        {"1,", "g", {"F1/1g", "F1/1.5g"}},
        {"1.5", "g", {"F1/1.5g"}},
        {"0", "g", {"F1/500mg"}},
        {"0,5", "g", {"F1/500mg"}},
        {"2", "g", {"F1/2", "F1/2*", "F1/200g"}},
        {" 20 ", "g", {"F1/200g"}},
        // A whole number of the mass offers it, however it is written.
        {"100.0", "g", {"F1/100g", "M1/100g"}},
        {"1e2", "g", {"F1/100g", "M1/100g"}},
        {"0100", "g", {"F1/100g", "M1/100g"}},
        {"3", "g", {}},
        {"abc", "g", {}},
        {"-1", "g", {}},
        // In the calibration's unit, whatever the library's.
        {"0.1", "kg", {"F1/100g", "M1/100g"}},
        {"0.00", "kg", {"F1/500mg", "F1/1g", "F1/1.5g", "F1/2", "F1/2*"}},
        {"1", "kg", {"M1/1kg"}},
        {"5", "mg", {"F1/500mg"}},
        {"1", "t", {}},
        {"0.001", "t", {"M1/1kg"}},
    };
    for (const auto& c : cases)
    {
        // The quotes make blanks in the typed text visible, as in " 20 ".
        SCOPED_TRACE(std::string("\"") + c.typed + "\" " + c.unit);
        EXPECT_EQ(Offered(library, c.typed, c.unit), c.offered);
    }
    // An empty text offers the whole library in g, so the empty list here comes from the unit
    // alone.
    EXPECT_TRUE(PickList(library, "", "lb").empty());
    EXPECT_TRUE(PickList(StandardsLibrary(), "1", "g").empty());
}
