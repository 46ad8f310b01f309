#ifndef GRAVIK_CORE_FILEFAULTS_H
#define GRAVIK_CORE_FILEFAULTS_H

#include <wx/string.h>

// Why a file cannot be read or written, in Polish, as phrases to follow a colon: one wording for
// each cause, whichever file it is and whichever system it runs on.

// Reading.
extern const wchar_t kFileTooLarge[];
extern const wchar_t kFileNotJson[];
extern const wchar_t kFileMisshapen[];
extern const wchar_t kFileVersionUnknown[];

// A JSON field `name` that holds a value of the wrong type ("pole „name” ma niewłaściwy typ"),
// and one that may also be missing.
[[nodiscard]] wxString FieldOfWrongType(const wxString& name);
[[nodiscard]] wxString FieldOfWrongTypeOrMissing(const wxString& name);

// Writing.
extern const wchar_t kNoUserDataFolder[];
extern const wchar_t kDiskFull[];
extern const wchar_t kDiskReadOnly[];
extern const wchar_t kNoWritePermission[];
extern const wchar_t kNoSuchFolder[];

#endif // GRAVIK_CORE_FILEFAULTS_H
