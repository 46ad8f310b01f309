/*
 * Compares the report that BuildReportDocument makes from a calibration with reference files and
 * written-out fragments. The page is Windows-1250 HTML: an optional table of identification and
 * scale, the points table, then lines naming the coverage factors. The first and last parts show
 * only once an identification entry is filled, so some tests fill an entry just to bring them out.
 * RecordOf and EndOf cut those two parts from the bytes and decode them to text. The closing tests
 * write files through ReportFileTest and list the directory afterwards to catch anything left
 * behind.
 */
#include "core/calibration/PointBudgets.h"
#include "unit/ReportFiles.h"

#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/strconv.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

TEST(ReportDocument, BytesMatchTheHandWrittenReports)
{
    struct Case
    {
        PointRows rows;
        const char* file;
    };
    const Case cases[] = {
        {{}, "report-empty.htm"},
        {{kGrams}, "report-one-row.htm"},
        {kKilograms, "report-three-rows.htm"},
    };
    for (const Case& c : cases)
    {
        // An empty reference is stopped before the comparison. ASSERT leaves the whole test, so
        // later cases do not run after it, while a mismatch below lets the loop go on.
        const std::string expected = Expected(c.file);
        ASSERT_FALSE(expected.empty()) << c.file;
        EXPECT_EQ(BuildReportDocument(CalibrationOf(c.rows)), expected) << c.file;
    }
}

// Until an identification entry is filled, nothing else that is kept changes the report, the
// points' budgets included: it is the one written before identification was kept, byte for byte.
TEST(ReportDocument, WithNoEntryFilledOnlyThePointsShow)
{
    // Starts from the same points as the three-row case above, so that case's file stays the
    // expected report whatever is added below.
    Calibration calibration = CalibrationOf(kKilograms);
    calibration.unit = "kg";
    calibration.fields = {"0,5", "6", "0,0001", "5", "1,96"};
    calibration.points[0].basis = {
        {{"1", "0", "0.00001", "2"}}, {"1.0000", "0.9998"}, "2", "0,0001"};
    calibration.points[1].basis.coefficient = "1,96";
    // An entry set to an empty text does not count as filled; one of blanks does, as a case of the
    // record test shows.
    calibration.identification[kRemarks] = "";
    BudgetStoredPoints(calibration);
    // Without a budget on the first point, the comparison would pass without showing that budgets
    // leave the report unchanged.
    ASSERT_TRUE(calibration.points[0].budget);

    EXPECT_EQ(BuildReportDocument(calibration), Expected("report-three-rows.htm"));
}

// The calibration the window holds after the sample points and the sample identification.
TEST(ReportDocument, IdentificationMatchesTheHandWrittenReport)
{
    Calibration calibration = CalibrationOf({
        {"50.000000 g", "0.001500 g", "0.006164 g"},
        {"100.000000 g", "0.001500 g", "0.006164 g"},
        {"150.000000 g", "0.001500 g", "0.006164 g"},
    });
    // The closing line takes k from the points, not from the calibration's fields; the same factor
    // on all three gives one line.
    for (StoredPoint& point : calibration.points)
        point.basis.coefficient = "2";
    calibration.fields = {"1", "1000", "0,01", "150", "2"};
    calibration.identification = SampleIdentification();
    BudgetStoredPoints(calibration);

    const std::string expected = Expected("report-with-identification.htm");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(BuildReportDocument(calibration), expected);
}

// What the report shows between the start of its body and the points table, as text.
wxString RecordOf(const Calibration& calibration)
{
    const std::string bytes = BuildReportDocument(calibration);
    // Must equal the report's own opening of the body character for character, since the cut
    // begins right behind it.
    const std::string start = "<BODY><font face=\"Arial, Lucida Sans, Helvetica\">";
    const std::size_t from = bytes.find(start) + start.size();
    // Searching from the body's start finds the first empty paragraph after the record; with no
    // record the two positions meet and the text is empty.
    const std::size_t to = bytes.find("<p><br/></p>", from);
    // The length counts bytes of the code page; decoding them lets the expected texts be wide
    // literals with Polish letters.
    return wxString(bytes.data() + from, wxCSConv("windows-1250"), to - from);
}

