// Durable files on POSIX: fsync before the rename, and of the folder after it, so that the rename
// itself reaches the disk; locks with flock, which the kernel drops with the process.

#include "core/files/DurableFile.h"
#include "core/files/FileFaults.h"
#include "core/files/TemporaryName.h"

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace
{

// The system's own words for `error`, those of the "C" locale: in the desktop's language they
// would come out in the "C" locale's character set, every Polish letter a question mark.
wxString SystemReason(int error)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return wxString::FromUTF8(strerror_l(error, c));
}

// Why a call failed, in the user's language where the cause is a common one.
wxString Reason(int error)
{
    switch (error)
    {
    case ENOSPC:
    case EDQUOT:
        return kDiskFull;
    case EROFS:
        return kDiskReadOnly;
    case EACCES:
    case EPERM:
        return kNoWritePermission;
    case ENOENT:
    case ENOTDIR:
        return kNoSuchFolder;
    default:
        return SystemReason(error);
    }
}

bool Fail(wxString& reason)
{
    reason = Reason(errno);
    return false;
}

bool WriteAll(int fd, const std::string& bytes)
{
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0)
    {
        const ssize_t written = write(fd, at, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= std::size_t(written);
    }
    return true;
}

// Makes the rename in `folder` durable: without it, a power cut may bring back the old name.
void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// The most links followed from one path, as many as the kernel follows in one (MAXSYMLINKS).
constexpr int kMostLinks = 40;

// Where the name in `path` starts: past its folder, which is the part before, up to and with its
// last slash (nothing for a name in the working folder).
std::size_t NameStart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// Turns `path` into the file it leads to once every symbolic link on the way is followed, a
// relative link from the link's own folder, so that a link stays a link and the file it names is
// the one replaced. A link to nothing leads to the file it names, which the write then makes, as
// writing through the link would. False, with errno set, when the links go round.
bool FollowLinks(std::string& path)
{
    for (int followed = 0; followed < kMostLinks; ++followed)
    {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return true;
        char link[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), link, sizeof link);
        if (length < 0)
            return false;
        if (std::size_t(length) == sizeof link)
        {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string to(link, std::size_t(length));
        path = !to.empty() && to[0] == '/' ? to : path.substr(0, NameStart(path)) + to;
    }
    errno = ELOOP;
    return false;
}

// Whether the process `process` is certainly not running here. One that runs, or may, holds on
// to its temporaries; the number may be reused, which only keeps a leftover longer.
bool Ended(unsigned long process)
{
    return process > 0 &&
           process <= static_cast<unsigned long>(std::numeric_limits<pid_t>::max()) &&
           kill(pid_t(process), 0) != 0 && errno == ESRCH;
}

// Removes the temporaries that writes of the file `name` in `folder` left when their process
// ended part way (a crash, a power cut), and nothing else: files of this user alone, of a process
// that no longer runs here, untouched for long enough that no write from another computer
// sharing the folder can still be making them.
void RemoveLeftTemporaries(const std::string& folder, const std::string& name)
{
    DIR* const listing = opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(listing))
    {
        const std::optional<unsigned long> writer = TemporaryWriter(entry->d_name, name);
        struct stat status;
        if (writer && Ended(*writer) &&
            fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            now - status.st_mtime >= kStaleTemporarySeconds)
            unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
}

// A new file in `folder` for a write of the file `name`, under a name no other file has, made
// with `mode` less the umask as any new file is; its path is left in `temporary`.
int CreateBeside(const std::string& folder, const std::string& name, mode_t mode,
                 std::string& temporary)
{
    static std::atomic<unsigned long> made{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = folder + TemporaryName(name, static_cast<unsigned long>(getpid()), made++);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the new file `fd` the readers of the file `old` it replaces, as its owner chose them, and
// its group, so that a file a lab shares stays shared. Where this user may not give the group,
// the group it gets has no more than anyone else has. A file system that keeps no modes (a FAT
// stick, some shared folders) refuses either, and the file has what any new file has there.
void TakeReaders(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & 0777;
    if (fchown(fd, uid_t(-1), old.st_gid) != 0)
        mode = (mode & 0707) | ((mode & 07) << 3);
    fchmod(fd, mode);
}

// Gravik's folder under the base directory named by `variable`, or under `fallback` in the home
// folder when the variable is unset or, as the base directory rules say it must then be ignored,
// relative.
wxString BaseFolder(const char* variable, const char* fallback)
{
    const char* set = std::getenv(variable);
    std::string base;
    if (set && set[0] == '/')
        base = set;
    else
    {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/')
        {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : "/";
        }
        base = std::string(home) + fallback;
    }
    return wxString((base + "/gravik").c_str(), *wxConvFileName);
}

} // namespace

bool ReplaceFileAtomically(const wxString& path, const std::string& bytes, FileReaders readers,
                           wxString& reason)
{
    std::string target(path.fn_str());
    if (!FollowLinks(target))
        return Fail(reason);
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    // Only a file is replaced: a link may lead to a folder or a device, whose place the rename
    // would take.
    if (replacing && !S_ISREG(old.st_mode))
    {
        reason = Reason(S_ISDIR(old.st_mode) ? EISDIR : EEXIST);
        return false;
    }
    const std::string folder = target.substr(0, NameStart(target));
    const std::string name = target.substr(folder.size());
    RemoveLeftTemporaries(folder, name);

    std::string temporary;
    const int fd =
        CreateBeside(folder, name, readers == FileReaders::OwnerOnly ? 0600 : 0666, temporary);
    if (fd < 0)
        return Fail(reason);
    if (replacing && readers == FileReaders::AsAnyNewFile)
        TakeReaders(fd, old);
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temporary.c_str(), target.c_str()) != 0)
    {
        const int error = !written ? writeError : errno;
        unlink(temporary.c_str());
        reason = Reason(error);
        return false;
    }
    SyncFolder(folder.empty() ? "." : folder);
    return true;
}

bool MakePrivateFolder(const wxString& folder, wxString& reason)
{
    const std::string path(folder.fn_str());
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1))
    {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return Fail(reason);
        if (slash == std::string::npos)
            break;
    }
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return Fail(reason);
    if (!S_ISDIR(status.st_mode))
    {
        reason = Reason(ENOTDIR);
        return false;
    }
    // The program's own folder is its owner's alone, whoever made it.
    if ((status.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0)
        return Fail(reason);
    return true;
}

std::unique_ptr<FileLock> FileLock::Take(const wxString& path)
{
    const int fd = open(path.fn_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    // Each open file is a holder of its own, so a second hold in this process is refused too.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(fd));
}

FileLock::FileLock(std::intptr_t handle)
    : m_handle(handle)
{
}

FileLock::~FileLock()
{
    close(int(m_handle));
}

wxString StateFolder()
{
    return BaseFolder("XDG_STATE_HOME", "/.local/state");
}

wxString ConfigFolder()
{
    return BaseFolder("XDG_CONFIG_HOME", "/.config");
}

wxString DataFolder()
{
    return BaseFolder("XDG_DATA_HOME", "/.local/share");
}
