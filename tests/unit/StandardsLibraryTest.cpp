// The lab's library: kept in order, each standard once, and on disk as a file that is read whole
// or not at all.

#include "core/library/StandardsLibrary.h"
#include "LibrarySamples.h"
#include "calc/Numbers.h"
#include "core/files/DurableFile.h"
#include "support/FileBytes.h"
#include "support/Printers.h"
#include "unit/UserFileFolder.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Tests the library of standards at three levels: the sorted list in memory, its JSON text, and
// the file on disk. The helpers build libraries through Add and reduce them to their markings, so
// order and refusals are checked by plain comparison. A library goes through StandardsLibraryJson
// to text and through ReadStandardsLibraryJson back; saving and loading add the path, the refusal
// reason and the setting aside of an unreadable file. The fixed time below is passed to each load,
// since it ends up in the name of a file set aside.
const wxDateTime kNow(17, wxDateTime::Dec, 2026, 9, 5, 7);

// Flattens the library to "set/marking" in its own order, so one comparison checks both contents
// and order. A standard outside any set would come out as "/1".
std::vector<wxString> Markings(const StandardsLibrary& library)
{
    std::vector<wxString> markings;
    for (const LibraryStandard& standard : library.Standards())
        markings.push_back(standard.set + "/" + standard.marking);
    return markings;
}

// Goes through Add, so the result has the library's order and not the list's. A refused standard
// fails the test but does not stop the loop: the returned library just lacks it.
StandardsLibrary Library(const std::vector<LibraryStandard>& standards)
{
    StandardsLibrary library;
    for (const LibraryStandard& standard : standards)
        EXPECT_EQ(library.Add(standard), std::nullopt) << standard.marking.utf8_string();
    return library;
}

// A library as a technician keeps one: two sets, units mixed, duplicates starred.
StandardsLibrary SampleLibrary()
{
    // Listed out of order on purpose. Sorted, the indexes are 500mg 0, 1 at 1, 2 at 2, 2* at 3, 5g
    // at 4, M1-10kg at 5 and M1-20kg at 6; later tests rely on these numbers.
    return Library({
        Weight("5g", "F1 nr 7", "5"),
        Weight("500mg", "F1 nr 7", "500", "mg"),
        Weight("2*", "F1 nr 7", "2"),
        Weight("2", "F1 nr 7", "0.002", "kg"),
        Weight("1", "F1 nr 7", "1"),
        Weight(L"M1-20kg „Łódź”", "M1", "20", "kg"),
        Weight("M1-10kg", "M1", "10000", "g"),
    });
}

} // namespace

TEST(StandardsLibrary, KeepsSetsThenExactMassesThenMarkingsInOrder)
{
    // Masses compare across units: 500 mg is 0.5 g and goes first, and 10000 g goes before 20 kg.
    // The 0.002 kg of "2" equals the 2 g of "2*" exactly, so only there does the marking decide.
    EXPECT_EQ(Markings(SampleLibrary()),
              (std::vector<wxString>{"F1 nr 7/500mg", "F1 nr 7/1", "F1 nr 7/2", "F1 nr 7/2*",
                                     "F1 nr 7/5g", "M1/M1-10kg", L"M1/M1-20kg „Łódź”"}));
}

