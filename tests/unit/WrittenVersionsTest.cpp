// A file of each version of each format the program ever wrote (tests/unit/data), as the program
// of that version wrote it: every later program reads it, filling what the version lacked with
// what it meant, and writes its newest version byte for byte as it stands.

#include "LibrarySamples.h"
#include "RecordSamples.h"
#include "core/library/StandardsLibrary.h"
#include "core/record/CalibrationFile.h"
#include "core/record/Journal.h"
#include "core/record/Settings.h"
#include "support/FileBytes.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace
{

std::string Written(const char* name)
{
    return FileBytes(wxString(GRAVIK_TEST_DATA_DIR) + "/" + name);
}

// The time of the last change as the files write it.
wxString Changed(const wxDateTime& changed)
{
    return changed.Format("%Y-%m-%dT%H:%M:%SZ", wxDateTime::UTC);
}

const wxString kRecordFile = "/home/lab/waga-12.gravik";

std::string JournalOf(const CalibrationRead& read)
{
    return JournalText(*read.calibration, read.changed, read.file);
}

std::string CalibrationFileOf(const CalibrationRead& read)
{
    return CalibrationFileText(*read.calibration, read.changed);
}

} // namespace

TEST(WrittenVersions, EveryJournalAndCalibrationFileIsRead)
{
    // A new version wants its file in the table.
    EXPECT_EQ(kJournalVersion, 6);
    EXPECT_EQ(kCalibrationFileVersion, 5);
    const struct
    {
        const char* name;
        CalibrationRead (*read)(std::string_view);
        Calibration calibration;
        const char* changed;
        wxString file;
        // The newest version's writer, which writes the file as it stands; nullptr for an older.
        std::string (*newest)(const CalibrationRead&);
    } cases[] = {
        // Its readings were kept as typed, one with a blank before it: they are read as a typed
        // reading is kept now, the number alone.
        {"journal-v1.json", ReadJournal, JournalSample(), "2026-12-17T14:24:36Z", "", nullptr},
        {"journal-v2.json", ReadJournal, RecordSample(), "2026-12-17T10:42:00Z", kRecordFile,
         nullptr},
        {"journal-v3.json", ReadJournal, RecordSample("F1-100g"), "2026-12-17T10:42:00Z",
         kRecordFile, nullptr},
        {"journal-v4.json", ReadJournal, RecordSample("F1-100g"), "2026-12-17T10:42:00Z",
         kRecordFile, nullptr},
        {"journal-v5.json", ReadJournal, Unranged(TestedSample()), "2026-12-17T10:42:00Z",
         kRecordFile, nullptr},
        {"journal-v6.json", ReadJournal, TestedSample(), "2026-12-17T10:42:00Z", kRecordFile,
         JournalOf},
        {"calibration-v1.gravik", ReadCalibrationFileText, RecordSample(), "2026-12-17T10:42:00Z",
         "", nullptr},
        {"calibration-v2.gravik", ReadCalibrationFileText, RecordSample("F1-100g"),
         "2026-12-17T10:42:00Z", "", nullptr},
        {"calibration-v3.gravik", ReadCalibrationFileText, RecordSample("F1-100g"),
         "2026-12-17T10:42:00Z", "", nullptr},
        {"calibration-v4.gravik", ReadCalibrationFileText, Unranged(TestedSample()),
         "2026-12-17T10:42:00Z", "", nullptr},
        {"calibration-v5.gravik", ReadCalibrationFileText, TestedSample(), "2026-12-17T10:42:00Z",
         "", CalibrationFileOf},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CalibrationRead read = c.read(Written(c.name));
        ASSERT_TRUE(read.calibration) << read.fault;
        EXPECT_TRUE(*read.calibration == c.calibration);
        EXPECT_EQ(read.calibration->readings, c.calibration.readings);
        EXPECT_EQ(Changed(read.changed), c.changed);
        EXPECT_EQ(read.file, c.file);
        if (c.newest)
        {
            EXPECT_EQ(c.newest(read), Written(c.name));
        }
    }
}

// The settings name no version: the first kept the recent files alone, the next the balance's
// link beside them. A link never chosen is not written, so the first reads and writes back as it
// was.
TEST(WrittenVersions, EverySettingsFileIsRead)
{
    const struct
    {
        const char* name;
        std::vector<wxString> recentFiles;
        BalanceLinkSettings link;
    } cases[] = {
        {"settings-recent-files.json",
         {"/home/technik/wzorcowania/waga-1.gravik", L"/home/technik/Wzorcowanie wagi Łódź.gravik"},
         BalanceLinkSettings()},
        {"settings-balance-link.json",
         {"/home/technik/wzorcowania/waga-1.gravik"},
         {"/dev/ttyUSB0", BalanceProtocol::AnD, 2400, Framing::Bits7E1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SettingsRead read = ReadSettings(Written(c.name));
        EXPECT_EQ(read.fault, "");
        EXPECT_EQ(read.settings.RecentFiles(), c.recentFiles);
        EXPECT_EQ(read.settings.BalanceLink(), c.link);
        EXPECT_EQ(SettingsText(read.settings), Written(c.name));
    }
}

TEST(WrittenVersions, EveryStandardsLibraryIsRead)
{
    LibraryStandard certified = Weight("2*", "F1 nr 7", "2");
    certified.error = "-0,00002";
    LibraryStandard drifting = certified;
    drifting.drift = "0,00001";
    const LibraryStandard bare = {"1kg", "M1", "1e3", "g", "", "0", "0", "2", "", ""};
    const struct
    {
        const char* name;
        std::vector<LibraryStandard> standards;
        bool newest; // written back as it stands
    } cases[] = {
        {"standards-v1.json", {certified, bare}, false},
        {"standards-v2.json", {drifting, bare}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const StandardsLibraryRead read = ReadStandardsLibraryJson(Written(c.name));
        ASSERT_TRUE(read.library) << read.fault;
        EXPECT_EQ(read.library->Standards(), c.standards);
        if (c.newest)
        {
            EXPECT_EQ(StandardsLibraryJson(*read.library), Written(c.name));
        }
    }
}
