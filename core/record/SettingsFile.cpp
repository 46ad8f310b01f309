/*
 * Joins the settings' text form to the disk: a load goes through a size-limited read and then the
 * parser, and a failure of either ends in the same set-aside step.
 */
#include "core/record/SettingsFile.h"

#include "core/files/DurableFile.h"
#include "core/files/FileAside.h"
#include "core/files/FileText.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <string>

wxString SettingsPath()
{
    const wxString folder = ConfigFolder();
    return folder.empty() ? folder : wxFileName(folder, "settings", "json").GetFullPath();
}

SettingsLoad LoadSettings(const wxString& path, const wxDateTime& now)
{
    SettingsLoad load;
    // Silences wxWidgets' own log messages until the function returns; a failure reaches the user
    // through the notice instead.
    wxLogNull quiet;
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
    load.notice = SetAsideWithNotice(path, now, L"ustawień programu", fault);
    return load;
}

bool SaveSettings(const wxString& path, const Settings& settings, wxString& reason)
{
    if (path.empty())
    {
        reason = L"nie znaleziono folderu ustawień użytkownika";
        return false;
    }
    // The && skips the write when the folder cannot be made, so reason still tells of the folder.
    return MakePrivateFolder(wxFileName(path).GetPath(), reason) &&
           ReplaceFileAtomically(path, SettingsText(settings), FileReaders::OwnerOnly, reason);
}
