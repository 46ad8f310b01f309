#include "core/record/Journal.h"
#include "RecordSamples.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const wxDateTime kChanged(17, wxDateTime::Dec, 2026, 14, 24, 36);

// The sample with one change: what each case of a table starts from.
template <class Change>
Calibration SampleWith(Change change)
{
    Calibration calibration = JournalSample();
    change(calibration);
    return calibration;
}

// The sample's journal with one piece of its text replaced.
std::string SampleTextWith(const std::string& from, const std::string& to)
{
    std::string text = JournalText(JournalSample(), kChanged);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The sample as the first version of the journal wrote it: every later program reads it.
const char kVersion1Sample[] = R"({
    "format": "gravik-journal",
    "version": 1,
    "changed": "2026-12-17T13:24:36Z",
    "unit": "g",
    "fields": {"minLoad": "1", "maxLoad": "1000", "readingUnit": "0,01", "currentLoad": "150",
               "coefficient": "2"},
    "standards": [
        {"nominalMass": "100", "error": "0,001", "uncertainty": "0.0016", "coefficient": "2"},
        {"nominalMass": "50", "error": "-0.0005", "uncertainty": "0.0012", "coefficient": "2"}
    ],
    "readings": ["150.002", "150,003", "150.001", "150.002"],
    "points": [
        {"load": "50.000000 g", "error": "0.001500 g", "uncertainty": "0.006164 g"},
        {"load": "100.000000 g", "error": "0.001500 g", "uncertainty": "0.006164 g"}
    ]
})";

