// The settings on disk: kept in a folder made for them, and a file that cannot be read moved
// aside whole rather than overwritten.

#include "core/record/SettingsFile.h"
#include "support/FileBytes.h"
#include "support/Printers.h"
#include "unit/UserFileFolder.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The time is handed to LoadSettings rather than read from the clock, so the name of a file set
// aside can be foretold: this one becomes 2026-12-17-090507.
const wxDateTime kNow(17, wxDateTime::Dec, 2026, 9, 5, 7);

// The base class supplies what the tests work with: the path of the settings file, its folder, and
// the helpers that put a file there and list the names beside it.
class SettingsFileTest : public UserFileFolder
{
protected:
    SettingsFileTest()
        : UserFileFolder("gravik-settings-", "config", "settings.json")
    {
    }
};

} // namespace

TEST_F(SettingsFileTest, MissingFileIsEmptySettingsAndNothingToTell)
{
    const SettingsLoad load = LoadSettings(path, kNow);
    EXPECT_EQ(load.settings, Settings());
    EXPECT_EQ(load.notice, "");
    // Loading by itself must not make the settings folder.
    EXPECT_FALSE(wxDirExists(folder));
}

TEST_F(SettingsFileTest, SavedSettingsLoadAsTheyWereWithNothingLeftBeside)
{
    Settings settings;
    settings.AddRecentFile(L"/home/technik/Wzorcowanie „Łódź”.gravik");
    settings.AddRecentFile("/home/technik/waga.gravik");
    wxString reason;
    ASSERT_TRUE(SaveSettings(path, settings, reason)) << reason;
    // The second save goes over the file the first one made, so both creating and replacing are
    // tried.
    settings.AddRecentFile("/home/technik/druga.gravik");
    ASSERT_TRUE(SaveSettings(path, settings, reason)) << reason;

    EXPECT_EQ(FileBytes(path), SettingsText(settings));
    const SettingsLoad load = LoadSettings(path, kNow);
    EXPECT_EQ(load.notice, "");
    EXPECT_EQ(load.settings, settings);
    // The whole listing is compared, so a temporary file or a backup left by either save would
    // fail here.
    EXPECT_EQ(Names(), std::vector<wxString>{"settings.json"});
}

TEST_F(SettingsFileTest, WithoutASettingsFolderNothingIsSavedAndTheReasonSaysSo)
{
    wxString reason;
    // Saving has to fail with a reason, since the user's change would be lost in silence; loading
    // from the same path is no fault and gives no notice.
    EXPECT_FALSE(SaveSettings("", Settings(), reason));
    EXPECT_EQ(reason, L"nie znaleziono folderu ustawień użytkownika");
    const SettingsLoad load = LoadSettings("", kNow);
    EXPECT_EQ(load.settings, Settings());
    EXPECT_EQ(load.notice, "");
}

// A broken file gives empty settings, and is kept as it was under a name of the time, which the
// notice gives.
TEST_F(SettingsFileTest, EachBrokenFileIsSetAsideWholeAndTheUserTold)
{
    // The last row is valid JSON followed by newlines, so its size is all that can refuse it.
    // Fields are counted from zero, as in recentFiles[1], but recent files from one.
    const struct
    {
        std::string bytes;
        wxString reason;
    } cases[] = {
        {"recent: /a.gravik", L"plik jest niekompletny lub nie jest w formacie JSON"},
        {R"(["/a.gravik"])", L"plik nie jest plikiem ustawień programu Gravik"},
        {R"({"recentFiles": ["/a.gravik", 7]})", L"pole „recentFiles[1]” ma niewłaściwy typ"},
        {R"({"recentFiles": [""]})", L"ostatnio otwierany plik nr 1 ma niepoprawną nazwę"},
        {R"({"recentFiles": ["/a.gravik"]})" + std::string(kMaxSettingsBytes, '\n'),
         L"plik jest zbyt duży"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reason);
        Put(c.bytes);
        const SettingsLoad load = LoadSettings(path, kNow);
        const wxString aside = Path("settings-broken-2026-12-17-090507.json");
        EXPECT_EQ(load.settings, Settings());
        EXPECT_EQ(load.notice, L"Nie można odczytać ustawień programu: " + c.reason +
                                   L". Plik zachowano jako " + aside + L".");
        EXPECT_FALSE(wxFileExists(path));
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole oversized text.
        EXPECT_TRUE(FileBytes(aside) == c.bytes);

        // Saving afterwards leaves the broken file where it was put.
        wxString reason;
        ASSERT_TRUE(SaveSettings(path, load.settings, reason)) << reason;
        EXPECT_TRUE(FileBytes(aside) == c.bytes);
        // Every case uses the same time, so a file left here would push the next one to a name
        // ending in -2 and break the expected notice.
        ASSERT_TRUE(wxRemoveFile(aside));
    }
}

TEST_F(SettingsFileTest, BrokenFilesOfTheSameSecondAreAllKept)
{
    for (const char* bytes : {"first", "second", "third"})
    {
        // The load moves the file away, which leaves the path free for the next Put.
        Put(bytes);
        EXPECT_NE(LoadSettings(path, kNow).notice, "");
    }
    // The first file has the plain name and later ones count from 2. They are listed in name
    // order, where "-" comes before ".", so the plain name stands last.
    EXPECT_EQ(Names(), (std::vector<wxString>{"settings-broken-2026-12-17-090507-2.json",
                                              "settings-broken-2026-12-17-090507-3.json",
                                              "settings-broken-2026-12-17-090507.json"}));
    EXPECT_EQ(FileBytes(Path("settings-broken-2026-12-17-090507.json")), "first");
    EXPECT_EQ(FileBytes(Path("settings-broken-2026-12-17-090507-3.json")), "third");
}
