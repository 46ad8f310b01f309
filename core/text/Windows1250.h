#ifndef GRAVIK_CORE_WINDOWS1250_H
#define GRAVIK_CORE_WINDOWS1250_H

#include <wx/string.h>

#include <optional>
#include <string_view>

// Windows-1250, the code page of Polish Windows: the report is written in it, and a Polish
// spreadsheet saves CSV in it. Its own table, not the system's converter: the systems disagree
// on the bytes the code page leaves unused.

// The byte of `code`; false when the code page has none for it.
[[nodiscard]] bool EncodeWindows1250(char32_t code, char& byte);

// The text of `bytes`, or nothing when one of them is a byte the code page leaves unused.
[[nodiscard]] std::optional<wxString> DecodeWindows1250(std::string_view bytes);

#endif // GRAVIK_CORE_WINDOWS1250_H
