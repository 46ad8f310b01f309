#ifndef GRAVIK_CORE_FILEASIDE_H
#define GRAVIK_CORE_FILEASIDE_H

#include <wx/datetime.h>
#include <wx/string.h>

// The time in the name of a file set aside: YYYY-MM-DD-HHMMSS.
[[nodiscard]] wxString AsideStamp(const wxDateTime& when);

// Moves the file at `path` into `folder` as `stem`.json, or as `stem`-2.json, `stem`-3.json...
// when that is taken, never over another file. Returns the new path, or nothing when it cannot be
// moved.
[[nodiscard]] wxString MoveToFreeName(const wxString& path, const wxString& folder,
                                      const wxString& stem);

// Moves the JSON file at `path` that cannot be read to a free name beside it, of the time `now`
// (NAME-broken-YYYY-MM-DD-HHMMSS.json, as MoveToFreeName numbers it), so that the next write of
// the file cannot destroy what the user may want back. Returns the new path, or nothing when it
// cannot be moved.
[[nodiscard]] wxString SetFileAside(const wxString& path, const wxDateTime& now);

// Sets the file at `path` aside as SetFileAside does and tells the user so: `what` could not be
// read ("Nie można odczytać <what>: <fault>."), then where the file is kept or that it could not
// be moved.
[[nodiscard]] wxString SetAsideWithNotice(const wxString& path, const wxDateTime& now,
                                          const wxString& what, const wxString& fault);

#endif // GRAVIK_CORE_FILEASIDE_H
