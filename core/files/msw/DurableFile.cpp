// Durable files on Windows: FlushFileBuffers before MoveFileEx replaces the old file in one step
// (a plain rename refuses to replace, and a copy would leave half a file); locks are files
// opened with no sharing, which the system closes with the process.

#include "core/files/DurableFile.h"
#include "core/files/FileFaults.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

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

} // namespace

// A new file takes its permissions from its folder, which for the program's own state is the
// user's alone already: whoever the readers are, nothing is set.
bool ReplaceFileAtomically(const wxString& path, const std::string& bytes, FileReaders,
                           wxString& reason)
{
    // Named after the process: two programs may write the same report at once, but one process
    // writes a file at a time.
    const wxString temporary =
        wxString::Format(L"%s.%lu.new", path, static_cast<unsigned long>(GetCurrentProcessId()));
    const HANDLE file = CreateFileW(temporary.wc_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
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
    if (error == ERROR_SUCCESS && !MoveFileExW(temporary.wc_str(), path.wc_str(),
                                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error == ERROR_SUCCESS)
        return true;
    DeleteFileW(temporary.wc_str());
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