TEST(StandardsLibrary, RefusesWhatItCannotKeepAndKeepsItAsItWas)
{
    StandardsLibrary library = SampleLibrary();
    const StandardsLibrary before = library;
    LibraryStandard negative = Weight("10g", "F1 nr 7", "10");
    // A decimal comma is a valid way to write the number, so the sign is the only thing wrong
    // here.
    negative.uncertainty = "-0,0001";
    EXPECT_EQ(library.Add(negative),
              wxString(L"Niepewność rozszerzona wzorca nie może być ujemna."));
    // The mass differs from the kept "2*" (20 g against 2 g) and it is still refused: set and
    // marking together identify a standard, whatever its mass.
    EXPECT_EQ(library.Add(Weight("2*", "F1 nr 7", "20")),
              wxString(L"Zestaw „F1 nr 7” ma już wzorzec o oznaczeniu „2*”."));
    // Neither refusal may leave a trace, so the whole library is compared and not just its size.
    EXPECT_EQ(library, before);

    // One marking in two sets is two weights, and a set may have no name.
    EXPECT_EQ(library.Add(Weight("2*", "M1", "2", "kg")), std::nullopt);
    EXPECT_EQ(library.Add(Weight("1", "", "1")), std::nullopt);
    EXPECT_EQ(library.Add(Weight("1", "", "2")),
              wxString(L"Poza zestawami ma już wzorzec o oznaczeniu „1”."));
    // The nameless set sorts first and takes index 0, the five of F1 nr 7 take 1 to 5, and the new
    // 2 kg weight leads M1 at 6, ahead of the 10 kg one.
    EXPECT_EQ(library.Find("M1", "2*"), std::optional<std::size_t>(6));
    EXPECT_EQ(library.Find("", "1"), std::optional<std::size_t>(0));
    // Both parts must match in full: "2" exists in F1 nr 7, and M1 has only "2*".
    EXPECT_EQ(library.Find("M1", "2"), std::nullopt);
}

TEST(StandardsLibrary, AnEditedStandardMovesToItsPlace)
{
    StandardsLibrary library = SampleLibrary();
    // "1" becomes 50 g: from second to last of its set.
    LibraryStandard edited = library.Standards()[1];
    // 0,05 kg is 50 g, which is more than the 5 g weight, so the standard must leave index 1 and
    // land at index 4, the end of its set.
    edited.nominalMass = "0,05";
    edited.unit = "kg";
    edited.marking = "50g";
    ASSERT_EQ(library.Edit(1, edited), std::nullopt);
    EXPECT_EQ(Markings(library),
              (std::vector<wxString>{"F1 nr 7/500mg", "F1 nr 7/2", "F1 nr 7/2*", "F1 nr 7/5g",
                                     "F1 nr 7/50g", "M1/M1-10kg", L"M1/M1-20kg „Łódź”"}));
    // The index given to Edit is stale after a move; the standard has to be looked up at its new
    // place.
    EXPECT_EQ(library.Standards()[4], edited);

    // Editing a standard keeps its own marking free; another's is taken.
    LibraryStandard renewed = library.Standards()[3];
    renewed.certificate = "PL-0100/27";
    // The check for a taken marking must skip the standard being edited, or no edit that keeps the
    // marking could succeed.
    EXPECT_EQ(library.Edit(3, renewed), std::nullopt);
    EXPECT_EQ(library.Standards()[3].certificate, "PL-0100/27");
    // This marking belongs to the standard now at index 1, so the edit would make two of the same
    // name in one set.
    renewed.marking = "2";
    const StandardsLibrary before = library;
    EXPECT_EQ(library.Edit(3, renewed),
              wxString(L"Zestaw „F1 nr 7” ma już wzorzec o oznaczeniu „2”."));
    // Restores its own marking, so that the zero coefficient is the only reason left for a
    // refusal.
    renewed.marking = "5g";
    renewed.coefficient = "0";
    EXPECT_EQ(library.Edit(3, renewed),
              wxString(L"Współczynnik rozszerzenia powinien być większy od zera."));
    EXPECT_EQ(library, before);

    library.Delete(0);
    // An index past the end is ignored: seven standards less the one deleted above leaves six.
    library.Delete(99);
    EXPECT_EQ(Markings(library).front(), "F1 nr 7/2");
    EXPECT_EQ(library.Standards().size(), 6u);
}

