// What a POSIX file system adds to writing a report: the user's file mode, a write cut short
// by a size limit as by a full disk, and names that only it keeps apart.

#include "unit/ReportFiles.h"
#include "unit/posix/FileSizeLimit.h"

#include <sys/stat.h>

TEST_F(ReportFileTest, NewFileIsReadableByAllLikeAnyFileTheUserCreates)
{
    const mode_t previous = umask(022);
    const bool written = WriteReport("raport.htm", report);
    umask(previous);

    ASSERT_TRUE(written);
    struct stat status;
    ASSERT_EQ(stat(Path("raport.htm").fn_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(ReportFileTest, WriteCutShortLeavesTheOlderReportAndNoTemporaryFile)
{
    // A report smaller than the limit's room and one far larger: either is cut short.
    const std::string reports[] = {report,
                                   BuildReportDocument(CalibrationOf(PointRows(200, kGrams)))};
    for (const std::string& bytes : reports)
    {
        ASSERT_TRUE(WriteBytes(Path("raport.htm"), olderReport));

        // A file size limit stops the write part way, as a full disk would.
        bool written = false;
        {
            const ScopedFileSizeLimit limit(100);
            ASSERT_TRUE(limit.IsSet());
            written = WriteReport("raport.htm", bytes);
        }

        EXPECT_FALSE(written) << bytes.size() << " bytes";
        EXPECT_EQ(FileBytes(Path("raport.htm")), olderReport);
        EXPECT_EQ(Entries(), std::vector<std::string>{"raport.htm"});
    }
}

TEST_F(ReportFileTest, LeftoverWithTheBarePrefixNeverBlocksANewReport)
{
    // The temporary names' prefix alone; Windows would take it for the report's own name.
    ExpectNewReportBeside({"raport.htm."});
}
