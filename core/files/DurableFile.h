#ifndef GRAVIK_CORE_DURABLEFILE_H
#define GRAVIK_CORE_DURABLEFILE_H

// Files that survive a crash, and the folders the program keeps its state and settings in
// (platform files).

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string>

// Who may read a file that ReplaceFileAtomically writes.
enum class FileReaders
{
    // Its owner alone: the program's own state, whatever the file it replaces allowed.
    OwnerOnly,
    // A document the user keeps, shares or hands on: a new one readable by whoever may read any
    // new file of its owner (on POSIX the mode 0666 less the umask), one replaced by whoever could
    // read the file it replaces, in that file's group.
    AsAnyNewFile,
};

// Replaces the file at `path` with `bytes`, written as they are: they go to a new file beside it,
// readable by `readers`, which is flushed to the disk and then renamed over it, so that a crash
// at any moment leaves the old file or the new one, whole. On failure the old file stays as it
// was, nothing is left beside it, and `reason` says why, in Polish.
// A symbolic link at `path`, or a chain of them, stays as it is: the file it leads to is the one
// replaced, and made when missing; a folder or a device is never replaced. Temporaries that
// earlier writes of the same file left beside it when their process ended part way are removed.
[[nodiscard]] bool ReplaceFileAtomically(const wxString& path, const std::string& bytes,
                                         FileReaders readers, wxString& reason);

// Makes `folder` and any folder missing above it, each made for its owner only. On failure
// `reason` says why, in Polish.
[[nodiscard]] bool MakePrivateFolder(const wxString& folder, wxString& reason);

// An exclusive hold on a file, which no other holder, in this process or another, can take while
// it lives. The system lets it go when the process ends, however it ends.
class FileLock
{
public:
    // The hold on `path` (made if missing), or nullptr when another holder has it or the file
    // cannot be opened.
    static std::unique_ptr<FileLock> Take(const wxString& path);
    ~FileLock();

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(std::intptr_t handle);
    std::intptr_t m_handle; // the platform's descriptor or handle of the open file
};

// The user's folder for the program's state: $XDG_STATE_HOME/gravik (by default
// ~/.local/state/gravik) on a freedesktop system, %LOCALAPPDATA%\Gravik on Windows.
[[nodiscard]] wxString StateFolder();

// The user's folder for the program's settings: $XDG_CONFIG_HOME/gravik (by default
// ~/.config/gravik) on a freedesktop system, %APPDATA%\Gravik on Windows.
[[nodiscard]] wxString ConfigFolder();

// The user's folder for the program's data, kept by the user's choice: $XDG_DATA_HOME/gravik (by
// default ~/.local/share/gravik) on a freedesktop system, %APPDATA%\Gravik on Windows.
[[nodiscard]] wxString DataFolder();

#endif // GRAVIK_CORE_DURABLEFILE_H
