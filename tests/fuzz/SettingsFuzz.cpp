// The settings reader: whatever the bytes, it never crashes, what it refuses it refuses whole and
// says why, and what it accepts is a list the File menu could show (at most five files, each once,
// each a name a file can have) that it writes back, a later version's keys with it, and reads
// again as it was.

#include "FuzzInput.h"

#include "core/record/Settings.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxString input = DecodeLeniently(std::string(reinterpret_cast<const char*>(data), size));
    const SettingsRead read =
        ReadSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.fault.empty())
    {
        FUZZ_CHECK(read.settings == Settings(), input);
        return 0;
    }
    const std::vector<wxString>& recent = read.settings.RecentFiles();
    FUZZ_CHECK(recent.size() <= Settings::kRecentFiles, input);
    for (auto path = recent.begin(); path != recent.end(); ++path)
    {
        FUZZ_CHECK(!path->empty() && path->find(wxUniChar(0)) == wxString::npos, *path);
        FUZZ_CHECK(std::find(recent.begin(), path, *path) == path, *path);
    }

    const SettingsRead again = ReadSettings(SettingsText(read.settings));
    FUZZ_CHECK(again.fault.empty(), again.fault);
    FUZZ_CHECK(again.settings == read.settings, input);

    // A file opened again keeps the list within its rules, and the other keys as they were.
    Settings opened = read.settings;
    opened.AddRecentFile("/opened.gravik");
    const SettingsRead reopened = ReadSettings(SettingsText(opened));
    FUZZ_CHECK(reopened.settings == opened, input);
    FUZZ_CHECK(IsPortSpeed(read.settings.BalanceLink().speed), input);
    FUZZ_CHECK(opened.RecentFiles().front() == "/opened.gravik", input);
    return 0;
}
