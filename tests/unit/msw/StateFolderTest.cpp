// Where Windows keeps the program's state: the user's local application data, which roams to no
// other PC and which the user alone can read; and its settings and data, which roam with the user.

#include "core/files/DurableFile.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

TEST(StateFolder, IsGravikInTheUsersLocalApplicationData)
{
    wxString localAppData;
    ASSERT_TRUE(wxGetEnv("LOCALAPPDATA", &localAppData));
    EXPECT_EQ(StateFolder(), localAppData + "\\Gravik");
}

TEST(ConfigFolder, IsGravikInTheUsersRoamingApplicationData)
{
    wxString appData;
    ASSERT_TRUE(wxGetEnv("APPDATA", &appData));
    EXPECT_EQ(ConfigFolder(), appData + "\\Gravik");
}

TEST(DataFolder, IsGravikInTheUsersRoamingApplicationData)
{
    wxString appData;
    ASSERT_TRUE(wxGetEnv("APPDATA", &appData));
    EXPECT_EQ(DataFolder(), appData + "\\Gravik");
}
