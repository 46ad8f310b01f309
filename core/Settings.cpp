#include "core/Settings.h"

#include "calc/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace
{

// Keys keep their order: a later version's go back in the order it wrote them.
using Json = nlohmann::ordered_json;

const char kRecentFilesKey[] = "recentFiles";

// Far deeper than any settings, and shallow enough that writing them back cannot exhaust the
// stack.
constexpr int kMaxDepth = 16;

// Whether a file can have `path` as its name.
bool CanNameAFile(const wxString& path)
{
    return !path.empty() && path.find(wxUniChar(0)) == wxString::npos;
}

} // namespace

void Settings::AddRecentFile(const wxString& path)
{
    if (!CanNameAFile(path))
        return;
    m_recentFiles.erase(std::remove(m_recentFiles.begin(), m_recentFiles.end(), path),
                        m_recentFiles.end());
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > kRecentFiles)
        m_recentFiles.resize(kRecentFiles);
}

bool Settings::operator==(const Settings& other) const
{
    return m_recentFiles == other.m_recentFiles && m_otherKeys == other.m_otherKeys;
}

std::string SettingsText(const Settings& settings)
{
    Json recentFiles = Json::array();
    for (const wxString& path : settings.m_recentFiles)
        recentFiles.push_back(path.utf8_string());
    Json root = {{kRecentFilesKey, std::move(recentFiles)}};
    // The other keys are a JSON object's text that this program wrote itself.
    root.update(Json::parse(settings.m_otherKeys));
    // A path that is no valid Unicode (which a file name the system gave should never be) is
    // written with replacement characters rather than not at all.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

SettingsRead ReadSettings(std::string_view text)
{
    SettingsRead read;
    if (text.size() > kMaxSettingsBytes)
    {
        read.fault = L"plik jest zbyt duży";
        return read;
    }

    bool tooDeep = false;
    const Json::parser_callback_t guard = [&](int depth, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::key || event == Json::parse_event_t::object_end ||
            event == Json::parse_event_t::array_end || depth <= kMaxDepth)
            return true;
        tooDeep = true;
        return false;
    };
    Json root = Json::parse(text.begin(), text.end(), guard, false);
    if (root.is_discarded())
    {
        read.fault = L"plik jest niekompletny lub nie jest w formacie JSON";
        return read;
    }
    if (tooDeep)
    {
        read.fault = L"plik ma niepoprawną budowę";
        return read;
    }
    if (!root.is_object())
    {
        read.fault = L"plik nie jest plikiem ustawień programu Gravik";
        return read;
    }

    Settings settings;
    const auto recentFiles = root.find(kRecentFilesKey);
    if (recentFiles != root.end())
    {
        if (!recentFiles->is_array())
        {
            read.fault = wxString(L"pole „") + kRecentFilesKey + L"” ma niewłaściwy typ";
            return read;
        }
        for (std::size_t i = 0; i < recentFiles->size(); ++i)
        {
            const Json& entry = (*recentFiles)[i];
            if (!entry.is_string())
            {
                read.fault = wxString(L"pole „") + kRecentFilesKey + "[" + FormatInt(long(i)) +
                             L"]” ma niewłaściwy typ";
                return read;
            }
            const wxString path = wxString::FromUTF8(entry.get_ref<const std::string&>());
            if (!CanNameAFile(path))
            {
                read.fault = L"ostatnio otwierany plik nr " + FormatInt(long(i + 1)) +
                             L" ma niepoprawną nazwę";
                return read;
            }
            auto& kept = settings.m_recentFiles;
            if (kept.size() < Settings::kRecentFiles &&
                std::find(kept.begin(), kept.end(), path) == kept.end())
                kept.push_back(path);
        }
        root.erase(recentFiles);
    }
    settings.m_otherKeys = root.dump(-1, ' ', false, Json::error_handler_t::replace);
    read.settings = std::move(settings);
    return read;
}
