#ifndef GRAVIK_CORE_FILEASIDE_H
#define GRAVIK_CORE_FILEASIDE_H

#include <wx/datetime.h>
#include <wx/string.h>

// Moves the JSON file at `path` that cannot be read to a free name beside it, of the time `now`
// (NAME-broken-YYYY-MM-DD-HHMMSS.json, with "-2", "-3"... when that is taken), so that the next
// write of the file cannot destroy what the user may want back. Returns the new path, or nothing
// when it cannot be moved.
[[nodiscard]] wxString SetFileAside(const wxString& path, const wxDateTime& now);

#endif // GRAVIK_CORE_FILEASIDE_H
