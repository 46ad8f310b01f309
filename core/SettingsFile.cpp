/*
 * Loads the program's settings from a JSON file and saves them back. When the file cannot be read
 * or parsed, loading tries to rename it out of the way of the next save, and returns default
 * settings with a notice for the user.
 */
#include "core/SettingsFile.h"

#include "calc/Numbers.h"
#include "core/DurableFile.h"
#include "core/FileText.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <string>

namespace
{

// Moves the file at `path` to a free name beside it, of the time `now`. Returns the new path, or
// nothing when it cannot be moved.
wxString SetAside(const wxString& path, const wxDateTime& now)
{
    const wxFileName original(path);
    const wxString stem = original.GetName() + "-broken-" + now.Format("%Y-%m-%d-%H%M%S");
    wxString aside;
    // The empty name forces a first pass: copy 1 adds no suffix, copy 2 adds "-2".
    for (int copy = 1; aside.empty() || wxFileExists(aside); ++copy)
        aside =
            wxFileName(original.GetPath(), stem + (copy > 1 ? "-" + FormatInt(copy) : ""), "json")
                .GetFullPath();
    // With false, the rename refuses to overwrite a file that took the name since the check.
    return wxRenameFile(path, aside, false) ? aside : wxString();
}

} // namespace

wxString SettingsPath()
{
    const wxString folder = ConfigFolder();
    return folder.empty() ? folder : wxFileName(folder, "settings", "json").GetFullPath();
}

SettingsLoad LoadSettings(const wxString& path, const wxDateTime& now)
{
    SettingsLoad load;
    // Silences wxWidgets' own log messages until the function returns; failures are told through
    // the notice instead.
    wxLogNull quiet;
    // A missing file is no failure: the defaults are returned without a notice.
    if (path.empty() || !wxFileExists(path))
        return load;
    std::string text;
    wxString fault;
    if (ReadFileText(path, kMaxSettingsBytes, text, fault))
    {
        SettingsRead read = ReadSettings(text);
        if (read.fault.empty())
        {
            load.settings = std::move(read.settings);
            return load;
        }
        fault = read.fault;
    }
    const wxString aside = SetAside(path, now);
    load.notice = L"Nie można odczytać ustawień programu: " + fault + L". " +
                  (aside.empty() ? L"Nie można też przenieść pliku " + path + L", by go zachować."
                                 : L"Plik zachowano jako " + aside + L".");
    return load;
}

bool SaveSettings(const wxString& path, const Settings& settings, wxString& reason)
{
    if (path.empty())
    {
        reason = L"nie znaleziono folderu ustawień użytkownika";
        return false;
    }
    // The folder comes first, and the file is not written when that step fails.
    return MakePrivateFolder(wxFileName(path).GetPath(), reason) &&
           ReplaceFileAtomically(path, SettingsText(settings), FileReaders::OwnerOnly, reason);
}
