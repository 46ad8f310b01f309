#ifndef GRAVIK_CORE_STANDARDSLIBRARYCHANGE_H
#define GRAVIK_CORE_STANDARDSLIBRARYCHANGE_H

// Changes to the library file that several windows, each a process of its own, may change at
// once: each change is made to the file as it is at that moment, never to a window's older copy,
// so that no window's change is lost to another's write.

#include "core/library/StandardsLibrary.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <functional>
#include <optional>
#include <vector>

// A change to a library: nothing when made, or why not (in Polish, a whole sentence), leaving the
// library as it was.
using LibraryChange = std::function<std::optional<wxString>(StandardsLibrary&)>;

// What came of a change to the library file.
struct StandardsLibraryChange
{
    // The library as the file now holds it: with the change when it was made, without it when it
    // was refused. When the file could not be written, the library read with the change made;
    // nothing when it could not even be read (no folder, or the lock never came).
    std::optional<StandardsLibrary> library;
    std::optional<wxString> refusal; // the change's own, a whole sentence
    wxString fault;                  // why the file could not be written, a phrase
    wxString notice;                 // about a file set aside, as LoadStandardsLibrary gives
};

// Makes `change` to the library kept at `path`: holds the lock file beside it
// (standards.json.lock), reads the file again, makes the change there and writes the file, then
// lets the lock go, on every path. A file that cannot be read is set aside as
// LoadStandardsLibrary does, at the time `now`, and the change made to an empty library.
[[nodiscard]] StandardsLibraryChange
ChangeStandardsLibrary(const wxString& path, const wxDateTime& now, const LibraryChange& change);

// Makes each of `changes` to `library` in turn, leaving out one refused: the changes a window has
// made that the file could not take, made again to the library read from it since.
void MakeChanges(const std::vector<LibraryChange>& changes, StandardsLibrary& library);

// Replaces the standard `before` (found by its set and marking, whatever another window has
// changed in it since) with `after`, or says why not, as StandardsLibrary::Edit does, and when
// another window has removed it.
[[nodiscard]] std::optional<wxString> EditStandard(StandardsLibrary& library,
                                                   const LibraryStandard& before,
                                                   const LibraryStandard& after);

// Removes the standard of `standard`'s set and marking; one already gone is no change.
void RemoveStandard(StandardsLibrary& library, const LibraryStandard& standard);

#endif // GRAVIK_CORE_STANDARDSLIBRARYCHANGE_H
