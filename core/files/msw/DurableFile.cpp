// Durable files on Windows: FlushFileBuffers before MoveFileEx replaces the old file in one step
// (a plain rename refuses to replace, and a copy would leave half a file); locks are files
// opened with no sharing, which the system closes with the process.

#include "core/files/DurableFile.h"
#include "core/files/FileFaults.h"
#include "core/files/TemporaryName.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <atomic>
#include <optional>
#include <string>

namespace
{

// Why a call failed, in the user's language where the cause is a common one.
wxString Reason(DWORD error)
{
    switch (error)
    {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return kDiskFull;
    case ERROR_WRITE_PROTECT:
        return kDiskReadOnly;
    case ERROR_ACCESS_DENIED:
        return kNoWritePermission;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return kNoSuchFolder;
    default:
        return wxString::Format(L"błąd systemu %lu", static_cast<unsigned long>(error));
    }
}

bool Fail(wxString& reason)
{
    reason = Reason(GetLastError());
    return false;
}

// Gravik's folder in the user's known folder `id`, or nothing when the system cannot name it.
wxString KnownFolder(REFKNOWNFOLDERID id)
{
    PWSTR known = nullptr;
    wxString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &known)))
        folder = wxString(known) + L"\\Gravik";
    CoTaskMemFree(known);
    return folder;
}

// The attributes a replaced file keeps. Not the read-only one: the system refuses to replace a
// read-only file at all. Nor the archive mark, which says the file changed since its backup, as
// it now has.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Where `path` leads when it is a symbolic link, or a chain of them: the system's own name of the
// file at their end, so that the link stays and that file is the one replaced. Any other path,
// and a link that leads to no file, is written where it is.
std::wstring FinalPath(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    std::wstring resolved(MAX_PATH, L'\0');
    // Too small a room gets the room needed, its closing null counted, and nothing written.
    DWORD length = GetFinalPathNameByHandleW(file, &resolved[0], DWORD(resolved.size()), flags);
    if (length >= resolved.size())
    {
        resolved.resize(length);
        length = GetFinalPathNameByHandleW(file, &resolved[0], DWORD(resolved.size()), flags);
    }
    CloseHandle(file);
    if (length == 0 || length >= resolved.size())
        return path;
    resolved.resize(length);
    return resolved;
}

// Whether the process `process` has certainly ended. One that runs, or may, holds on to its
// temporaries; the number may be reused, which only keeps a leftover longer.
bool Ended(unsigned long process)
{
    if (process == 0)
        return false;
    const HANDLE running = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(process));
    if (!running)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = STILL_ACTIVE;
    const bool ended = GetExitCodeProcess(running, &code) && code != STILL_ACTIVE;
    CloseHandle(running);
    return ended;
}

// Whether `written` is kStaleTemporarySeconds or longer ago.
bool LongAgo(const FILETIME& written)
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) // of 100 ns
    {
        return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return ticks(now) >= ticks(written) + ULONGLONG(kStaleTemporarySeconds) * 10000000u;
}

// Removes the temporaries that writes of the file `name` in `folder` left when their process
// ended part way (a crash, a power cut), and nothing else: plain files of a process that no
// longer runs here, untouched for long enough that no write from another computer sharing the
// folder can still be making them.
void RemoveLeftTemporaries(const std::wstring& folder, const std::wstring& name)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        const std::optional<unsigned long> writer = TemporaryWriter(found.cFileName, name);
        if (writer &&
            !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
            LongAgo(found.ftLastWriteTime) && Ended(*writer))
            DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A new file in `folder` for a write of the file `name`, under a name no other file has, with
// `attributes`; its path is left in `temporary`.
HANDLE CreateBeside(const std::wstring& folder, const std::wstring& name, DWORD attributes,
                    std::wstring& temporary)
{
    static std::atomic<unsigned long> made{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = folder + TemporaryName(name, GetCurrentProcessId(), made++);
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

} // namespace

// A new file takes its permissions from its folder, which for the program's own state is the
// user's alone already: whoever the readers are, nothing is set.
bool ReplaceFileAtomically(const wxString& path, const std::string& bytes, FileReaders,
                           wxString& reason)
{
    const std::wstring target = FinalPath(std::wstring(path.wc_str()));
    const std::size_t separator = target.find_last_of(L"\\/:");
    const std::wstring folder =
        separator == std::wstring::npos ? std::wstring() : target.substr(0, separator + 1);
    const std::wstring name = target.substr(folder.size());
    RemoveLeftTemporaries(folder, name);

    const DWORD old = GetFileAttributesW(target.c_str());
    const DWORD kept = old == INVALID_FILE_ATTRIBUTES ? 0 : old & kKeptAttributes;
    std::wstring temporary;
    const HANDLE file =
        CreateBeside(folder, name, kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(reason);
    DWORD error = ERROR_SUCCESS;
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && error == ERROR_SUCCESS)
    {
        const DWORD chunk = left > 1u << 30 ? 1u << 30 : DWORD(left);
        DWORD written = 0;
        if (!WriteFile(file, at, chunk, &written, nullptr) || written == 0)
            error = GetLastError();
        at += written;
        left -= written;
    }
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    if (error == ERROR_SUCCESS && !MoveFileExW(temporary.c_str(), target.c_str(),
                                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error == ERROR_SUCCESS)
        return true;
    DeleteFileW(temporary.c_str());
    reason = Reason(error);
    return false;
}

bool MakePrivateFolder(const wxString& folder, wxString& reason)
{
    // The user's own application data is his alone already; the folder inherits that.
    const int made = SHCreateDirectoryExW(nullptr, folder.wc_str(), nullptr);
    if (made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS || made == ERROR_FILE_EXISTS)
    {
        const DWORD attributes = GetFileAttributesW(folder.wc_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return true;
    }
    reason = Reason(made == ERROR_SUCCESS ? ERROR_PATH_NOT_FOUND : DWORD(made));
    return false;
}

std::unique_ptr<FileLock> FileLock::Take(const wxString& path)
{
    const HANDLE file = CreateFileW(path.wc_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    return std::unique_ptr<FileLock>(new FileLock(reinterpret_cast<std::intptr_t>(file)));
}

FileLock::FileLock(std::intptr_t handle)
    : m_handle(handle)
{
}

FileLock::~FileLock()
{
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

wxString StateFolder()
{
    return KnownFolder(FOLDERID_LocalAppData);
}

// The settings roam with the user to other PCs of his domain, as the state does not.
wxString ConfigFolder()
{
    return KnownFolder(FOLDERID_RoamingAppData);
}

// The data roams with the user as the settings do: a lab's standards are the same on any PC.
wxString DataFolder()
{
    return KnownFolder(FOLDERID_RoamingAppData);
}