// The first version's sample with one piece of its text replaced.
std::string Version1With(const std::string& from, const std::string& to)
{
    std::string text = kVersion1Sample;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace

// Whatever the window held comes back as it was: texts as typed, cells as shown, the time of
// the last change to the second.
TEST(Journal, ReadsBackEveryCalibrationAsWritten)
{
    std::vector<StoredPoint> manyPoints;
    std::vector<wxString> manyReadings;
    for (int i = 0; i < 500; ++i)
    {
        manyPoints.push_back({{double(i), -0.0002, 0.000012, "kg"}, {}});
        manyReadings.push_back(wxString::Format("%d,5", i));
    }
    const Calibration cases[] = {
        UntouchedCalibration(),
        Calibration{},
        JournalSample(),
        SampleWith([](Calibration& c) { c.points.resize(1); }),
        SampleWith([&](Calibration& c) { c.points = manyPoints; }),
        SampleWith([&](Calibration& c) { c.readings = manyReadings; }),
        SampleWith([](Calibration& c) { c.unit = "mg"; }),
        SampleWith([](Calibration& c) { c.unit = "kg"; }),
        SampleWith([](Calibration& c) { c.unit = "t"; }),
        // A point stored in grams stays in grams after a change of unit.
        SampleWith([](Calibration& c) {
            c.unit = "kg";
            c.points.push_back({{0.15, -0.000001, 0.000006, "kg"}, {}});
        }),
        // Fields hold whatever was typed: blanks, unreadable text, letters beyond ASCII.
        SampleWith([](Calibration& c) {
            c.fields = {" 1", "abc", L"\u00bd", "1e309", ""};
        }),
        SampleWith([](Calibration& c) { c.fields.minLoad = L"zażółć \"gęślą\" \\ jaźń\t\n"; }),
        SampleWith([](Calibration& c) { c.fields.currentLoad = wxString(100000, '7'); }),
        SampleWith([](Calibration& c) {
            c.standards = {{" 5", " 0,1", "\t0.2", "  2"}, {"1e3", "-0", "-0", "1,96"}};
        }),
        SampleWith([](Calibration& c) {
            c.readings = {"50,00", "50.00", "-1e-3", "+7"};
        }),
        // The lab's weights keep their markings, on the pan and in a point's basis.
        SampleWith([](Calibration& c) {
            c.standards[0].marking = "F1-100g";
            c.standards[1].marking = L"2* „zapas”";
            c.points[0].basis.standards = c.standards;
        }),
        SampleWith([](Calibration& c) { c.points.push_back(c.points.front()); }),
        // The scale's tests, the lab's components and a standard's drift, as typed.
        TestedSample(),
        SampleWith([&](Calibration& c) { c.repeatability.readings = manyReadings; }),
        SampleWith([](Calibration& c) {
            c.eccentricity.load = L"zażółć \"gęślą\" \\ jaźń\t\n";
            c.eccentricity.readings = {"1", "2", "3", "4", "5"};
            c.components = {{L"\u00bd \"ν\"", ComponentKind::Relative, "7", "1"}};
        }),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE("case " + std::to_string(i));
        const std::string text = JournalText(cases[i], kChanged);
        const JournalRead read = ReadJournal(text);
        ASSERT_TRUE(read.calibration) << read.fault;
        EXPECT_TRUE(*read.calibration == cases[i]);
        EXPECT_EQ(read.calibration->fields.minLoad, cases[i].fields.minLoad);
        EXPECT_EQ(read.calibration->readings, cases[i].readings);
        EXPECT_TRUE(read.changed.IsEqualTo(kChanged)) << read.changed.FormatISOCombined();
        EXPECT_TRUE(read.fault.empty());
    }
}

TEST(Journal, NamesItsFormatAndVersion)
{
    const std::string text = JournalText(JournalSample(), kChanged);
    EXPECT_NE(text.find("\"format\": \"gravik-journal\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": " + std::to_string(kJournalVersion)), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"changed\": \"" +
                        kChanged.Format("%Y-%m-%dT%H:%M:%SZ", wxDateTime::UTC).utf8_string()),
              std::string::npos)
        << text;
}

// A journal of any version up to the program's own is read; one of a newer version, or with a
// version that is no whole number, is refused whole.
TEST(Journal, ReadsEveryVersionUpToItsOwnAndNoNewer)
{
    const struct
    {
        std::string version;
        bool read;
    } cases[] = {
        {"1", true},
        {std::to_string(kJournalVersion + 1), false},
        {"0", false},
        {"-1", false},
        {"1.5", false},
        {"1.0", false},
        {"\"1\"", false},
        {"null", false},
        // Whole numbers that a cast to int would turn into 1.
        {"4294967297", false},
        {"-4294967295", false},
    };
    wxDateTime changed(17, wxDateTime::Dec, 2026, 13, 24, 36);
    changed.MakeFromUTC();
    for (const auto& c : cases)
    {
        SCOPED_TRACE("version " + c.version);
        std::string text = kVersion1Sample;
        const std::string written = "\"version\": 1";
        text.replace(text.find(written), written.size(), "\"version\": " + c.version);
        const JournalRead read = ReadJournal(text);
        if (c.read)
        {
            ASSERT_TRUE(read.calibration) << read.fault;
            EXPECT_TRUE(*read.calibration == JournalSample());
            EXPECT_TRUE(read.changed.IsEqualTo(changed)) << read.changed.FormatISOCombined();
            EXPECT_TRUE(read.fault.empty());
        }
        else
        {
            EXPECT_FALSE(read.calibration);
            EXPECT_EQ(read.fault, L"nieobsługiwana wersja zapisu");
        }
    }
}

// A journal written before markings were kept is read with every standard as typed by hand.
TEST(Journal, VersionTwoIsReadWithoutMarkings)
{
    Calibration marked = JournalSample();
    marked.standards[0].marking = "F1-100g";
    marked.points[0].basis.standards = marked.standards;
    const std::string text = WithCells(JournalText(marked, kChanged), 2);

    Calibration unmarked = marked;
    unmarked.standards[0].marking.clear();
    unmarked.points[0].basis.standards[0].marking.clear();
    const JournalRead read = ReadJournal(text);
    ASSERT_TRUE(read.calibration) << read.fault;
    EXPECT_TRUE(*read.calibration == unmarked);
}

// A stored reading passes the rule of a typed one, in the calibration's unit, and is kept as a
// typed one is: the number alone. Older programs kept a reading as it was typed, blanks and all.
TEST(Journal, ReadingsAreReadAsTypedOnesAre)
{
    const struct
    {
        std::string unit;
        std::string stored;
        wxString kept; // empty: refused
    } cases[] = {
        {"g", "150,003", "150,003"},
        {"g", "-1e-3", "-1e-3"},
        {"g", " 150,003", "150,003"},
        {"g", "\\t150,003 ", "150,003"}, // a tab, as JSON writes one
        {"g", "150,003 g", "150,003"},
        {"kg", "150,003kg", "150,003"},
        {"g", "150,003 kg", ""},
        {"kg", "150,003 g", ""},
        {"g", "", ""},
        {"g", "g", ""},
        {"g", "150 003", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.unit + " " + c.stored);
        std::string text = SampleTextWith("\"150,003\"", "\"" + c.stored + "\"");
        const std::string unit = "\"unit\": \"g\"";
        text.replace(text.find(unit), unit.size(), "\"unit\": \"" + c.unit + "\"");
        const JournalRead read = ReadJournal(text);
        if (c.kept.empty())
        {
            EXPECT_FALSE(read.calibration);
            EXPECT_EQ(read.fault, L"pomiar nr 2 jest niepoprawny");
            continue;
        }
        ASSERT_TRUE(read.calibration) << read.fault;
        EXPECT_EQ(read.calibration->readings[1], c.kept);
    }
}

// A journal that is not whole, not this program's, or not what the program itself would have
// written is never restored, not even in part, and the user is told why.
TEST(Journal, RefusesWhatItCannotTrustAndSaysWhy)
{
    const std::string whole = JournalText(JournalSample(), kChanged);
    std::string manyReadings = "[";
    for (int i = 0; i < 100001; ++i)
        manyReadings += "\"1\",";
    manyReadings.back() = ']';
    std::string manyValues = "[";
    for (int i = 0; i < 1000001; ++i)
        manyValues += "0,";
    manyValues.back() = ']';

    const wxString notJson = L"plik jest niekompletny lub nie jest w formacie JSON";
    const wxString notOurs = L"plik nie jest zapisem wzorcowania programu Gravik";
    const struct
    {
        std::string text;
        wxString fault;
    } cases[] = {
        {"", notJson},
        {whole.substr(0, whole.size() / 2), notJson},
        {whole.substr(0, whole.size() - 3), notJson},
        {"raport", notJson},
        {"{\"format\": \"gravik-journal\", \"unit\": \"g\xff\"}", notJson},
        {"[]", notOurs},
        {"\"gravik-journal\"", notOurs},
        {"{}", notOurs},
        {SampleTextWith("gravik-journal", "gravik-report"), notOurs},
        {SampleTextWith("\"version\": " + std::to_string(kJournalVersion) + ",", ""),
         L"nieobsługiwana wersja zapisu"},
        {SampleTextWith("\"unit\": \"g\"", "\"unit\": \"lb\""), L"nieznana jednostka „lb”"},
        {SampleTextWith("\"unit\": \"g\"", "\"unit\": 1"),
         L"pole „unit” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"changed\"", "\"when\""),
         L"pole „changed” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("2026-12-17T", "2026-13-17T"), L"czas ostatniej zmiany jest niepoprawny"},
        {SampleTextWith("\"minLoad\": \"1\"", "\"minLoad\": 1"),
         L"pole „fields.minLoad” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"fields\"", "\"field\""),
         L"pole „fields” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"nominalMass\": \"100\"", "\"nominalMass\": \"0\""),
         L"wzorzec nr 1 jest niepoprawny"},
        {SampleTextWith("\"nominalMass\": \"50\"", "\"nominalMass\": \"50 g\""),
         L"wzorzec nr 2 jest niepoprawny"},
        {SampleTextWith("\"error\": \"-0.0005\"", "\"error\": \"nan\""),
         L"wzorzec nr 2 jest niepoprawny"},
        {SampleTextWith("\"coefficient\": \"2\",\n\t\t\t\"marking\"",
                        "\"coefficient\": \"0\",\n\t\t\t\"marking\""),
         L"wzorzec nr 1 jest niepoprawny"},
        // A negative uncertainty, which an older program took, is no standard's.
        {SampleTextWith("\"uncertainty\": \"0.0012\"", "\"uncertainty\": \"-0.0012\""),
         L"wzorzec nr 2 jest niepoprawny"},
        {SampleTextWith("\"marking\": \"\"", "\"marking\": 7"),
         L"pole „standards[0].marking” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"uncertainty\": \"0.0016\"", "\"uncertainty\": 0.0016"),
         L"pole „standards[0].uncertainty” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"150,003\"", "\"150,0,03\""), L"pomiar nr 2 jest niepoprawny"},
        {SampleTextWith("\"150,003\"", "\"inf\""), L"pomiar nr 2 jest niepoprawny"},
        {SampleTextWith("\"150,003\"", "150.003"),
         L"pole „readings[1]” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"load\": 50,", "\"load\": \"50.000000 g\","),
         L"pole „points[0].load” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"uncertainty\": 0.006164,", "\"uncertainty\": null,"),
         L"pole „points[0].uncertainty” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"unit\": \"g\",\n\t\t\t\"basis\"", "\"basis\""),
         L"pole „points[0].unit” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"unit\": \"g\",\n\t\t\t\"basis\"", "\"unit\": \"lb\",\n\t\t\t\"basis\""),
         L"punkt wzorcowania nr 1 jest niepoprawny"},
        {SampleTextWith("\"error\": 0.0015,", "\"error\": 1e999,"), notJson},
        // An older version's cells are read as the table writes them, and nothing else.
        {Version1With("\"50.000000 g\"", "\"50 g\""), L"punkt wzorcowania nr 1 jest niepoprawny"},
        {Version1With("\"50.000000 g\"", "\"50.000000 lb\""),
         L"punkt wzorcowania nr 1 jest niepoprawny"},
        {Version1With("\"0.006164 g\"", "\"nan g\""), L"punkt wzorcowania nr 1 jest niepoprawny"},
        {Version1With("\"0.006164 g\"", "\"<b>0.006164</b> g\""),
         L"punkt wzorcowania nr 1 jest niepoprawny"},
        {Version1With("\"0.006164 g\"", "\"0.006164 kg\""),
         L"punkt wzorcowania nr 1 jest niepoprawny"},
        {Version1With("\"0.006164 g\"", "6.164"),
         L"pole „points[0].uncertainty” ma niewłaściwy typ lub go brak"},
        {Version1With("\"error\": \"0.001500 g\",", ""),
         L"pole „points[0].error” ma niewłaściwy typ lub go brak"},
        {SampleTextWith("\"readings\": [", "\"readings\": " + manyReadings + ", \"x\": ["),
         L"zbyt wiele pomiarów"},
        {std::string(100000, '[') + std::string(100000, ']'), L"plik ma niepoprawną budowę"},
        {SampleTextWith("\"points\": [", "\"points\": [[[[[[[]]]]]],"),
         L"plik ma niepoprawną budowę"},
        {manyValues, L"plik jest zbyt duży"},
        {std::string(kMaxJournalBytes + 1, ' '), L"plik jest zbyt duży"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text.substr(0, 200));
        const JournalRead read = ReadJournal(c.text);
        EXPECT_FALSE(read.calibration);
        EXPECT_EQ(read.fault, c.fault);
    }
}
