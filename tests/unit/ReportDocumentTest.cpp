#include "ui/ReportDocument.h"

#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (file.IsOpened())
    {
        bytes.resize(file.Length());
        bytes.resize(file.Read(bytes.data(), bytes.size()));
    }
    return bytes;
}

bool WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size() &&
           file.Close();
}

std::string Expected(const char* name)
{
    return ReadBytes(wxString(GRAVIK_TEST_DATA_DIR) + "/" + name);
}

const PointRow kGrams = {"100.000000 g", "0.000125 g", "0.000058 g"};
const PointRows kKilograms = {
    {"1.000000 kg", "-0.000200 kg", "0.000012 kg"},
    {"2.000000 kg", "0.000000 kg", "0.000015 kg"},
    {"5.000000 kg", "0.000400 kg", "0.000030 kg"},
};

// A fresh directory for each test, removed with everything in it afterwards.
class ReportFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/gravik-report-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }

    void TearDown() override { wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE); }

    // Every name in the directory, files and directories alike, sorted.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        wxDir listing(dir);
        wxString name;
        for (bool more =
                 listing.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
             more; more = listing.GetNext(&name))
            names.push_back(name.utf8_string());
        std::sort(names.begin(), names.end());
        return names;
    }

    wxString Path(const wxString& name) const { return dir + "/" + name; }

    static std::string ReportOf(const PointRows& rows)
    {
        std::string bytes;
        BuildReportDocument(rows, bytes);
        return bytes;
    }

    wxString dir;
    const std::string report = ReportOf({kGrams});
    const std::string olderReport = ReportOf(kKilograms);
};

} // namespace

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

    EXPECT_TRUE(WriteReportFile(Path("raport.htm"), report));

    EXPECT_EQ(ReadBytes(Path("raport.htm")), report);
    EXPECT_EQ(Entries(), std::vector<std::string>{"raport.htm"});
}

TEST_F(ReportFileTest, NewFileIsReadableByAllLikeAnyFileTheUserCreates)
{
    const mode_t previous = umask(022);
    const bool written = WriteReportFile(Path("raport.htm"), report);
    umask(previous);

    ASSERT_TRUE(written);
    struct stat status;
    ASSERT_EQ(stat(Path("raport.htm").fn_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(ReportFileTest, LeftoverTemporaryFilesNeverBlockANewReport)
{
    // What a crash part way through earlier writes may have left beside the report.
    std::vector<std::string> leftovers;
    for (int i = 1; i <= 100; ++i)
        leftovers.push_back(wxString::Format("raport.htm.%d.tmp", i).utf8_string());
    for (const char* name : {"raport.htm.XXXXXX", "raport.htm.000000", "raport.htm."})
        leftovers.push_back(name);
    for (const std::string& name : leftovers)
        ASSERT_TRUE(WriteBytes(Path(name), olderReport)) << name;

    EXPECT_TRUE(WriteReportFile(Path("raport.htm"), report));

    EXPECT_EQ(ReadBytes(Path("raport.htm")), report);
    leftovers.push_back("raport.htm");
    std::sort(leftovers.begin(), leftovers.end());
    EXPECT_EQ(Entries(), leftovers);
}

TEST_F(ReportFileTest, ReportNameTakenByDirectoryFailsAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(wxFileName::Mkdir(Path("raport.htm")));

    EXPECT_FALSE(WriteReportFile(Path("raport.htm"), report));

    EXPECT_TRUE(wxDirExists(Path("raport.htm")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"raport.htm"});
}

TEST_F(ReportFileTest, MissingDirectoryFailsAndCreatesNothing)
{
    EXPECT_FALSE(WriteReportFile(Path("missing/raport.htm"), report));

    EXPECT_TRUE(Entries().empty());
}

TEST_F(ReportFileTest, WriteCutShortLeavesTheOlderReportAndNoTemporaryFile)
{
    // Small enough to stop in fclose's flush; large enough to stop in the write itself.
    const std::string reports[] = {report, ReportOf(PointRows(200, kGrams))};
    for (const std::string& bytes : reports)
    {
        ASSERT_TRUE(WriteBytes(Path("raport.htm"), olderReport));

        // A file size limit stops the write part way, as a full disk would.
        struct rlimit previous;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
        struct rlimit small = previous;
        small.rlim_cur = 100;
        const sighandler_t previousHandler = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool written = WriteReportFile(Path("raport.htm"), bytes);
        setrlimit(RLIMIT_FSIZE, &previous);
        signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(written) << bytes.size() << " bytes";
        EXPECT_EQ(ReadBytes(Path("raport.htm")), olderReport);
        EXPECT_EQ(Entries(), std::vector<std::string>{"raport.htm"});
    }
}
