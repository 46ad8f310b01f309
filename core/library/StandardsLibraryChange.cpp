/*
 * Runs one change to the library file as a locked read, change and write. ChangeStandardsLibrary
 * waits for the lock, loads the file, gives a copy to the caller's function and saves that copy
 * unless the function refuses. EditStandard and RemoveStandard look their standard up again by set
 * and marking, since an index taken from an earlier copy may point at another standard by then.
 */
#include "core/library/StandardsLibraryChange.h"

#include "core/files/DurableFile.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <memory>
#include <utility>

namespace
{

// How long a change waits for another window's: far beyond any write of a library, short enough
// that a window whose lock never comes tells the user instead of hanging.
constexpr int kLockWaitMs = 5000;
constexpr int kLockRetryMs = 20;

std::unique_ptr<FileLock> WaitForLock(const wxString& path)
{
    // One last try follows the last sleep: 5000 / 20 gives 250 sleeps and 251 tries. Only the
    // sleeps are counted, not the time spent in Take.
    for (int waited = 0;; waited += kLockRetryMs)
    {
        if (std::unique_ptr<FileLock> lock = FileLock::Take(path))
            return lock;
        if (waited >= kLockWaitMs)
            return nullptr;
        wxMilliSleep(kLockRetryMs);
    }
}

} // namespace

StandardsLibraryChange ChangeStandardsLibrary(const wxString& path, const wxDateTime& now,
                                              const LibraryChange& change)
{
    StandardsLibraryChange done;
    if (path.empty())
    {
        done.fault = L"nie znaleziono folderu danych użytkownika";
        return done;
    }
    if (!MakePrivateFolder(wxFileName(path).GetPath(), done.fault))
        return done;
    // The folder must exist by now, since the lock file lies in it. The lock is a local, so it is
    // held until the function returns, past the save.
    const std::unique_ptr<FileLock> lock = WaitForLock(path + ".lock");
    if (!lock)
    {
        done.fault = L"inne okno programu nie zwolniło pliku biblioteki";
        return done;
    }
    StandardsLibraryLoad load = LoadStandardsLibrary(path, now);
    done.notice = std::move(load.notice);
    // The change works on a copy, so a refusal hands back exactly what was read, even if the
    // change had already touched its argument.
    StandardsLibrary changed = load.library;
    done.refusal = change(changed);
    if (done.refusal)
    {
        done.library = std::move(load.library);
        return done;
    }
    (void)SaveStandardsLibrary(path, changed, done.fault);
    done.library = std::move(changed);
    return done;
}

void MakeChanges(const std::vector<LibraryChange>& changes, StandardsLibrary& library)
{
    for (const LibraryChange& change : changes)
        (void)change(library);
}

std::optional<wxString> EditStandard(StandardsLibrary& library, const LibraryStandard& before,
                                     const LibraryStandard& after)
{
    const std::optional<std::size_t> at = library.Find(before.set, before.marking);
    if (!at)
        return L"Wzorca o oznaczeniu „" + before.marking +
               L"” nie ma już w bibliotece: usunięto go w innym oknie programu.";
    return library.Edit(*at, after);
}

void RemoveStandard(StandardsLibrary& library, const LibraryStandard& standard)
{
    if (const std::optional<std::size_t> at = library.Find(standard.set, standard.marking))
        library.Delete(*at);
}
