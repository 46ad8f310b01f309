// Durable files on POSIX: fsync before the rename, and of the folder after it, so that the rename
// itself reaches the disk; locks with flock, which the kernel drops with the process.

#include "core/files/DurableFile.h"
#include "core/files/FileFaults.h"

#include <fcntl.h>
#include <locale.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A new file beside `target`, under a name no other file has, made with `mode` less the umask as
// any new file is; the name is left in `temporary`. Names left behind by a crash are passed over.
int CreateBeside(const std::string& target, mode_t mode, std::string& temporary)
{
    static std::atomic<unsigned> made{0};
    const std::string prefix = target + "." + std::to_string(getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = prefix + std::to_string(made++);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

std::string Folder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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
    const std::string target(path.fn_str());
    std::string temporary;
    const int fd = CreateBeside(target, readers == FileReaders::OwnerOnly ? 0600 : 0666, temporary);
    if (fd < 0)
        return Fail(reason);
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
    SyncFolder(Folder(target));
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