TEST(StandardsLibrary, AnImportRenewsAWeightsCertificateAndAddsTheRest)
{
    StandardsLibrary library = SampleLibrary();
    LibraryStandard renewed = Weight("2*", "F1 nr 7", "2");
    renewed.certificate = "PL-0100/27";
    renewed.validUntil = "2028-06-30";
    // A nominal mass of zero is not accepted, so this one is left out of the import without a
    // message.
    LibraryStandard refused = Weight("bad", "F1 nr 7", "0");
    LibraryStandard newer = Weight("10g", "F1 nr 7", "10");
    // The count is of weights that were in the library before the call. "2*" comes twice but
    // counts once, "10g" is new and counts for nothing even though its second entry replaces the
    // first, and "bad" is refused, which makes 1.
    newer.certificate = "PL-0101/27";
    // Of one weight twice, the later stays; a weight new to the library is not counted renewed.
    EXPECT_EQ(library.Import({Weight("2*", "F1 nr 7", "2"), renewed, Weight("10g", "F1 nr 7", "10"),
                              newer, refused}),
              1u);
    EXPECT_EQ(library.Standards()[*library.Find("F1 nr 7", "10g")], newer);
    ASSERT_TRUE(library.Find("F1 nr 7", "2*").has_value());
    EXPECT_EQ(library.Standards()[*library.Find("F1 nr 7", "2*")], renewed);
    EXPECT_TRUE(library.Find("F1 nr 7", "10g").has_value());
    EXPECT_FALSE(library.Find("F1 nr 7", "bad").has_value());
    // Seven at the start plus "10g"; renewals replace in place and add nothing.
    EXPECT_EQ(library.Standards().size(), 8u);
}

TEST(StandardsLibraryJson, IsTheFormatsNameVersionAndEveryValueAsTyped)
{
    LibraryStandard standard = Weight(L"F1-100g „A”", "F1 nr 7", "100");
    standard.error = "-0,00002";
    standard.drift = "0,00001";
    // The full text is compared, so key order, tabs and the final newline are all part of the
    // format. Numbers are strings, kept with the comma as typed. The escapes are the UTF-8 bytes
    // of the quotation marks, and the literal is split before the A because a hex escape would
    // otherwise take that letter as another digit.
    EXPECT_EQ(StandardsLibraryJson(Library({standard})), "{\n"
                                                         "\t\"format\": \"gravik-standards\",\n"
                                                         "\t\"version\": 2,\n"
                                                         "\t\"standards\": [\n"
                                                         "\t\t{\n"
                                                         "\t\t\t\"marking\": \"F1-100g \xE2\x80\x9E"
                                                         "A\xE2\x80\x9D\",\n"
                                                         "\t\t\t\"set\": \"F1 nr 7\",\n"
                                                         "\t\t\t\"nominalMass\": \"100\",\n"
                                                         "\t\t\t\"unit\": \"g\",\n"
                                                         "\t\t\t\"class\": \"F1\",\n"
                                                         "\t\t\t\"error\": \"-0,00002\",\n"
                                                         "\t\t\t\"uncertainty\": \"0.00006\",\n"
                                                         "\t\t\t\"coefficient\": \"2\",\n"
                                                         "\t\t\t\"certificate\": \"PL-0042/26\",\n"
                                                         "\t\t\t\"validUntil\": \"2027-06-30\",\n"
                                                         "\t\t\t\"drift\": \"0,00001\"\n"
                                                         "\t\t}\n"
                                                         "\t]\n"
                                                         "}\n");
}

TEST(StandardsLibraryJson, ReadsBackWhatItWrote)
{
    LibraryStandard drifting = Weight(L"E2-1kg „Δ”", "E2", "1", "kg");
    // Exponent form has to survive as typed too, not be rewritten as a decimal.
    drifting.drift = "1e-7";
    for (const StandardsLibrary& library :
         {StandardsLibrary(), SampleLibrary(), Library({drifting, Weight("1", "E2", "1")})})
    {
        const StandardsLibraryRead read = ReadStandardsLibraryJson(StandardsLibraryJson(library));
        EXPECT_EQ(read.fault, "");
        // Stops before the empty result would be dereferenced on the next line.
        ASSERT_TRUE(read.library.has_value());
        EXPECT_EQ(*read.library, library);
    }
}