TEST(ReportDocument, RecordListsTheFilledEntriesAndTheTypedScaleInTheirOrder)
{
    const wxString start = "<table width=\"580\" border=1 cellpadding=3 cellspacing=0>\n";
    const wxString end = "</table>\n";
    struct Case
    {
        const char* name;
        // In the order they are filled in, which the report must not follow.
        std::vector<std::pair<IdentificationEntry, wxString>> entries;
        PointFields fields;
        wxString unit;
        // Empty when the report must hold no table at all, not even one without rows.
        wxString record;
    };
    // The scale rows depend on a filled entry: the first case types three scale fields and expects
    // nothing. Once an entry is filled, a scale field left empty gets no row, so a lone "6" in kg
    // gives just the maximum load.
    const Case cases[] = {
        {"nothing filled", {}, {"1", "1000", "0,01", "", ""}, "g", ""},
        {"an entry of blanks is filled",
         {{kModel, "  "}},
         {},
         "g",
         start + L"<tr><td width=\"220\">Model</td><td>  </td></tr>\n" + end},
        {"the last entry alone, the scale half typed",
         {{kRemarks, "ok"}},
         {"", "6", "", "", ""},
         "kg",
         start + L"<tr><td width=\"220\">Uwagi</td><td>ok</td></tr>\n" +
             L"<tr><td width=\"220\">Maksymalne obciążenie</td><td>6 kg</td></tr>\n" + end},
        {"in the list's order, whatever order they were filled in",
         {{kHumidity, "45"}, {kCertificateNumber, "1/2"}, {kTemperature, "20,5"}},
         {"0.5", "6", "0,001", "", ""},
         "mg",
         start + L"<tr><td width=\"220\">Numer świadectwa</td><td>1/2</td></tr>\n" +
             L"<tr><td width=\"220\">Temperatura otoczenia [°C]</td><td>20,5</td></tr>\n" +
             L"<tr><td width=\"220\">Wilgotność względna [%]</td><td>45</td></tr>\n" +
             L"<tr><td width=\"220\">Minimalne obciążenie</td><td>0.5 mg</td></tr>\n" +
             L"<tr><td width=\"220\">Maksymalne obciążenie</td><td>6 mg</td></tr>\n" +
             L"<tr><td width=\"220\">Działka odczytowa</td><td>0,001 mg</td></tr>\n" + end},
        {"every system's line ends break a line",
         {{kCustomer, "A\nB\r\nC\rD\n\nE"}},
         {},
         "g",
         start +
             L"<tr><td width=\"220\">Zleceniodawca</td><td>A<br>B<br>C<br>D<br><br>E</td></tr>\n" +
             end},
        {"texts as typed, never markup",
         {{kPlace, "<b>&amp;</b>"}},
         {"<1>", "", "", "", ""},
         "<g>",
         start +
             L"<tr><td width=\"220\">Miejsce "
             L"wzorcowania</td><td>&lt;b&gt;&amp;amp;&lt;/b&gt;</td></tr>\n" +
             L"<tr><td width=\"220\">Minimalne obciążenie</td><td>&lt;1&gt; &lt;g&gt;</td></tr>\n" +
             end},
    };
    for (const Case& c : cases)
    {
        Calibration calibration = CalibrationOf({kGrams});
        for (const auto& [entry, text] : c.entries)
            calibration.identification[entry] = text;
        calibration.fields = c.fields;
        calibration.unit = c.unit;
        EXPECT_EQ(RecordOf(calibration), c.record) << c.name;
    }
}

// What follows the points table, as text.
wxString EndOf(const Calibration& calibration)
{
    const std::string bytes = BuildReportDocument(calibration);
    // The points table is the last one on the page, so searching from the end passes over the
    // identification table when there is one.
    const std::size_t from = bytes.rfind("</table>") + std::string("</table>").size();
    return wxString(bytes.data() + from, wxCSConv("windows-1250"), bytes.size() - from);
}

TEST(ReportDocument, RecordEndsWithEachCoverageFactorOfThePointsOnce)
{
    // The line break in front belongs to the expected text, as the cut starts straight after the
    // table's closing tag.
    const wxString line =
        L"\n<p>Niepewność rozszerzona wyznaczona dla współczynnika rozszerzenia k = ";
    struct Case
    {
        std::vector<const char*> factors; // "" for a point kept without its basis
        wxString end;
    };
    // Factors are compared as numbers and written with a dot and no trailing zeros: 2, then 1,96,
    // then 2,0, then 1.960, then 3 leave three lines, for 2, 1.96 and 3, in order of first
    // appearance. An empty factor, or one that is no number such as x, adds no line.
    const Case cases[] = {
        {{"2", "2", "2"}, line + "2.</p></BODY></HTML>"},
        {{"1,96"}, line + "1.96.</p></BODY></HTML>"},
        {{"2", "1,96", "2,0", "1.960", "3"},
         line + "2.</p>" + line + "1.96.</p>" + line + "3.</p></BODY></HTML>"},
        {{"", "2,5", ""}, line + "2.5.</p></BODY></HTML>"},
        {{"", ""}, "</BODY></HTML>"},
        {{"x", "2,5"}, line + "2.5.</p></BODY></HTML>"},
        {{}, "</BODY></HTML>"},
    };
    for (const Case& c : cases)
    {
        Calibration calibration;
        calibration.identification[kTechnician] = "J. K.";
        // The factor is the basis's third member; the rest of the basis stays empty, as the
        // closing line needs neither readings nor a budget.
        for (const char* factor : c.factors)
            calibration.points.push_back({ResultsOfRow(kGrams).value(), {{}, {}, factor, ""}});
        EXPECT_EQ(EndOf(calibration), c.end) << ::testing::PrintToString(c.factors);

        // The same points with no entry filled must lose their closing lines again.
        calibration.identification = {};
        EXPECT_EQ(EndOf(calibration), "</BODY></HTML>");
    }
}

