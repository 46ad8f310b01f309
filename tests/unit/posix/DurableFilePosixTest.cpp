// What a POSIX system adds to the journal's files: modes for the owner alone (and a report's for
// whoever the umask lets, or the file replaced had), symbolic links, leftovers of a crash, a write
// cut short as by a full disk, a lock that a killed process gives up, the system's own reasons,
// and the variables of the state and settings folders.

#include "core/files/DurableFile.h"
#include "support/FileBytes.h"
#include "support/Printers.h"
#include "unit/posix/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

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

// Sets the umask for as long as it lives.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask)
        : m_previous(umask(mask))
    {
    }
    ~ScopedUmask() { umask(m_previous); }

private:
    mode_t m_previous;
};

using Listing = std::vector<std::string>;

// The names in `folder`, hidden ones too, sorted.
Listing Names(const std::string& folder)
{
    Listing names;
    if (DIR* listing = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(listing))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What the symbolic link `path` holds; nothing when it is no link.
std::string LinkText(const std::string& path)
{
    char text[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), text, sizeof text);
    return length < 0 ? std::string() : std::string(text, std::size_t(length));
}

// The number of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// The names made in a folder, created or moved into it, from its start to each Made().
class FolderWatch
{
public:
    explicit FolderWatch(const std::string& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_watched = inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_MOVED_TO) >= 0;
    }
    ~FolderWatch() { close(m_fd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool IsWatching() const { return m_watched; }

    Listing Made() const
    {
        Listing names;
        alignas(inotify_event) char events[4096];
        for (ssize_t got; (got = read(m_fd, events, sizeof events)) > 0;)
            for (const char* at = events; at < events + got;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    names.push_back(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        return names;
    }

private:
    int m_fd;
    bool m_watched = false;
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

// A new report is as readable as any new file of the user's, whatever his umask; the journal
// stays the owner's alone.
TEST_F(DurableFilePosixTest, ReadersAreTheUmasksForAReportAndTheOwnerForTheJournal)
{
    for (const mode_t mask : {0022, 0002, 0027, 0077, 0})
    {
        SCOPED_TRACE(mask);
        const wxString path = wxString::Format("%s/raport-%03o.htm", dir, unsigned(mask));
        const mode_t previous = umask(mask);
        wxString reason;
        const bool report =
            ReplaceFileAtomically(path, "report", FileReaders::AsAnyNewFile, reason);
        const bool journal =
            ReplaceFileAtomically(dir + "/journal-1.json", "{}", FileReaders::OwnerOnly, reason);
        umask(previous);

        ASSERT_TRUE(report && journal) << reason;
        EXPECT_EQ(Mode(path), 0666 & ~mask);
        EXPECT_EQ(Mode(dir + "/journal-1.json"), 0600u);
    }
}

// A calibration kept in a shared folder and linked from the technician's own: the save goes
// through the links to the shared file, which is made and renamed beside it so that the rename
// stays on its file system; the links and their folders stay as they were.
TEST_F(DurableFilePosixTest, ASaveThroughLinksReplacesTheFileAtTheirEnd)
{
    using Links = std::vector<std::pair<std::string, std::string>>; // where each is, what it holds
    const struct
    {
        const char* what;
        Links links; // "@" stands for the case's own folder
    } cases[] = {
        {"absolute", {{"desk/pomiar.gravik", "@/shared/pomiar.gravik"}}},
        {"relative", {{"desk/pomiar.gravik", "../shared/pomiar.gravik"}}},
        {"two relative, each from its own folder",
         {{"desk/pomiar.gravik", "../hop/posrednik.gravik"},
          {"hop/posrednik.gravik", "../shared/pomiar.gravik"}}},
        {"absolute, then relative",
         {{"desk/pomiar.gravik", "@/hop/posrednik.gravik"},
          {"hop/posrednik.gravik", "../shared/pomiar.gravik"}}},
    };
    const ScopedUmask mask(022);
    int number = 0;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        const std::string at = std::string(dir.fn_str()) + "/" + std::to_string(++number);
        const auto held = [&at](const std::string& text) {
            return text[0] == '@' ? at + text.substr(1) : text;
        };
        for (const char* folder : {"", "/desk", "/hop", "/shared"})
            ASSERT_EQ(mkdir((at + folder).c_str(), 0755), 0);
        const std::string target = at + "/shared/pomiar.gravik";
        wxString reason;
        ASSERT_TRUE(ReplaceFileAtomically(target, "old", FileReaders::AsAnyNewFile, reason));
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        for (const auto& [link, text] : test.links)
            ASSERT_EQ(symlink(held(text).c_str(), (at + "/" + link).c_str()), 0) << link;
        const FolderWatch desk(at + "/desk"), hop(at + "/hop"), shared(at + "/shared");
        ASSERT_TRUE(desk.IsWatching() && hop.IsWatching() && shared.IsWatching());

        ASSERT_TRUE(ReplaceFileAtomically(at + "/desk/pomiar.gravik", "new",
                                          FileReaders::AsAnyNewFile, reason))
            << reason;

        for (const auto& [link, text] : test.links)
            EXPECT_EQ(LinkText(at + "/" + link), held(text)) << link;
        EXPECT_EQ(FileBytes(target), "new");
        EXPECT_EQ(Mode(target), 0640u);
        EXPECT_EQ(Names(at + "/desk"), Listing{"pomiar.gravik"});
        EXPECT_EQ(Names(at + "/shared"), Listing{"pomiar.gravik"});
        EXPECT_EQ(desk.Made(), Listing{});
        EXPECT_EQ(hop.Made(), Listing{});
        const Listing made = shared.Made();
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[0].rfind(".pomiar.gravik." + std::to_string(getpid()) + ".", 0), 0u)
            << made[0];
        EXPECT_EQ(made[1], "pomiar.gravik");
    }
}

// A link to a file not made yet is written through, as any program writing to it would: the file
// it names is made. A link into a missing folder, links going round, and a link to what is no
// file refuse; they and what they lead to stay.
TEST_F(DurableFilePosixTest, ALinkToNoFileMakesItAndOneThatLeadsNowhereRefuses)
{
    const std::string root(dir.fn_str());
    ASSERT_EQ(mkdir((root + "/shared").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo((root + "/kolejka").c_str(), 0644), 0);
    ASSERT_EQ(symlink("shared/nowy.gravik", (root + "/nowy.gravik").c_str()), 0);
    wxString reason;
    ASSERT_TRUE(
        ReplaceFileAtomically(root + "/nowy.gravik", "new", FileReaders::AsAnyNewFile, reason))
        << reason;
    EXPECT_EQ(LinkText(root + "/nowy.gravik"), "shared/nowy.gravik");
    EXPECT_EQ(FileBytes(root + "/shared/nowy.gravik"), "new");
    EXPECT_EQ(Names(root + "/shared"), Listing{"nowy.gravik"});

    const struct
    {
        std::vector<std::pair<const char*, const char*>> links; // the first is saved to
        const char* reason;
    } refused[] = {
        {{{"zgubiony.gravik", "brak/zgubiony.gravik"}}, "folder nie istnieje"},
        {{{"sam.gravik", "sam.gravik"}}, "Too many levels of symbolic links"},
        {{{"tam.gravik", "z-powrotem.gravik"}, {"z-powrotem.gravik", "tam.gravik"}},
         "Too many levels of symbolic links"},
        {{{"folder.gravik", "shared"}}, "Is a directory"},
        {{{"kolejka.gravik", "kolejka"}}, "File exists"},
    };
    for (const auto& test : refused)
    {
        SCOPED_TRACE(test.links.front().first);
        for (const auto& [link, text] : test.links)
            ASSERT_EQ(symlink(text, (root + "/" + link).c_str()), 0);
        const Listing before = Names(root);

        EXPECT_FALSE(ReplaceFileAtomically(root + "/" + test.links.front().first, "new",
                                           FileReaders::AsAnyNewFile, reason));

        EXPECT_EQ(reason, test.reason);
        for (const auto& [link, text] : test.links)
            EXPECT_EQ(LinkText(root + "/" + link), text);
        EXPECT_EQ(Names(root), before);
        EXPECT_EQ(Names(root + "/shared"), Listing{"nowy.gravik"});
        struct stat fifo;
        EXPECT_TRUE(lstat((root + "/kolejka").c_str(), &fifo) == 0 && S_ISFIFO(fifo.st_mode));
    }
}

// A document keeps the readers its owner gave it, wider or narrower than the umask's; the
// program's own state stays its owner's alone, whatever the file it replaces allowed.
TEST_F(DurableFilePosixTest, AReplacedDocumentKeepsItsReadersAndTheStateStaysPrivate)
{
    const ScopedUmask mask(022);
    const struct
    {
        FileReaders readers;
        mode_t old;
        mode_t kept;
    } cases[] = {
        {FileReaders::AsAnyNewFile, 0640, 0640}, {FileReaders::AsAnyNewFile, 0600, 0600},
        {FileReaders::AsAnyNewFile, 0664, 0664}, {FileReaders::AsAnyNewFile, 0604, 0604},
        {FileReaders::AsAnyNewFile, 0444, 0444}, {FileReaders::OwnerOnly, 0644, 0600},
        {FileReaders::OwnerOnly, 0640, 0600},    {FileReaders::OwnerOnly, 0600, 0600},
    };
    const wxString path = dir + "/pomiar.gravik";
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.old);
        wxString reason;
        ASSERT_TRUE(ReplaceFileAtomically(path, "old", FileReaders::AsAnyNewFile, reason));
        ASSERT_EQ(chmod(path.fn_str(), test.old), 0);

        ASSERT_TRUE(ReplaceFileAtomically(path, "new", test.readers, reason)) << reason;

        EXPECT_EQ(FileBytes(path), "new");
        EXPECT_EQ(Mode(path), test.kept);
    }
}

// A document a lab shares with a group stays the group's. One whose group the user saving it may
// not give (he is not in it) is his own group's, which may read no more of it than anyone may.
TEST_F(DurableFilePosixTest, AReplacedDocumentStaysItsGroups)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file any group and another user";
    const ScopedUmask mask(022);
    const wxString path = dir + "/pomiar.gravik";
    const gid_t lab = 4242;
    wxString reason;
    ASSERT_TRUE(ReplaceFileAtomically(path, "old", FileReaders::AsAnyNewFile, reason));
    ASSERT_EQ(chown(path.fn_str(), uid_t(-1), lab), 0);
    ASSERT_EQ(chmod(path.fn_str(), 0664), 0);

    ASSERT_TRUE(ReplaceFileAtomically(path, "new", FileReaders::AsAnyNewFile, reason)) << reason;

    struct stat status;
    ASSERT_EQ(stat(path.fn_str(), &status), 0);
    EXPECT_EQ(status.st_gid, lab);
    EXPECT_EQ(status.st_mode & 0777, 0664u);

    // Saved by a user of another group, who may write into the folder.
    const uid_t user = 4343;
    const gid_t group = 4343;
    ASSERT_EQ(chmod(dir.fn_str(), 0777), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        wxString why;
        _exit(setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0 &&
                      ReplaceFileAtomically(path, "his", FileReaders::AsAnyNewFile, why)
                  ? 0
                  : 1);
    }
    int ended = -1;
    ASSERT_EQ(waitpid(child, &ended, 0), child);
    ASSERT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 0);

    ASSERT_EQ(stat(path.fn_str(), &status), 0);
    EXPECT_EQ(FileBytes(path), "his");
    EXPECT_EQ(status.st_uid, user);
    EXPECT_EQ(status.st_gid, group);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// What a save cut short by a crash left beside the file goes with the next save of it, and
