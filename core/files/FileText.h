#ifndef GRAVIK_CORE_FILETEXT_H
#define GRAVIK_CORE_FILETEXT_H

#include <wx/string.h>

#include <cstddef>
#include <string>

// Reads the whole file at `path` into `text`, as bytes. A file larger than `mostBytes` is not
// read at all. On failure `fault` says why, in Polish, as a phrase to follow a colon.
[[nodiscard]] bool ReadFileText(const wxString& path, std::size_t mostBytes, std::string& text,
                                wxString& fault);

#endif // GRAVIK_CORE_FILETEXT_H