TEST(StandardsLibraryJson, ReadsAFileInAnyOrderIntoTheLibrarysOrder)
{
    // The standards come before the version that says how to read them, so the reader cannot
    // depend on key order. The unknown "note" is passed over, and version 1 is accepted without a
    // drift.
    const StandardsLibraryRead read = ReadStandardsLibraryJson(R"({"standards": [
        {"marking": "2", "set": "A", "nominalMass": "2", "unit": "kg", "class": "",
         "error": "0", "uncertainty": "0.001", "coefficient": "2", "certificate": "",
         "validUntil": ""},
        {"marking": "1", "set": "A", "nominalMass": "1", "unit": "kg", "class": "",
         "error": "0", "uncertainty": "0.001", "coefficient": "2", "certificate": "",
         "validUntil": "", "note": "a later version's"}],
        "version": 1, "format": "gravik-standards"})");
    ASSERT_TRUE(read.library.has_value()) << read.fault;
    EXPECT_EQ(Markings(*read.library), (std::vector<wxString>{"A/1", "A/2"}));
}

TEST(StandardsLibraryJson, AFileThatCannotBeReadWholeIsNotReadAtAll)
{
    // The version is spliced in as raw JSON, which lets a case pass 1.5 or a quoted "1" as well as
    // a whole number.
    const auto file = [](const std::string& standards, const std::string& version = "1") {
        return R"({"format": "gravik-standards", "version": )" + version + R"(, "standards": [)" +
               standards + "]}";
    };
    // Valid in version 1, which has no drift. The cases below break one thing at a time, so the
    // expected fault can have only one cause.
    const std::string good = R"({"marking": "1", "set": "A", "nominalMass": "1", "unit": "g",
        "class": "", "error": "0", "uncertainty": "0", "coefficient": "2", "certificate": "",
        "validUntil": ""})";
    // Swaps one value of the good standard for raw JSON, from the character after the colon and
    // space up to the next comma or brace. With "unit" and 1, the text "unit": "g" becomes "unit":
    // 1. The key must be one the good standard has, and its old value must hold no comma or brace.
    const auto with = [&](const std::string& key, const std::string& value) {
        std::string standard = good;
        const std::size_t at = standard.find("\"" + key + "\": ");
        const std::size_t from = standard.find(':', at) + 2;
        return standard.replace(from, standard.find_first_of(",}", from) - from, value);
    };
    // Cuts off the closing brace, appends the drift as raw JSON and closes the object again, so
    // both a bare 7 and a quoted text can be tried.
    const auto drifting = [&](const std::string& drift) {
        return good.substr(0, good.size() - 1) + ", \"drift\": " + drift + "}";
    };
    const auto repeated = [](const std::string& text, std::size_t times) {
        std::string all;
        for (std::size_t i = 0; i < times; ++i)
            all += text;
        return all;
    };
    // Versions 1 and 2 are read; 0, 3, 1.5 and a quoted "1" are not. Standards are numbered from 1
    // in the faults, so the good one followed by a bad one is reported as number 2. Size and
    // nesting have faults of their own, apart from that for broken JSON.
    const struct
    {
        std::string text;
        // A fragment without a capital or full stop, since loading puts it inside a longer
        // sentence for the user.
        wxString fault;
    } cases[] = {
        {"", L"plik jest niekompletny lub nie jest w formacie JSON"},
        {file(good).substr(0, 60), L"plik jest niekompletny lub nie jest w formacie JSON"},
        {"[]", L"plik nie jest biblioteką wzorców programu Gravik"},
        {R"({"format": "gravik-calibration", "version": 1, "standards": []})",
         L"plik nie jest biblioteką wzorców programu Gravik"},
        {file(good, "3"), L"nieobsługiwana wersja zapisu"},
        // The version that keeps the drift has it in every standard.
        {file(good, "2"), L"wzorzec nr 1: pole „drift” ma niewłaściwy typ lub go brak"},
        {file(drifting("7"), "2"), L"wzorzec nr 1: pole „drift” ma niewłaściwy typ lub go brak"},
        {file(drifting("\"-0,0001\""), "2"), L"wzorzec nr 1: dryft wzorca nie może być ujemny"},
        {file(drifting("\"0,0001 g\""), "2"), L"wzorzec nr 1: niepoprawna wartość dryftu wzorca"},
        {file(good, "0"), L"nieobsługiwana wersja zapisu"},
        {file(good, "1.5"), L"nieobsługiwana wersja zapisu"},
        {file(good, "\"1\""), L"nieobsługiwana wersja zapisu"},
        {R"({"format": "gravik-standards", "version": 1})",
         L"pole „standards” ma niewłaściwy typ lub go brak"},
        {R"({"format": "gravik-standards", "version": 1, "standards": {}})",
         L"pole „standards” ma niewłaściwy typ lub go brak"},
        {file(good + ", 7"), L"wzorzec nr 2 ma niewłaściwy typ"},
        {file(with("unit", "1")), L"wzorzec nr 1: pole „unit” ma niewłaściwy typ lub go brak"},
        {file(good + "," + with("validUntil", "null")),
         L"wzorzec nr 2: pole „validUntil” ma niewłaściwy typ lub go brak"},
        {file(with("uncertainty", "\"-0,0001\"")),
         L"wzorzec nr 1: niepewność rozszerzona wzorca nie może być ujemna"},
        {file(with("validUntil", "\"2026-02-30\"")),
         L"wzorzec nr 1: data ważności świadectwa powinna być istniejącym dniem zapisanym jako "
         L"RRRR-MM-DD"},
        {file(good + "," + with("nominalMass", "\"2\"")),
         L"wzorzec nr 2: zestaw „A” ma już wzorzec o oznaczeniu „1”"},
        {file(good) + std::string(kMaxStandardsLibraryBytes, ' '), L"plik jest zbyt duży"},
        {file(std::string(100, '[') + std::string(100, ']')), L"plik ma niepoprawną budowę"},
        // Far more values than any library holds, refused before they are all built.
        {file("[" + repeated("0,", 200000) + "0]"), L"plik jest zbyt duży"},
    };
    for (const auto& c : cases)
    {
        // Some texts run to hundreds of thousands of characters, so only the start goes into a
        // failure message.
        SCOPED_TRACE(c.text.substr(0, 200));
        const StandardsLibraryRead read = ReadStandardsLibraryJson(c.text);
        EXPECT_FALSE(read.library.has_value());
        EXPECT_EQ(read.fault, c.fault);
    }
}