TEST(ReportDocument, PolishLettersAreWindows1250Bytes)
{
    const std::string bytes = BuildReportDocument({});
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the
    // "e" of "enie" would join \xbf. The "d" in the next check is kept apart for the same reason.
    EXPECT_NE(bytes.find("Obci\xb9\xbf"
                         "enie wagi"),
              std::string::npos);
    EXPECT_NE(bytes.find("B\xb3\xb9"
                         "d wskazania wagi"),
              std::string::npos);
    EXPECT_NE(bytes.find("Niepewno\x9c\xe6 rozszerzona"), std::string::npos);
}

// Whatever a text holds, there is a report: what the code page lacks is named by its number,
// which any browser shows as the character; the report's own texts stay bytes of the code page.
TEST(ReportDocument, TextOutsideTheCodePageBecomesACharacterReference)
{
    struct Case
    {
        wxString text;
        std::string written;
    };
    // References are decimal, so U+2192 becomes 8594. The halves D83D and DC4D make 65536 +
    // 61·1024 + 77 = 128077, one reference and not two. Ł is in the code page and stays a single
    // byte, while Ø beside it is not.
    const Case cases[] = {
        {L"1.000000 g\u2192", "1.000000 g&#8594;"},
        {L"0.000001 \u514b", "0.000001 &#20811;"},
        {L"\u00d8 \u0141", "&#216; \xa3"},
        {wxString::FromUTF8("\xF0\x9F\x91\x8D"), "&#128077;"},
        // Where a string is UTF-16 the character above comes in these halves: still one.
        {wxString(L"\xD83D") + wxString(L"\xDC4D"), "&#128077;"},
        // Nor has it any character for the bytes it leaves unused.
        {L"\u0081\u0098", "&#129;&#152;"},
    };
    for (const Case& c : cases)
    {
        // A cell's only text is its unit's.
        Calibration cell;
        // The text reaches the page by two ways, as a unit in the points table and, below, as an
        // identification entry; both must encode it alike.
        cell.points.push_back({{1, 0, 0, c.text}, {}});
        EXPECT_NE(
            BuildReportDocument(cell).find("<td align=\"center\">1.000000 " + c.written + "</td>"),
            std::string::npos)
            << c.written;

        Calibration entry = CalibrationOf({kGrams});
        entry.identification[kModel] = c.text;
        EXPECT_NE(BuildReportDocument(entry).find("<td>" + c.written + "</td>"), std::string::npos)
            << c.written;
    }
}

// Character by character, the code page's table against the system's own conversion: each
// character of the Basic Multilingual Plane is refused by both or given the same byte.
TEST(ReportDocument, Windows1250AgreesWithTheSystemsConversion)
{
    const wxCSConv windows1250("windows-1250");
    // Gathers the differing codes, so that a failure prints the whole list and not just the first.
    std::vector<unsigned> disagreements;
    // The counter is wider than a 16-bit wchar_t, which could not pass 0xFFFF and would keep the
    // loop running for ever.
    for (unsigned code = 0; code <= 0xFFFF; ++code)
    {
        // Halves of surrogate pairs, not characters.
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const wchar_t character = wchar_t(code);
        char expected[8];
        // The code page leaves five bytes undefined; Windows passes the C1 controls of the
        // same number through them where iconv refuses them. The report refuses them on every
        // platform, so that it is the same everywhere.
        const bool undefined =
            code == 0x81 || code == 0x83 || code == 0x88 || code == 0x90 || code == 0x98;
        // The source length of 1 converts just this character and adds no terminator, so the
        // result is the number of its bytes, for code 0 as well.
        const size_t length = undefined
                                  ? wxCONV_FAILED
                                  : windows1250.FromWChar(expected, sizeof expected, &character, 1);
        // Filled beforehand so that the check below also proves that success replaces the string
        // and refusal empties it; leftover text counts as a disagreement.
        std::string bytes = "older";
        const bool encoded = ToWindows1250(wxString(character), bytes);
        const bool agrees = length == wxCONV_FAILED
                                ? !encoded && bytes.empty()
                                : encoded && bytes == std::string(expected, length);
        if (!agrees)
            disagreements.push_back(code);
    }
    EXPECT_EQ(disagreements, std::vector<unsigned>{});
}