// nothing else does: not a save still under way, here or perhaps from another computer, nor what
// is left of another file's, nor another user's, nor a copy the user keeps.
TEST_F(DurableFilePosixTest, ASaveRemovesOnlyWhatACrashedSaveOfItsFileLeft)
{
    enum Kind
    {
        File,
        Folder,
        Link,
        AnotherUsersFile,
    };
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(getpid());
    const struct
    {
        std::string name;
        Kind kind;
        bool old; // untouched for two hours, or made just now
        bool removed;
    } cases[] = {
        {".pomiar.gravik." + ended + ".0.tmp", File, true, true},
        {".pomiar.gravik." + ended + ".1.tmp", File, false, false},
        {".pomiar.gravik." + running + ".999.tmp", File, true, false},
        {".pomiar.gravik." + ended + ".2.tmp", Folder, true, false},
        {".pomiar.gravik." + ended + ".3.tmp", Link, true, false},
        {".pomiar.gravik." + ended + ".4.tmp", AnotherUsersFile, true, false},
        {".inny.gravik." + ended + ".0.tmp", File, true, false},
        {".pomiar.gravik." + ended + ".0.tmp.bak", File, true, false},
        {"pomiar.gravik." + ended + ".0", File, true, false},
        {"pomiar.gravik.2024.05", File, true, false},
    };
    const std::string root(dir.fn_str());
    const timespec twoHoursAgo[2] = {{time(nullptr) - 2 * 60 * 60, 0},
                                     {time(nullptr) - 2 * 60 * 60, 0}};
    Listing kept = {"pomiar.gravik"};
    for (const auto& test : cases)
    {
        if (test.kind == AnotherUsersFile && geteuid() != 0)
            continue; // only root may give a file away
        const std::string path = root + "/" + test.name;
        if (test.kind == Folder)
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
        else if (test.kind == Link)
            ASSERT_EQ(symlink("pomiar.gravik", path.c_str()), 0);
        else
        {
            std::FILE* file = std::fopen(path.c_str(), "w");
            ASSERT_TRUE(file && std::fputs("left", file) >= 0 && std::fclose(file) == 0);
            if (test.kind == AnotherUsersFile)
            {
                ASSERT_EQ(chown(path.c_str(), 4343, 4343), 0);
            }
        }
        if (test.old)
        {
            ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), twoHoursAgo, AT_SYMLINK_NOFOLLOW), 0);
        }
        if (!test.removed)
            kept.push_back(test.name);
    }
    std::sort(kept.begin(), kept.end());

    wxString reason;
    ASSERT_TRUE(
        ReplaceFileAtomically(root + "/pomiar.gravik", "new", FileReaders::AsAnyNewFile, reason))
        << reason;

    EXPECT_EQ(FileBytes(root + "/pomiar.gravik"), "new");
    EXPECT_EQ(Names(root), kept);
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
