// The journal on disk, as every platform keeps it: slots of one folder, each held by one running
// program, and the journals put aside.

#include "core/record/JournalFile.h"
#include "core/files/DurableFile.h"
#include "support/FileBytes.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

const wxDateTime kChanged(17, wxDateTime::Dec, 2026, 14, 24, 36);

Calibration OnePoint()
{
    Calibration calibration = UntouchedCalibration();
    calibration.fields = {"1", "1000", "0,01", "100", "2"};
    calibration.points = {{{100, 0.000125, 0.000058, "g"}, {}}};
    return calibration;
}

class JournalFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = wxFileName::CreateTempFileName("gravik-journal-");
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(wxRemoveFile(dir));
        // Two levels that do not exist yet: the program makes its folder and what is above it.
        folder = wxFileName(dir + "/state", "gravik").GetFullPath();
    }

    void TearDown() override { wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE); }

    // The names in the folder, sorted.
    std::vector<wxString> Names(const wxString& pattern = wxEmptyString) const
    {
        std::vector<wxString> names;
        wxDir listing(folder);
        wxString name;
        for (bool more = listing.GetFirst(&name, pattern, wxDIR_FILES | wxDIR_HIDDEN); more;
             more = listing.GetNext(&name))
            names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }

    wxString Path(const wxString& name) const { return wxFileName(folder, name).GetFullPath(); }

    // What a run that ended without closing leaves: a journal its slot's lock no longer holds.
    void LeaveJournal(const Calibration& calibration, const wxDateTime& changed = kChanged)
    {
        JournalFile run(folder);
        wxString reason;
        ASSERT_TRUE(run.Write(calibration, changed, wxString(), reason)) << reason;
    }

    wxString dir;
    wxString folder;
};

} // namespace

TEST_F(JournalFileTest, WritesAWholeJournalInItsFolderAndRemovesItAtANormalClose)
{
    JournalFile journal(folder);
    EXPECT_FALSE(journal.HasLeftover());
    wxString reason;
    ASSERT_TRUE(journal.Write(OnePoint(), kChanged, wxString(), reason)) << reason;
    EXPECT_EQ(FileBytes(Path("journal-1.json")), JournalText(OnePoint(), kChanged));

    Calibration more = OnePoint();
    more.points.push_back(more.points.front());
    ASSERT_TRUE(journal.Write(more, kChanged, wxString(), reason)) << reason;
    EXPECT_EQ(FileBytes(Path("journal-1.json")), JournalText(more, kChanged));
    EXPECT_EQ(Names("journal-1.json*"), std::vector<wxString>{"journal-1.json"});

    journal.Remove();
    EXPECT_EQ(Names("*.json*"), std::vector<wxString>{});
}

// Two programs at once: neither offers nor overwrites the other's journal, and the journal of
// one that ended without closing is offered to the next that starts.
TEST_F(JournalFileTest, EachRunningProgramHasASlotOfItsOwn)
{
    wxString reason;
    auto first = std::make_unique<JournalFile>(folder);
    ASSERT_TRUE(first->Write(OnePoint(), kChanged, wxString(), reason)) << reason;

    JournalFile second(folder);
    EXPECT_FALSE(second.HasLeftover());
    ASSERT_TRUE(second.Write(UntouchedCalibration(), kChanged, wxString(), reason)) << reason;
    EXPECT_EQ(FileBytes(Path("journal-1.json")), JournalText(OnePoint(), kChanged));
    EXPECT_EQ(FileBytes(Path("journal-2.json")), JournalText(UntouchedCalibration(), kChanged));

    // The first ends without closing: its journal stays for the next start.
    first.reset();
    JournalFile third(folder);
    ASSERT_TRUE(third.HasLeftover());
    const JournalRead read = third.ReadLeftover();
    ASSERT_TRUE(read.calibration) << read.fault;
    EXPECT_TRUE(*read.calibration == OnePoint());

    // Restored, it is the new run's journal.
    third.TakeOverLeftover();
    ASSERT_TRUE(third.Write(UntouchedCalibration(), kChanged, wxString(), reason)) << reason;
    EXPECT_EQ(FileBytes(Path("journal-1.json")), JournalText(UntouchedCalibration(), kChanged));
}

