#ifndef GRAVIK_TESTS_UNIT_REPORTFILES_H
#define GRAVIK_TESTS_UNIT_REPORTFILES_H

// Reports and the files they are written to, shared by the tests of every platform and those
// of one platform's file system.

#include "core/files/DurableFile.h"
#include "core/report/ReportDocument.h"
#include "support/FileBytes.h"
#include "support/Printers.h"
#include "support/ReportSamples.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <vector>

inline bool WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size() &&
           file.Close();
}

inline std::string Expected(const char* name)
{
    return FileBytes(wxString(GRAVIK_TEST_DATA_DIR) + "/" + name);
}

inline const PointRow kGrams = {"100.000000 g", "0.000125 g", "0.000058 g"};
inline const PointRows kKilograms = {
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
        dir = wxFileName::CreateTempFileName("gravik-report-");
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(wxRemoveFile(dir));
        ASSERT_TRUE(wxMkdir(dir));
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

    // Replaces the file `name` with a report, as the report button does.
    bool WriteReport(const wxString& name, const std::string& bytes) const
    {
        wxString reason;
        return ReplaceFileAtomically(Path(name), bytes, FileReaders::AsAnyNewFile, reason);
    }

    // A report written beside these files is written whole, and leaves them as they were.
    void ExpectNewReportBeside(std::vector<std::string> leftovers)
    {
        for (const std::string& name : leftovers)
            ASSERT_TRUE(WriteBytes(Path(name), olderReport)) << name;

        EXPECT_TRUE(WriteReport("raport.htm", report));

        EXPECT_EQ(FileBytes(Path("raport.htm")), report);
        leftovers.push_back("raport.htm");
        std::sort(leftovers.begin(), leftovers.end());
        EXPECT_EQ(Entries(), leftovers);
    }

    wxString dir;
    const std::string report = BuildReportDocument(CalibrationOf({kGrams}));
    const std::string olderReport = BuildReportDocument(CalibrationOf(kKilograms));
};

#endif
