/*
 * Checks the text a calibration is saved as: that it reads back equal, that older versions yield
 * what they knew, and that damaged text is refused with a stated fault. Sample calibrations go
 * through CalibrationFileText, are at times altered by the helpers below, and return through
 * ReadCalibrationFileText as a CalibrationRead holding either a calibration or a fault. The
 * journal, which keeps the same calibration under a format name of its own, is checked alongside
 * wherever both must agree. The last test takes the same path through files on disk. The refusal
 * cases search the written text for exact pieces, so they depend on the samples' values and on the
 * layout of the JSON.
 */
#include "core/record/CalibrationFile.h"

#include "RecordSamples.h"
#include "calc/Numbers.h"
#include "core/calibration/PointBudgets.h"
#include "core/record/Journal.h"
#include "support/FileBytes.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <string>

namespace
{

// The seconds are not zero, so a format that dropped them would fail the comparison of
// read.changed. Being fixed, the moment also lets two writings of one calibration be compared byte
// for byte.
const wxDateTime kChanged(17, wxDateTime::Dec, 2026, 10, 42, 7);

// A morning's calibration of an analytical balance, every field filled, Polish letters and
// several lines among them.
Calibration Morning()
{
    Calibration calibration = UntouchedCalibration();
    Identification& id = calibration.identification;
    id[kCertificateNumber] = L"ŚW/2026/0142";
    id[kCustomer] = L"Zakład Mięsny „Żubr” sp. z o.o.\nul. Łąkowa 7\n05-800 Pruszków";
    id[kInstrument] = L"Waga analityczna";
    id[kManufacturer] = L"Wagi Śląskie";
    id[kModel] = L"AS 220.X2";
    id[kSerialNumber] = L"123456";
    id[kPlace] = L"Laboratorium, pokój 12";
    id[kCalibrationDate] = L"2026-12-17";
    id[kTechnician] = L"Jan Kowalski";
    id[kTemperature] = L"20,5";
    id[kHumidity] = L"45";
    id[kRemarks] = L"Waga wypoziomowana.\nBez uwag.";
    calibration.unit = "g";
    // Decimal commas and decimal points are mixed on purpose, here and below: entries are kept as
    // the text typed, so a reader that settled on one separator would break the equality.
    calibration.fields = {"0,01", "220", "0,0001", "200", "2"};
    calibration.standards = {{"200", "0,00012", "0.00030", "2", L"F1-200g/Ś"}};
    calibration.readings = {"200,0001", "200.0002", "200,0001"};
    // Makes points with loads 50, 100 and 150, all on one basis. Refusal cases look for the first
    // occurrence of a piece of text, so "load": 50 leads them to points[0].
    for (int i = 0; i < 3; ++i)
    {
        // The marking F1-100g, the reading 100,0001 and the uncertainty 0.00016 do not occur in
        // the calibration's own standards and readings, so the refusal cases that replace them
        // land in the first point. The second standard has no marking, which must survive the
        // round trip as well.
        PointBasis basis = {
            {{"100", "0,00005", "0.00016", "2", "F1-100g"}, {"50", "0", "0.0001", "2"}},
            {"100,0001", "100.0000"},
            "2",
            "0,0001"};
        calibration.points.push_back({{50.0 * (i + 1), 0.00005, 0.00033, "g"}, basis});
    }
    return calibration;
}

// The morning with the standards' drift, the scale's tests and the lab's components, their texts
// as odd as a user may type them.
Calibration TestedMorning()
{
    Calibration calibration = Morning();
    // The calibration's own standard and one standard of the second point get drifts written
    // differently, so that a refusal case can reach either one and have the fault name points[1].
    calibration.standards[0].drift = "0,0001";
    calibration.points[1].basis.standards[0].drift = "1e-5";
    // Minus zero is a valid reading. Its text is also unusual enough for the refusal cases to find
    // it and put a reading with a unit, or a bare JSON number, in its place.
    calibration.repeatability = {L"200 g „pełne”", {"200,0001", "200.0002", "-0"}};
    // Five places, of which only the second and the last are read. Empty places are valid and must
    // stay where they are, since the position in the list says which place a reading belongs to.
    calibration.eccentricity = {L"\"70\"\t\\", {"", "70,0002", "", "", "69.9998"}};
    // The values cover the edges of what is accepted: degrees of freedom left empty, a value of
    // zero, and degrees of freedom of exactly 1.
    calibration.components = {
        {L"Wypór powietrza ρ", ComponentKind::Relative, "0,25", ""},
        {wxString::FromUTF8("\"cudzysłów\" \\ <b>\t\x01 € 𝄞"), ComponentKind::Absolute, "0", "1"},
        {L"Dryft\nwagi", ComponentKind::Absolute, "1e-6", "4,5"}};
    calibration.range = {FitForm::Quadratic, L"„0,1”\t<", ""};
    return calibration;
}

// The file's text of `calibration` with `from` replaced by `to` (once, where it first stands).
std::string TextWith(const Calibration& calibration, const std::string& from, const std::string& to)
{
    std::string text = CalibrationFileText(calibration, kChanged);
    const std::size_t at = text.find(from);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a string. A pattern that is not found thus fails the test, and the text goes back
    // unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    // Without this condition replace would be called at npos, and std::string throws out_of_range
    // for that.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The file's text of the morning with `from` replaced by `to` (once, where it first stands).
std::string MorningWith(const std::string& from, const std::string& to)
{
    return TextWith(Morning(), from, to);
}

// Like MorningWith, for the cases that need a drift, the scale's tests, the components or the
// range filled in.
std::string TestedWith(const std::string& from, const std::string& to)
{
    return TextWith(TestedMorning(), from, to);
}

// `text` as `version`, one before the tests were kept, would hold the same: the version named,
// and, unless `leftBeside`, no drift, tests, components, budgets or range.
std::string AsUntested(const std::string& text, int version, bool leftBeside)
{
    // The ordered variant keeps the keys in the order they were read. The plain nlohmann::json
    // sorts them by name, and the text would then differ from a written one in more than the
    // version and the erased keys.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    json["version"] = version;
    // With the newer keys left in, only the version tells the reader to pass over them. The result
    // has to be the same as when they are absent.
    if (leftBeside)
        return json.dump(1, '\t') + "\n";
    for (const char* key : {"repeatability", "eccentricity", "components", "range"})
        json.erase(key);
    // Drift stands in two places, in the calibration's standards and in those of each point's
    // basis, and both have to go.
    for (nlohmann::ordered_json& standard : json["standards"])
        standard.erase("drift");
    for (nlohmann::ordered_json& point : json["points"])
    {
        point.erase("budget");
        for (nlohmann::ordered_json& standard : point["basis"]["standards"])
            standard.erase("drift");
    }
    return json.dump(1, '\t') + "\n";
}

} // namespace

// Each sample is written, read back and written again. Comparing the calibrations shows that no
// entry was lost or altered, and comparing the texts shows that writing does not drift from one
// round to the next.
TEST(CalibrationFile, KeepsEveryEntryAsTypedWithEachPointsBasis)
{
    Calibration many = Morning();
    // Brings the sample to 1003 points. Passing push_back an element of the vector itself is well
    // defined even when the vector has to grow.
    for (int i = 0; i < 1000; ++i)
        many.points.push_back(many.points.front());
    // The opposite extreme: a single point with an empty basis and an uncertainty of one
    // millionth, the last decimal the table shows.
    Calibration bare = UntouchedCalibration();
    bare.points = {{{1, 0, 0.000001, "kg"}, {}}};
    // Taken by value, since the elements of an initializer list are const and BudgetStoredPoints
    // changes its argument.
    for (Calibration calibration : {Morning(), TestedMorning(), many, UntouchedCalibration(), bare})
    {
        // As the model holds it: each point with its budget, which the file keeps.
        BudgetStoredPoints(calibration);
        const std::string text = CalibrationFileText(calibration, kChanged);
        const CalibrationRead read = ReadCalibrationFileText(text);
        ASSERT_TRUE(read.calibration) << read.fault;
        EXPECT_TRUE(*read.calibration == calibration);
        EXPECT_EQ(read.changed, kChanged);
        // Written as it reads: a second round gives the same bytes.
        EXPECT_EQ(CalibrationFileText(*read.calibration, kChanged), text);
    }
}

// Written as the JSON library lays a document out, so that any JSON tool reads it and the file
// reads as the library would write it: texts with markup, control characters, quotes, backslashes
// and letters beyond ASCII among them.
// A file of the first version knew no markings: its standards are read as typed by hand, and what
// such a file may hold beside them is not taken for one.
TEST(CalibrationFile, FirstVersionIsReadWithoutMarkings)
{
    // The expected calibration is built by clearing the markings in both places that hold them,
    // the calibration's standards and each point's basis.
    Calibration unmarked = Morning();
    for (WeightFields& standard : unmarked.standards)
        standard.marking.clear();
    for (StoredPoint& point : unmarked.points)
        for (WeightFields& standard : point.basis.standards)
            standard.marking.clear();
    const CalibrationRead read =
        ReadCalibrationFileText(WithCells(CalibrationFileText(Morning(), kChanged), 1));
    ASSERT_TRUE(read.calibration) << read.fault;
    EXPECT_TRUE(*read.calibration == unmarked);
    // Shows that the equality above means something: if the comparison ignored markings, the read
    // calibration would equal the marked morning too.
    EXPECT_FALSE(*read.calibration == Morning());
}

// A file or journal written before the scale's tests were kept is read with no drift, no tests
// and no components, whatever such a file holds beside what it knew.
TEST(CalibrationFile, OlderVersionsAreReadWithoutTheTests)
{
    const Calibration tested = TestedMorning();
    const std::string file = CalibrationFileText(tested, kChanged);
    const std::string journal = JournalText(tested, kChanged, "/lab/waga.gravik");
    for (const bool leftBeside : {false, true})
    {
        SCOPED_TRACE(leftBeside ? "left beside" : "absent");
        // The file and the journal count their versions separately, so each is set back from its
        // own constant.
        const CalibrationRead reads[] = {
            ReadCalibrationFileText(AsUntested(file, kCalibrationFileVersion - 2, leftBeside)),
            ReadJournal(AsUntested(journal, kJournalVersion - 2, leftBeside))};
        for (const CalibrationRead& read : reads)
        {
            ASSERT_TRUE(read.calibration) << read.fault;
            EXPECT_TRUE(*read.calibration == Untested(tested));
        }
    }
}

// The file and the journal keep a point's results as the numbers computed, however far below the
// table's six decimals; the table still shows them to six.
TEST(CalibrationFile, ResultsAreKeptAtFullPrecision)
{
    const struct
    {
        // The number put into the first point's error, the text the file must hold for it, and
        // what the table shows. For example 0.1 + 0.2 is written with 17 digits, because 0.3 would
        // read back as a different double, yet is shown as 0.300000 g. The last case is the
        // smallest positive double, for which 5e-324 is text enough to read back exactly.
        double error;
        std::string written;
        const char* shown;
    } cases[] = {
        {1.234567891e-7, "1.234567891e-07", "0.000000 g"},
        {0.1 + 0.2, "0.30000000000000004", "0.300000 g"},
        {-0.000133, "-0.000133", "-0.000133 g"},
        {4.9406564584124654e-324, "5e-324", "0.000000 g"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.written);
        Calibration calibration = Morning();
        calibration.points[0].results.error = c.error;
        const CalibrationRead reads[] = {
            ReadCalibrationFileText(CalibrationFileText(calibration, kChanged)),
            ReadJournal(JournalText(calibration, kChanged, "/lab/waga.gravik"))};
        // The comma after the number belongs to the search: without it, a longer number that
        // merely begins with these digits would match as well.
        EXPECT_NE(CalibrationFileText(calibration, kChanged).find("\"error\": " + c.written + ","),
                  std::string::npos);
        for (const CalibrationRead& read : reads)
        {
            ASSERT_TRUE(read.calibration) << read.fault;
            // Compared exactly, not within a tolerance, as a result must come back to the last
            // bit.
            EXPECT_EQ(read.calibration->points[0].results.error, c.error);
            EXPECT_TRUE(*read.calibration == calibration);
            EXPECT_EQ(RowsOf(read.calibration->points)[0].error, c.shown);
        }
    }
}

// Parses each text with the library and lays it out again with one tab per level. Equal texts mean
// that key order, escapes, number format and line breaks already were the library's own; text that
// is no JSON makes parse throw, which fails the test.
TEST(CalibrationFile, WrittenAsTheJsonLibraryWritesIt)
{
    Calibration odd = Morning();
    // JSON requires characters below 0x20 to be escaped, while 0x7f, the euro sign and the
    // character beyond 16 bits may stand as they are. The sample therefore crosses that border on
    // both sides.
    odd.identification[kRemarks] = wxString::FromUTF8("\"cudzysłów\" \\ <b>\t\x01\x1f\x7f € 𝄞");
    // This is no valid reading, but here the text is only parsed as JSON and not read as a
    // calibration, so the line break tests nothing but the escaping.
    odd.readings.push_back("1\r\n2");
    for (const Calibration& calibration : {Morning(), odd, TestedMorning(), UntouchedCalibration()})
    {
        const std::string text = CalibrationFileText(calibration, kChanged);
        const std::string journal = JournalText(calibration, kChanged, "/lab/waga.gravik");
        for (const std::string& written : {text, journal})
            EXPECT_EQ(nlohmann::ordered_json::parse(written).dump(1, '\t') + "\n", written);
    }
}

TEST(CalibrationFile, NamesItsOwnFormatAndIsNoJournal)
{
    const std::string text = CalibrationFileText(Morning(), kChanged);
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the format and, right after it, the version.
    EXPECT_EQ(text.rfind("{\n\t\"format\": \"gravik-calibration\",\n\t\"version\": 5,\n", 0), 0u)
        << text.substr(0, 80);
    // Polish letters stand in the file as plain UTF-8, whereas the line break inside the
    // customer's entry is written as the escape \n.
    EXPECT_NE(text.find(u8"\"customer\": \"Zakład Mięsny „Żubr” sp. z o.o.\\nul. Łąkowa 7"),
              std::string::npos);

    const wxString notOurs = L"plik nie jest zapisem wzorcowania programu Gravik";
    // Each reader is given the other's text. Both hold a calibration, so the format name has to
    // keep them apart.
    EXPECT_EQ(ReadCalibrationFileText(JournalText(Morning(), kChanged)).fault, notOurs);
    EXPECT_EQ(ReadJournal(text).fault, notOurs);
}

// A file that cannot be read gives no calibration at all, and says why.
TEST(CalibrationFile, RefusesWhatItCannotTrustAndSaysWhy)
{
    const std::string whole = CalibrationFileText(Morning(), kChanged);
    const struct
    {
        // Most texts are a good file with one piece replaced. Where a key occurs more than once,
        // the pattern runs on over the line break and tabs to the next key, as with the point's
        // unit followed by "basis". Replacing a whole object or list moves the old content under
        // the unknown key "x", which keeps the text valid JSON, so the fault comes from the field
        // and not from the syntax.
        std::string text;
        // Faults about a field's type give its path, counted from 0; faults about a value count
        // from 1, as a user would. The third repeatability reading is thus readings[2] when it is
        // no text, and number 3 when its text is no reading. The oversized text consists of blanks
        // alone and is still called too large, not incomplete, so the size is judged before the
        // JSON.
        const wchar_t* fault;
    } cases[] = {
        {"", L"plik jest niekompletny lub nie jest w formacie JSON"},
        {"raport z wzorcowania", L"plik jest niekompletny lub nie jest w formacie JSON"},
        {whole.substr(0, whole.size() / 2), L"plik jest niekompletny lub nie jest w formacie JSON"},
        {std::string(kMaxCalibrationBytes + 1, ' '), L"plik jest zbyt duży"},
        {"[]", L"plik nie jest zapisem wzorcowania programu Gravik"},
        {MorningWith("\"version\": 5", "\"version\": 6"), L"nieobsługiwana wersja zapisu"},
        {MorningWith("\"version\": 5", "\"version\": 0"), L"nieobsługiwana wersja zapisu"},
        {MorningWith("\"version\": 5", "\"version\": \"5\""), L"nieobsługiwana wersja zapisu"},
        {MorningWith("\"marking\": \"F1-100g\"", "\"marking\": null"),
         L"pole „points[0].basis.standards[0].marking” ma niewłaściwy typ lub go brak"},
        {MorningWith("\"model\": \"AS 220.X2\"", "\"model\": 220"),
         L"pole „identification.model” ma niewłaściwy typ lub go brak"},
        {MorningWith("\"identification\": {", "\"identification\": {}, \"x\": {"),
         L"pole „identification.certificateNumber” ma niewłaściwy typ lub go brak"},
        {MorningWith("\"unit\": \"g\"", "\"unit\": \"lb\""), L"nieznana jednostka „lb”"},
        {MorningWith("\"load\": 50,", "\"load\": \"50.000000 g\","),
         L"pole „points[0].load” ma niewłaściwy typ lub go brak"},
        {MorningWith("\"unit\": \"g\",\n\t\t\t\"basis\"", "\"unit\": \"\",\n\t\t\t\"basis\""),
         L"punkt wzorcowania nr 1 jest niepoprawny"},
        {MorningWith("\"basis\": {", "\"x\": {"),
         L"pole „points[0].basis” ma niewłaściwy typ lub go brak"},
        {MorningWith("\"100,0001\"", "\"sto\""),
         L"pomiar nr 1 punktu wzorcowania nr 1 jest niepoprawny"},
        {MorningWith("\"0.00016\"", "\"-\""),
         L"wzorzec nr 1 punktu wzorcowania nr 1 jest niepoprawny"},
        {MorningWith("\"coefficient\": \"2\",\n\t\t\t\t\"readingUnit\"",
                     "\"coefficient\": 2,\n\t\t\t\t\"readingUnit\""),
         L"pole „points[0].basis.coefficient” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"drift\": \"0,0001\"", "\"drift\": \"-0,0001\""),
         L"wzorzec nr 1 jest niepoprawny"},
        {TestedWith("\"drift\": \"0,0001\"", "\"drift\": \"0,0001 g\""),
         L"wzorzec nr 1 jest niepoprawny"},
        {TestedWith("\"drift\": \"1e-5\"", "\"drift\": 1e-5"),
         L"pole „points[1].basis.standards[0].drift” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"repeatability\": {", "\"repeatabilit\": {"),
         L"pole „repeatability” ma niewłaściwy typ lub go brak"},
        {TestedWith(u8"\"load\": \"200 g „pełne”\"", "\"load\": 200"),
         L"pole „repeatability.load” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"-0\"", "\"-0 kg\""), L"pomiar nr 3 próby powtarzalności jest niepoprawny"},
        {TestedWith("\"-0\"", "-0"),
         L"pole „repeatability.readings[2]” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"69.9998\"", "\"69.9998 mg\""),
         L"odczyt w położeniu 5 próby mimośrodowości jest niepoprawny"},
        {TestedWith("\"69.9998\"", "\" \""),
         L"odczyt w położeniu 5 próby mimośrodowości jest niepoprawny"},
        {TestedWith("\"70,0002\"", "7"),
         L"pole „eccentricity.readings[1]” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"69.9998\"", "\"69.9998\", \"\""),
         L"pole „eccentricity.readings” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"70,0002\",", ""),
         L"pole „eccentricity.readings” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"eccentricity\": {", "\"eccentricity\": [], \"x\": {"),
         L"pole „eccentricity” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"components\": [", "\"components\": {}, \"x\": ["),
         L"pole „components” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"form\": \"quadratic\"", "\"form\": \"cubic\""),
         L"postać dopasowania błędów jest niepoprawna"},
        {TestedWith("\"safetyFactor\": \"\"", "\"safetyFactor\": 1"),
         L"pole „range.safetyFactor” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"range\": {", "\"range\": [], \"x\": {"),
         L"pole „range” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"kind\": \"relative\"", "\"kind\": \"Relative\""),
         L"składnik niepewności nr 1 jest niepoprawny"},
        {TestedWith("\"kind\": \"relative\"", "\"kind\": 1"),
         L"pole „components[0].kind” ma niewłaściwy typ lub go brak"},
        {TestedWith("\"value\": \"0,25\"", "\"value\": \"-0,25\""),
         L"składnik niepewności nr 1 jest niepoprawny"},
        {TestedWith("\"degreesOfFreedom\": \"1\"", "\"degreesOfFreedom\": \"0,5\""),
         L"składnik niepewności nr 2 jest niepoprawny"},
        {TestedWith("\"degreesOfFreedom\": \"\"", "\"degreesOfFreedom\": null"),
         L"pole „components[0].degreesOfFreedom” ma niewłaściwy typ lub go brak"},
        {TestedWith(u8"\"name\": \"Dryft\\nwagi\"", "\"name\": \"\""),
         L"składnik niepewności nr 3 jest niepoprawny"},
    };
    for (const auto& c : cases)
    {
        // Cut to 300 characters, since one of the texts is longer than the largest file accepted.
        SCOPED_TRACE(c.text.substr(0, 300));
        const CalibrationRead read = ReadCalibrationFileText(c.text);
        EXPECT_FALSE(read.calibration);
        EXPECT_EQ(read.fault, c.fault);
    }
}

TEST(CalibrationFile, SavedWholeAndOpenedWithinTheLimits)
{
    // CreateTempFileName reserves a unique name by creating a file. That file is removed so that a
    // directory can take over its name.
    const wxString dir = wxFileName::CreateTempFileName("gravik-file-test-");
    wxRemoveFile(dir);
    wxMkdir(dir);
    const wxString path = dir + "/waga 12.gravik";
    wxString reason;
    ASSERT_TRUE(SaveCalibrationFile(path, Morning(), kChanged, reason)) << reason;
    const CalibrationRead read = OpenCalibrationFile(path);
    ASSERT_TRUE(read.calibration) << read.fault;
    EXPECT_TRUE(*read.calibration == Morning());

    EXPECT_EQ(OpenCalibrationFile(dir + "/brak.gravik").fault, L"nie można otworzyć pliku");
    // The directory brak does not exist, so there is nowhere to write. The save has to report that
    // by its result and give a reason, not just one of them.
    EXPECT_FALSE(SaveCalibrationFile(dir + "/brak/x.gravik", Morning(), kChanged, reason));
    EXPECT_FALSE(reason.empty());
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}
