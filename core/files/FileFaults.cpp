/*
 * Polish wordings of why a file cannot be read or written. They are fragments, in lower case and
 * without a full stop, because a message sets them inside its own sentence, as SetAsideWithNotice
 * does with its `fault` after a colon.
 */
#include "core/files/FileFaults.h"

const wchar_t kFileTooLarge[] = L"plik jest zbyt duży";
const wchar_t kFileNotJson[] = L"plik jest niekompletny lub nie jest w formacie JSON";
const wchar_t kFileMisshapen[] = L"plik ma niepoprawną budowę";
const wchar_t kFileVersionUnknown[] = L"nieobsługiwana wersja zapisu";

wxString FieldOfWrongType(const wxString& name)
{
    return L"pole „" + name + L"” ma niewłaściwy typ";
}

wxString FieldOfWrongTypeOrMissing(const wxString& name)
{
    return FieldOfWrongType(name) + L" lub go brak";
}

const wchar_t kNoUserDataFolder[] = L"nie znaleziono folderu danych użytkownika";
const wchar_t kDiskFull[] = L"brak miejsca na dysku";
const wchar_t kDiskReadOnly[] = L"dysk jest tylko do odczytu";
const wchar_t kNoWritePermission[] = L"brak uprawnień do zapisu";
const wchar_t kNoSuchFolder[] = L"folder nie istnieje";
