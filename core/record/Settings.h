#ifndef GRAVIK_CORE_SETTINGS_H
#define GRAVIK_CORE_SETTINGS_H

#include "core/balance/BalanceLinkSettings.h"

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The user's settings, kept between runs as a JSON object (UTF-8). What this program knows of it
// it reads into its fields; every other key, which a later version may have written, is kept as
// it was and written back after them, so that running an older program never loses a newer one's
// settings.

// The largest settings file read back, in bytes: far beyond any settings a program writes.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

struct SettingsRead;

class Settings
{
public:
    // How many calibration files the list of recent ones holds.
    static constexpr std::size_t kRecentFiles = 5;

    // The calibration files opened last, the latest first, none twice.
    const std::vector<wxString>& RecentFiles() const { return m_recentFiles; }

    // Puts `path` at the top of the recent files, from wherever it was in the list, and lets the
    // oldest go when there are too many. Paths are compared as given: the caller gives each file
    // the same absolute path every time. A path no file can have (empty, or holding a NUL) is
    // not added.
    void AddRecentFile(const wxString& path);

    // The balance's port, protocol, speed and framing chosen last.
    const BalanceLinkSettings& BalanceLink() const { return m_balanceLink; }
    void SetBalanceLink(const BalanceLinkSettings& link) { m_balanceLink = link; }

    // Whether the balance was connected when the program last ended: it is connected again at
    // the next start. Kept in the link's object only while it holds, as "connected": true.
    bool BalanceConnected() const { return m_balanceConnected; }
    void SetBalanceConnected(bool connected) { m_balanceConnected = connected; }

    bool operator==(const Settings& other) const;
    bool operator!=(const Settings& other) const { return !(*this == other); }

private:
    friend std::string SettingsText(const Settings& settings);
    friend SettingsRead ReadSettings(std::string_view text);

    std::vector<wxString> m_recentFiles;
    BalanceLinkSettings m_balanceLink;
    bool m_balanceConnected = false;
    // The keys this program does not know, as a JSON object's text: at the top, and in the
    // balance link's object.
    std::string m_otherKeys = "{}";
    std::string m_otherLinkKeys = "{}";
};

// The settings file's text (UTF-8) of `settings`.
[[nodiscard]] std::string SettingsText(const Settings& settings);

// Settings read back, or why they cannot be.
struct SettingsRead
{
    Settings settings;
    wxString fault; // in Polish, a phrase to follow "Nie można odczytać ustawień programu: "
};

// Reads a settings file's text. Nothing half-read is ever returned: a text that is no JSON object,
// a known key holding the wrong type, a recent file no file can be, a balance link's protocol,
// speed or framing this program does not offer, or sizes or depths beyond any settings give empty
// settings and the fault. A list of recent files longer than this program keeps
// is cut to its latest ones, and a file named twice is kept once, where it was first.
[[nodiscard]] SettingsRead ReadSettings(std::string_view text);

#endif // GRAVIK_CORE_SETTINGS_H