namespace
{

// The base class supplies the path, the folder and the helpers that write and list files, so only
// tests that touch the disk use this fixture.
class StandardsLibraryFileTest : public UserFileFolder
{
protected:
    StandardsLibraryFileTest()
        : UserFileFolder("gravik-standards-", "share", "standards.json")
    {
    }
};

} // namespace

TEST_F(StandardsLibraryFileTest, IsStandardsJsonInTheUsersDataFolder)
{
    EXPECT_EQ(wxFileName(StandardsLibraryPath()).GetFullName(), "standards.json");
    EXPECT_EQ(wxFileName(StandardsLibraryPath()).GetPath(), DataFolder());
}

TEST_F(StandardsLibraryFileTest, AMissingFileIsAnEmptyLibraryAndNothingToTell)
{
    const StandardsLibraryLoad load = LoadStandardsLibrary(path, kNow);
    EXPECT_EQ(load.library, StandardsLibrary());
    EXPECT_EQ(load.notice, "");
    // Loading must only read: it may not create the data folder as a side effect.
    EXPECT_FALSE(wxDirExists(folder));
}

TEST_F(StandardsLibraryFileTest, ASavedLibraryLoadsAsItWasWithNothingLeftBeside)
{
    StandardsLibrary library = SampleLibrary();
    wxString reason;
    ASSERT_TRUE(SaveStandardsLibrary(path, library, reason)) << reason;
    // The second save is shorter than the first, so any tail left from the longer text would show
    // in the byte comparison below.
    library.Delete(0);
    ASSERT_TRUE(SaveStandardsLibrary(path, library, reason)) << reason;

    EXPECT_EQ(FileBytes(path), StandardsLibraryJson(library));
    const StandardsLibraryLoad load = LoadStandardsLibrary(path, kNow);
    EXPECT_EQ(load.notice, "");
    EXPECT_EQ(load.library, library);
    // Saving by itself leaves no temporary or lock file; the lock file seen beside the library in
    // the change tests comes from ChangeStandardsLibrary.
    EXPECT_EQ(Names(), std::vector<wxString>{"standards.json"});
}

