#ifndef GRAVIK_CORE_SETTINGSFILE_H
#define GRAVIK_CORE_SETTINGSFILE_H

#include "core/record/Settings.h"

#include <wx/datetime.h>
#include <wx/string.h>

// The settings on disk: settings.json in the user's settings folder, the owner's alone.

// Where the settings are kept, or nothing when the system names no settings folder.
[[nodiscard]] wxString SettingsPath();

// Settings loaded, and what the user is to be told about them.
struct SettingsLoad
{
    Settings settings;
    wxString notice; // in Polish, a whole message; empty when there is nothing to tell
};

// Loads the settings kept at `path`; a missing file is empty settings. A file that cannot be read
// gives empty settings too, and is moved aside, beside itself, under a name of the time `now`
// (settings-broken-YYYY-MM-DD-HHMMSS.json), so that the next write cannot destroy what the user
// may want back; the notice says why and where it went.
[[nodiscard]] SettingsLoad LoadSettings(const wxString& path, const wxDateTime& now);

// Replaces the settings kept at `path` with `settings`, making the folder first. On failure the
// older file stays whole and `reason` says why, in Polish.
[[nodiscard]] bool SaveSettings(const wxString& path, const Settings& settings, wxString& reason);

#endif // GRAVIK_CORE_SETTINGSFILE_H
