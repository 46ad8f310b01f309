// What a POSIX system adds to the journal's files: modes for the owner alone (and a report's for
// whoever the umask lets), a write cut short as by a full disk, a lock that a killed process gives
// up, the system's own reasons, and the variables of the state and settings folders.

#include "core/files/DurableFile.h"
#include "support/FileBytes.h"
#include "support/Printers.h"
#include "unit/posix/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>

namespace
{

class DurableFilePosixTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = wxFileName::CreateTempFileName("gravik-durable-");
        ASSERT_TRUE(wxRemoveFile(dir));
        ASSERT_TRUE(wxMkdir(dir));
    }
    void TearDown() override
    {
        chmod(dir.fn_str(), 0700);
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    }

    static mode_t Mode(const wxString& path)
    {
        struct stat status;
        return stat(path.fn_str(), &status) == 0 ? status.st_mode & 0777 : 0;
    }

    wxString dir;
};

// Sets an environment variable for as long as it lives.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        m_had = std::getenv(name) != nullptr;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            setenv(m_name, m_previous.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_previous;
    bool m_had = false;
};

} // namespace

TEST_F(DurableFilePosixTest, FolderAndFileAreTheOwnersAlone)
{
    const mode_t previous = umask(022);
    const wxString folder = dir + "/state/gravik";
    wxString reason;
    ASSERT_TRUE(MakePrivateFolder(folder, reason)) << reason;
    ASSERT_TRUE(
        ReplaceFileAtomically(folder + "/journal-1.json", "{}", FileReaders::OwnerOnly, reason))
        << reason;
    umask(previous);

    EXPECT_EQ(Mode(dir + "/state"), 0700u);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(folder + "/journal-1.json"), 0600u);

    // A folder someone else made for it is made the owner's alone.
    ASSERT_EQ(chmod(folder.fn_str(), 0755), 0);
    ASSERT_TRUE(MakePrivateFolder(folder, reason)) << reason;
    EXPECT_EQ(Mode(folder), 0700u);
}

// A report is as readable as any new file of the user's, whatever his umask; the journal stays
// the owner's alone.
TEST_F(DurableFilePosixTest, ReadersAreTheUmasksForAReportAndTheOwnerForTheJournal)
{
    for (const mode_t mask : {0022, 0002, 0027, 0077, 0})
    {
        SCOPED_TRACE(mask);
        const mode_t previous = umask(mask);
        wxString reason;
        const bool report =
            ReplaceFileAtomically(dir + "/raport.htm", "report", FileReaders::AsAnyNewFile, reason);
        const bool journal =
            ReplaceFileAtomically(dir + "/journal-1.json", "{}", FileReaders::OwnerOnly, reason);
        umask(previous);

        ASSERT_TRUE(report && journal) << reason;
        EXPECT_EQ(Mode(dir + "/raport.htm"), 0666 & ~mask);
        EXPECT_EQ(Mode(dir + "/journal-1.json"), 0600u);
    }
}

TEST_F(DurableFilePosixTest, AWriteCutShortLeavesTheOldFileWhole)
{
    const wxString path = dir + "/journal-1.json";
    wxString reason;
    ASSERT_TRUE(ReplaceFileAtomically(path, "old journal", FileReaders::OwnerOnly, reason))
        << reason;

    // A file size limit stops the write part way, as a full disk would.
    {
        const ScopedFileSizeLimit limit(100);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(
            ReplaceFileAtomically(path, std::string(1000, 'x'), FileReaders::OwnerOnly, reason));
    }
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(FileBytes(path), "old journal");
}

TEST_F(DurableFilePosixTest, AFolderThatTakesNoNewFileLeavesTheOldFileWhole)
{
    const wxString path = dir + "/journal-1.json";
    wxString reason;
    ASSERT_TRUE(ReplaceFileAtomically(path, "old journal", FileReaders::OwnerOnly, reason))
        << reason;
    ASSERT_EQ(chmod(dir.fn_str(), 0500), 0);
    if (access(dir.fn_str(), W_OK) == 0)
        GTEST_SKIP() << "this user writes into any folder (root)";
    EXPECT_FALSE(ReplaceFileAtomically(path, "new journal", FileReaders::OwnerOnly, reason));
    EXPECT_EQ(reason, L"brak uprawnień do zapisu");
    EXPECT_EQ(FileBytes(path), "old journal");
}

// The program lets the desktop's language into the messages' locale alone: the system's own words
// for a rarer failure would then lose every Polish letter, so they stay those of the "C" locale.
TEST_F(DurableFilePosixTest, TheSystemsOwnReasonStaysWholeUnderThePolishDesktop)
{
    const std::string previous = std::setlocale(LC_MESSAGES, nullptr);
    if (!std::setlocale(LC_MESSAGES, "pl_PL.UTF-8"))
        GTEST_SKIP() << "no pl_PL.UTF-8 locale (scripts/install-deps.sh makes it)";
    wxString reason;
    const bool written =
        ReplaceFileAtomically(dir + "/" + wxString('x', 300), "{}", FileReaders::OwnerOnly, reason);
    std::setlocale(LC_MESSAGES, previous.c_str());

    EXPECT_FALSE(written);
    EXPECT_EQ(reason, "File name too long");
}

TEST_F(DurableFilePosixTest, KillingTheHolderGivesUpTheLock)
{
    const wxString path = dir + "/journal-1.lock";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        auto lock = FileLock::Take(path);
        const char held = lock ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1)
            _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(FileLock::Take(path));

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(FileLock::Take(path));
    close(ready[0]);
    close(ready[1]);
}

// Each folder has its own variable and default; a relative path in the variable is to be ignored.
TEST(UserFolders, FollowTheBaseDirectoryRules)
{
    const struct
    {
        const char* variable;
        wxString (*folder)();
        const char* byDefault;
    } folders[] = {
        {"XDG_STATE_HOME", StateFolder, "/home/technik/.local/state/gravik"},
        {"XDG_CONFIG_HOME", ConfigFolder, "/home/technik/.config/gravik"},
        {"XDG_DATA_HOME", DataFolder, "/home/technik/.local/share/gravik"},
    };
    const ScopedEnv home("HOME", "/home/technik");
    for (const auto& folder : folders)
    {
        SCOPED_TRACE(folder.variable);
        {
            const ScopedEnv set(folder.variable, "/var/tmp/elsewhere");
            EXPECT_EQ(folder.folder(), "/var/tmp/elsewhere/gravik");
        }
        {
            const ScopedEnv set(folder.variable, "elsewhere");
            EXPECT_EQ(folder.folder(), folder.byDefault);
        }
        {
            const ScopedEnv set(folder.variable, nullptr);
            EXPECT_EQ(folder.folder(), folder.byDefault);
        }
    }
}