TEST_F(StandardsLibraryFileTest, WithoutADataFolderNothingIsSavedAndTheReasonSaysSo)
{
    wxString reason;
    EXPECT_FALSE(SaveStandardsLibrary("", SampleLibrary(), reason));
    EXPECT_EQ(reason, L"nie znaleziono folderu danych użytkownika");
    EXPECT_EQ(LoadStandardsLibrary("", kNow).library, StandardsLibrary());
}

TEST_F(StandardsLibraryFileTest, ABrokenFileIsSetAsideWholeAndTheUserTold)
{
    // Cut in the middle of the text, as an interrupted write might leave it.
    const std::string broken = StandardsLibraryJson(SampleLibrary()).substr(0, 300);
    Put(broken);
    const StandardsLibraryLoad load = LoadStandardsLibrary(path, kNow);
    // The time 9:05:07 is written with leading zeros as 090507.
    const wxString aside = Path("standards-broken-2026-12-17-090507.json");
    EXPECT_EQ(load.library, StandardsLibrary());
    EXPECT_EQ(load.notice, L"Nie można odczytać biblioteki wzorców: plik jest niekompletny lub "
                           L"nie jest w formacie JSON. Plik zachowano jako " +
                               aside + L".");
    // The file is moved, not copied, which frees the path for the next save.
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_TRUE(FileBytes(aside) == broken);

    // Saving afterwards leaves the broken file where it was put.
    wxString reason;
    ASSERT_TRUE(SaveStandardsLibrary(path, Library({Weight("1", "", "1")}), reason)) << reason;
    EXPECT_TRUE(FileBytes(aside) == broken);
    EXPECT_EQ(Names(),
              (std::vector<wxString>{"standards-broken-2026-12-17-090507.json", "standards.json"}));
}

TEST(StandardsLibrary, AFullLibraryTakesNoMore)
{
    // Built from the heaviest down, so the import has to put them in order itself.
    std::vector<LibraryStandard> many;
    for (std::size_t i = StandardsLibrary::kMostStandards; i > 0; --i)
        many.push_back(Weight(FormatInt(long(i)), "A", FormatInt(long(i))));
    StandardsLibrary library;
    EXPECT_EQ(library.Import(many), 0u);
    ASSERT_EQ(library.Standards().size(), StandardsLibrary::kMostStandards);
    EXPECT_EQ(library.Standards().front().marking, "1");
    // Shows that mass decides and not the text of the marking, by which "10" would come before
    // "2".
    EXPECT_EQ(library.Standards().back().marking,
              FormatInt(long(StandardsLibrary::kMostStandards)));

    const StandardsLibrary full = library;
    EXPECT_EQ(library.Add(Weight("0", "B", "1")), wxString(L"Biblioteka wzorców jest pełna."));
    // Unlike Add, Import gives no message when there is no room; the new weight is simply left
    // out.
    library.Import({Weight("0", "B", "1")});
    EXPECT_EQ(library, full);
    // A weight already there is still renewed.
    LibraryStandard renewed = Weight("7", "A", "7");
    renewed.certificate = "PL-0100/27";
    // Renewing needs no free place, so a full library can still take new certificates. Markings
    // run from 1, which puts "7" at index 6.
    EXPECT_EQ(library.Import({renewed}), 1u);
    EXPECT_EQ(library.Standards()[6], renewed);

    // The file of a full library reads back whole.
    const StandardsLibraryRead read = ReadStandardsLibraryJson(StandardsLibraryJson(library));
    ASSERT_TRUE(read.library.has_value()) << read.fault;
    EXPECT_EQ(*read.library, library);
}
