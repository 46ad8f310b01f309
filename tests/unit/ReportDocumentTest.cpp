#include "unit/ReportFiles.h"

#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/strconv.h>

#include <cstdlib>
#include <string>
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
        const std::string expected = Expected(c.file);
        ASSERT_FALSE(expected.empty()) << c.file;
        std::string bytes;
        EXPECT_TRUE(BuildReportDocument(c.rows, bytes)) << c.file;
        EXPECT_EQ(bytes, expected) << c.file;
    }
}

TEST(ReportDocument, PolishLettersAreWindows1250Bytes)
{
    std::string bytes;
    ASSERT_TRUE(BuildReportDocument({}, bytes));
    EXPECT_NE(bytes.find("Obci\xb9\xbf"
                         "enie wagi"),
              std::string::npos);
    EXPECT_NE(bytes.find("B\xb3\xb9"
                         "d wskazania wagi"),
              std::string::npos);
    EXPECT_NE(bytes.find("Niepewno\x9c\xe6 rozszerzona"), std::string::npos);
}

TEST(ReportDocument, CellOutsideTheCodePageGivesNoDocument)
{
    const PointRows cases[] = {
        {{L"1.000000 g\u2192", "0.000000 g", "0.000001 g"}},
        {kGrams, {"1.000000 g", "0.000000 g", L"0.000001 \u514b"}},
    };
    for (const PointRows& rows : cases)
    {
        std::string bytes = "older";
        EXPECT_FALSE(BuildReportDocument(rows, bytes));
        EXPECT_TRUE(bytes.empty());
    }
}

// Character by character, the code page's table against the system's own conversion: each
// character of the Basic Multilingual Plane is refused by both or given the same byte.
TEST(ReportDocument, Windows1250AgreesWithTheSystemsConversion)
{
    const wxCSConv windows1250("windows-1250");
    std::vector<unsigned> disagreements;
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
        const size_t length = undefined
                                  ? wxCONV_FAILED
                                  : windows1250.FromWChar(expected, sizeof expected, &character, 1);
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
    const PointRows rows = {{"<b>1</b>", "a & b", "&lt; 2 >"}};
    std::string bytes;
    ASSERT_TRUE(BuildReportDocument(rows, bytes));
    EXPECT_NE(bytes.find("<tr><td align=\"center\">&lt;b&gt;1&lt;/b&gt;</td>"
                         "<td align=\"center\">a &amp; b</td>"
                         "<td align=\"center\">&amp;lt; 2 &gt;</td></tr>\n"),
              std::string::npos);
}

TEST(ReportDocument, HeaderCarriesPageNumbersTitleAndDate)
{
    struct Case
    {
        wxDateTime date;
        const char* header;
    };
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
    ASSERT_TRUE(WriteBytes(Path("raport.htm"), olderReport));

    EXPECT_TRUE(WriteReport("raport.htm", report));

    EXPECT_EQ(FileBytes(Path("raport.htm")), report);
    EXPECT_EQ(Entries(), std::vector<std::string>{"raport.htm"});
}

TEST_F(ReportFileTest, LeftoverTemporaryFilesNeverBlockANewReport)
{
    // What a crash part way through earlier writes may have left beside the report.
    std::vector<std::string> leftovers;
    for (int i = 1; i <= 100; ++i)
        leftovers.push_back(wxString::Format("raport.htm.%d.tmp", i).utf8_string());
    for (const char* name : {"raport.htm.XXXXXX", "raport.htm.000000"})
        leftovers.push_back(name);
    ExpectNewReportBeside(leftovers);
}

TEST_F(ReportFileTest, ReportNameTakenByDirectoryFailsAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(wxFileName::Mkdir(Path("raport.htm")));

    EXPECT_FALSE(WriteReport("raport.htm", report));

    EXPECT_TRUE(wxDirExists(Path("raport.htm")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"raport.htm"});
}

TEST_F(ReportFileTest, MissingDirectoryFailsAndCreatesNothing)
{
    EXPECT_FALSE(WriteReport("missing/raport.htm", report));

    EXPECT_TRUE(Entries().empty());
}
