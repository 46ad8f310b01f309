// What a POSIX system adds to the settings file: modes for the owner alone, and files the user's
// own permissions keep the program from reading or moving.

#include "core/record/SettingsFile.h"
#include "support/FileBytes.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Each test works on a settings path inside a folder name of its own that does not exist yet. Put
// plants a file with chosen bytes and mode, or SaveSettings writes one; the tests then check modes
// on disk, or the settings and the notice that LoadSettings returns. The load time is fixed here
// so that the name of a file set aside can be spelled out in full. Tests that depend on a refused
// access skip themselves for a user whom permissions do not stop.
const wxDateTime kNow(17, wxDateTime::Dec, 2026, 9, 5, 7);

class SettingsFilePosixTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // CreateTempFileName leaves an empty file behind; removing it frees the unique name for a
        // folder.
        dir = wxFileName::CreateTempFileName("gravik-settings-");
        ASSERT_TRUE(wxRemoveFile(dir));
        folder = dir + "/config/gravik";
        path = folder + "/settings.json";
    }
    void TearDown() override
    {
        // One test leaves the folder at 0500, which would keep its entries from being deleted.
        chmod(folder.fn_str(), 0700);
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    }

    static mode_t Mode(const wxString& path)
    {
        struct stat status;
        // A path that cannot be examined gives 0, which matches neither 0700 nor 0600.
        return stat(path.fn_str(), &status) == 0 ? status.st_mode & 0777 : 0;
    }

    // The settings file holding `bytes`, readable as `mode` says.
    void Put(const std::string& bytes, mode_t mode)
    {
        ASSERT_TRUE(wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL));
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.IsOpened());
        ASSERT_TRUE(file.Write(bytes.data(), bytes.size()) == bytes.size());
        file.Close();
        ASSERT_EQ(chmod(path.fn_str(), mode), 0);
    }

    wxString dir;
    wxString folder;
    wxString path;
};

} // namespace

TEST_F(SettingsFilePosixTest, FolderAndFileAreTheOwnersAlone)
{
    // Under this mask a file created with the usual 0666 would end as 0644, so 0600 cannot come
    // from the mask.
    const mode_t previous = umask(022);
    Settings settings;
    settings.AddRecentFile("/home/technik/waga.gravik");
    wxString reason;
    const bool saved = SaveSettings(path, settings, reason);
    umask(previous);

    ASSERT_TRUE(saved) << reason;
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(path), 0600u);
}

TEST_F(SettingsFilePosixTest, AFileTheUserCannotReadIsSetAside)
{
    Put(R"({"recentFiles": ["/a.gravik"]})", 0);
    if (access(path.fn_str(), R_OK) == 0)
        GTEST_SKIP() << "this user reads any file (root)";
    const SettingsLoad load = LoadSettings(path, kNow);
    EXPECT_EQ(load.settings, Settings());
    EXPECT_EQ(load.notice, L"Nie można odczytać ustawień programu: nie można otworzyć pliku. "
                           L"Plik zachowano jako " +
                               folder + L"/settings-broken-2026-12-17-090507.json.");
    EXPECT_FALSE(wxFileExists(path));
}

// In a folder that takes no change the broken file stays, and the notice says it was not kept.
TEST_F(SettingsFilePosixTest, ABrokenFileThatCannotBeMovedIsLeftAndTheUserTold)
{
    Put("not settings", 0600);
    // Mode 0500 lets the file be reached and read, but no entry be renamed or removed.
    ASSERT_EQ(chmod(folder.fn_str(), 0500), 0);
    if (access(folder.fn_str(), W_OK) == 0)
        GTEST_SKIP() << "this user writes into any folder (root)";
    const SettingsLoad load = LoadSettings(path, kNow);
    EXPECT_EQ(load.settings, Settings());
    EXPECT_EQ(load.notice, L"Nie można odczytać ustawień programu: plik jest niekompletny lub nie "
                           L"jest w formacie JSON. Nie można też przenieść pliku " +
                               path + L", by go zachować.");
    EXPECT_EQ(FileBytes(path), "not settings");
}