TEST(ReportDocument, CellTextNeverBecomesMarkup)
{
    Calibration calibration;
    // The unit already holds an escaped sign, whose ampersand must be escaped once more, or a
    // browser would show a bare "<" instead of the text as kept. The unit is written in all three
    // cells, so the whole row is compared.
    calibration.points.push_back({{1, -0.5, 0.25, "<b>g</b> & &lt; >"}, {}});
    const std::string bytes = BuildReportDocument(calibration);
    EXPECT_NE(bytes.find("<tr><td align=\"center\">1.000000 &lt;b&gt;g&lt;/b&gt; &amp; &amp;lt; "
                         "&gt;</td>"
                         "<td align=\"center\">-0.500000 &lt;b&gt;g&lt;/b&gt; &amp; &amp;lt; "
                         "&gt;</td>"
                         "<td align=\"center\">0.250000 &lt;b&gt;g&lt;/b&gt; &amp; &amp;lt; "
                         "&gt;</td></tr>\n"),
              std::string::npos);
}

TEST(ReportDocument, HeaderCarriesPageNumbersTitleAndDate)
{
    struct Case
    {
        wxDateTime date;
        const char* header;
    };
    // The first date's 23:59 must neither show nor shift the day; the second needs zeros before
    // its month and day. The names between @ signs stay in the header for wxWidgets' HTML printing
    // to replace on each page.
    const Case cases[] = {
        {wxDateTime(14, wxDateTime::Dec, 2026, 23, 59),
         "(@PAGENUM@/@PAGESCNT@)&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Raport z wzorcowania"
         "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;DATA: 2026-12-14<hr>"},
        {wxDateTime(5, wxDateTime::Jan, 2027),
         "(@PAGENUM@/@PAGESCNT@)&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Raport z wzorcowania"
         "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;DATA: 2027-01-05<hr>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportHeader(c.date), c.header);
}

TEST_F(ReportFileTest, WritesTheBytesAndLeavesNothingElse)
{
    // An older report under the same name makes the write a replacement, not a first creation.
    ASSERT_TRUE(WriteBytes(Path("raport.htm"), olderReport));

    EXPECT_TRUE(WriteReport("raport.htm", report));

    EXPECT_EQ(FileBytes(Path("raport.htm")), report);
    // A single entry means that no temporary file stayed beside the report.
    EXPECT_EQ(Entries(), std::vector<std::string>{"raport.htm"});
}

TEST_F(ReportFileTest, LeftoverTemporaryFilesNeverBlockANewReport)
{
    // What a crash part way through earlier writes may have left beside the report.
    std::vector<std::string> leftovers;
    // A hundred taken names in a row show that the write does not give up after a number of tries.
    // The two names added next have the six-character ending of mkstemp, one of them with its
    // template left unfilled.
    for (int i = 1; i <= 100; ++i)
        leftovers.push_back(wxString::Format("raport.htm.%d.tmp", i).utf8_string());
    for (const char* name : {"raport.htm.XXXXXX", "raport.htm.000000"})
        leftovers.push_back(name);
    ExpectNewReportBeside(leftovers);
}

TEST_F(ReportFileTest, ReportNameTakenByDirectoryFailsAndLeavesNoTemporaryFile)
{
    // A file cannot take the place of a directory, so the write must report failure, with the
    // directory still there as the only entry.
    ASSERT_TRUE(wxFileName::Mkdir(Path("raport.htm")));

    EXPECT_FALSE(WriteReport("raport.htm", report));

    EXPECT_TRUE(wxDirExists(Path("raport.htm")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"raport.htm"});
}

TEST_F(ReportFileTest, MissingDirectoryFailsAndCreatesNothing)
{
    // The parent directory is not created on the way: the write fails and the listing stays empty.
    EXPECT_FALSE(WriteReport("missing/raport.htm", report));

    EXPECT_TRUE(Entries().empty());
}