TEST_F(JournalFileTest, ALeftoverPutAsideIsNamedAfterItsLastChangeAndTheNewestTenStay)
{
    for (int minute = 0; minute < 12; ++minute)
    {
        const wxDateTime changed = kChanged + wxTimeSpan::Minutes(minute);
        LeaveJournal(OnePoint(), changed);
        JournalFile journal(folder);
        ASSERT_TRUE(journal.HasLeftover());
        const wxString kept = journal.KeepLeftoverAside(changed);
        EXPECT_EQ(wxFileName(kept).GetFullName(),
                  "kept-" + changed.Format("%Y-%m-%d-%H%M%S") + ".json");
        EXPECT_EQ(FileBytes(kept), JournalText(OnePoint(), changed));
        EXPECT_FALSE(journal.HasLeftover());
    }
    const std::vector<wxString> names = Names("kept-*");
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "kept-2026-12-17-142636.json");
    EXPECT_EQ(names.back(), "kept-2026-12-17-143536.json");

    // One older than all of them is kept all the same: a "Nie" never loses a calibration.
    LeaveJournal(OnePoint());
    JournalFile older(folder);
    const wxString kept = older.KeepLeftoverAside(kChanged - wxTimeSpan::Days(1));
    EXPECT_EQ(FileBytes(kept), JournalText(OnePoint(), kChanged));
    EXPECT_EQ(Names("kept-*").size(), 10u);

    // Two left at the same second keep both.
    LeaveJournal(OnePoint(), kChanged + wxTimeSpan::Hours(1));
    JournalFile once(folder);
    const wxString first = once.KeepLeftoverAside(kChanged + wxTimeSpan::Hours(1));
    LeaveJournal(UntouchedCalibration(), kChanged + wxTimeSpan::Hours(1));
    JournalFile twice(folder);
    const wxString second = twice.KeepLeftoverAside(kChanged + wxTimeSpan::Hours(1));
    EXPECT_EQ(wxFileName(first).GetFullName(), "kept-2026-12-17-152436.json");
    EXPECT_EQ(wxFileName(second).GetFullName(), "kept-2026-12-17-152436-2.json");
    EXPECT_EQ(FileBytes(first), JournalText(OnePoint(), kChanged + wxTimeSpan::Hours(1)));
    EXPECT_EQ(FileBytes(second),
              JournalText(UntouchedCalibration(), kChanged + wxTimeSpan::Hours(1)));
}

TEST_F(JournalFileTest, AnUnreadableLeftoverIsPutAsideUnderItsFilesTime)
{
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    {
        wxFile broken(Path("journal-1.json"), wxFile::write);
        ASSERT_TRUE(broken.Write("{\"format\": \"gravik-jour"));
    }
    const wxDateTime written = wxFileName(Path("journal-1.json")).GetModificationTime();

    JournalFile journal(folder);
    ASSERT_TRUE(journal.HasLeftover());
    const JournalRead read = journal.ReadLeftover();
    EXPECT_FALSE(read.calibration);
    EXPECT_EQ(read.fault, L"plik jest niekompletny lub nie jest w formacie JSON");
    const wxString kept = journal.KeepLeftoverAside(read.changed);
    EXPECT_EQ(wxFileName(kept).GetFullName(),
              "kept-" + written.Format("%Y-%m-%d-%H%M%S") + ".json");
    EXPECT_EQ(FileBytes(kept), "{\"format\": \"gravik-jour");
}

// A folder that cannot be made is tried again at each write; the slot then taken is an empty
// one, never one that holds another run's journal.
TEST_F(JournalFileTest, AFolderThatCannotBeMadeIsTriedAgainAtEachWrite)
{
    // A file where the folder above should be.
    {
        wxFile blocker(dir, wxFile::write);
        ASSERT_TRUE(blocker.IsOpened());
    }
    JournalFile journal(folder);
    EXPECT_FALSE(journal.HasLeftover());
    wxString reason;
    EXPECT_FALSE(journal.Write(OnePoint(), kChanged, wxString(), reason));
    EXPECT_FALSE(reason.empty());

    ASSERT_TRUE(wxRemoveFile(dir));
    LeaveJournal(UntouchedCalibration());
    reason.clear();
    ASSERT_TRUE(journal.Write(OnePoint(), kChanged, wxString(), reason)) << reason;
    EXPECT_EQ(FileBytes(Path("journal-1.json")), JournalText(UntouchedCalibration(), kChanged));
    EXPECT_EQ(FileBytes(Path("journal-2.json")), JournalText(OnePoint(), kChanged));
}

TEST(DurableFile, ReplaceGivesTheNewBytesWholeAndLeavesNothingBeside)
{
    const wxString dir = wxFileName::CreateTempFileName("gravik-durable-");
    ASSERT_TRUE(wxRemoveFile(dir));
    ASSERT_TRUE(wxMkdir(dir));
    const wxString path = wxFileName(dir, "file.json").GetFullPath();
    wxString reason;
    for (const std::string& bytes : {std::string("old"), std::string(1 << 20, 'n'), std::string()})
    {
        ASSERT_TRUE(ReplaceFileAtomically(path, bytes, FileReaders::OwnerOnly, reason)) << reason;
        EXPECT_EQ(FileBytes(path), bytes);
        wxArrayString names;
        EXPECT_EQ(wxDir::GetAllFiles(dir, &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN), 1u);
    }
    EXPECT_FALSE(ReplaceFileAtomically(wxFileName(dir + "/missing", "file.json").GetFullPath(), "x",
                                       FileReaders::OwnerOnly, reason));
    EXPECT_EQ(reason, L"folder nie istnieje");
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

TEST(DurableFile, ALockIsHeldByOneHolderUntilItGoes)
{
    const wxString path = wxFileName::CreateTempFileName("gravik-lock-");
    auto first = FileLock::Take(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FileLock::Take(path));
    first.reset();
    EXPECT_TRUE(FileLock::Take(path));
    wxRemoveFile(path);
}
