#include "core/record/Settings.h"

#include "calc/Numbers.h"
#include "core/files/FileFaults.h"
#include "core/files/JsonEnvelope.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace
{

// Keys keep their order: a later version's go back in the order it wrote them.
using Json = nlohmann::ordered_json;

const char kRecentFilesKey[] = "recentFiles";
const char kBalanceLinkKey[] = "balanceLink";
const char kPortKey[] = "port";
const char kProtocolKey[] = "protocol";
const char kSpeedKey[] = "speed";
const char kFramingKey[] = "framing";
const char kConnectedKey[] = "connected";

// Far deeper than any settings, and shallow enough that writing them back cannot exhaust the
// stack.
constexpr int kMaxDepth = 16;
// Each value takes a byte at least: nothing but the size limits their count.
const JsonEnvelope kEnvelope = {kMaxSettingsBytes,   kMaxSettingsBytes, kMaxDepth,
                                L"plikiem ustawień", nullptr,           0};

// Whether a file can have `path` as its name.
bool CanNameAFile(const wxString& path)
{
    return !path.empty() && path.find(wxUniChar(0)) == wxString::npos;
}

// The balance link's object, read into `link`, `connected` and `otherKeys`; the fault when it
// cannot be.
wxString ReadBalanceLink(Json object, BalanceLinkSettings& link, bool& connected,
                         std::string& otherKeys)
{
    const wxString prefix = wxString(kBalanceLinkKey) + ".";
    if (!object.is_object())
        return FieldOfWrongType(kBalanceLinkKey);
    const auto text = [&](const char* key, std::string& value) -> wxString {
        const auto found = object.find(key);
        if (found == object.end())
            return {};
        if (!found->is_string())
            return FieldOfWrongType(prefix + key);
        value = found->get<std::string>();
        object.erase(found);
        return {};
    };
    std::string port;
    std::string protocol(ProtocolName(link.protocol).utf8_string());
    std::string framing(FramingName(link.framing));
    for (const auto& [key, value] : {std::pair{kPortKey, &port}, std::pair{kProtocolKey, &protocol},
                                     std::pair{kFramingKey, &framing}})
        if (const wxString fault = text(key, *value); !fault.empty())
            return fault;
    if (!port.empty() && !CanNameAFile(wxString::FromUTF8(port)))
        return L"port wagi ma niepoprawną nazwę";
    const std::optional<BalanceProtocol> knownProtocol =
        ProtocolNamed(wxString::FromUTF8(protocol));
    if (!knownProtocol)
        return L"nieznany protokół wagi";
    const std::optional<Framing> knownFraming = FramingNamed(framing);
    if (!knownFraming)
        return L"nieznany format znaku portu wagi";
    unsigned speed = link.speed;
    if (const auto found = object.find(kSpeedKey); found != object.end())
    {
        if (!found->is_number_unsigned())
            return FieldOfWrongType(prefix + kSpeedKey);
        const auto value = found->get<unsigned long long>();
        if (value > kPortSpeeds.back() || !IsPortSpeed(unsigned(value)))
            return L"nieznana prędkość portu wagi";
        speed = unsigned(value);
        object.erase(found);
    }
    if (const auto found = object.find(kConnectedKey); found != object.end())
    {
        if (!found->is_boolean())
            return FieldOfWrongType(prefix + kConnectedKey);
        connected = found->get<bool>();
        object.erase(found);
    }
    link = {port, *knownProtocol, speed, *knownFraming};
    otherKeys = object.dump(-1, ' ', false, Json::error_handler_t::replace);
    return {};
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
    return m_recentFiles == other.m_recentFiles && m_balanceLink == other.m_balanceLink &&
           m_balanceConnected == other.m_balanceConnected && m_otherKeys == other.m_otherKeys &&
           m_otherLinkKeys == other.m_otherLinkKeys;
}

std::string SettingsText(const Settings& settings)
{
    Json recentFiles = Json::array();
    for (const wxString& path : settings.m_recentFiles)
        recentFiles.push_back(path.utf8_string());
    Json root = {{kRecentFilesKey, std::move(recentFiles)}};
    // A link never chosen is not written, so that settings without one stay as they were.
    const BalanceLinkSettings& link = settings.m_balanceLink;
    if (link != BalanceLinkSettings() || settings.m_balanceConnected ||
        settings.m_otherLinkKeys != "{}")
    {
        Json object = {{kPortKey, link.port},
                       {kProtocolKey, ProtocolName(link.protocol).utf8_string()},
                       {kSpeedKey, link.speed},
                       {kFramingKey, std::string(FramingName(link.framing))}};
        // Only while it holds, so that settings of a link never connected stay as they were.
        if (settings.m_balanceConnected)
            object[kConnectedKey] = true;
        object.update(Json::parse(settings.m_otherLinkKeys));
        root[kBalanceLinkKey] = std::move(object);
    }
    // The other keys are a JSON object's text that this program wrote itself.
    root.update(Json::parse(settings.m_otherKeys));
    // A path that is no valid Unicode (which a file name the system gave should never be) is
    // written with replacement characters rather than not at all.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

SettingsRead ReadSettings(std::string_view text)
{
    SettingsRead read;
    JsonEnvelopeRead<Json> file = ReadJsonEnvelope<Json>(kEnvelope, text);
    if (!file.fault.empty())
    {
        read.fault = file.fault;
        return read;
    }
    Json& root = file.root;

    Settings settings;
    const auto recentFiles = root.find(kRecentFilesKey);
    if (recentFiles != root.end())
    {
        if (!recentFiles->is_array())
        {
            read.fault = FieldOfWrongType(kRecentFilesKey);
            return read;
        }
        for (std::size_t i = 0; i < recentFiles->size(); ++i)
        {
            const Json& entry = (*recentFiles)[i];
            if (!entry.is_string())
            {
                read.fault =
                    FieldOfWrongType(wxString(kRecentFilesKey) + "[" + FormatInt(long(i)) + "]");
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
    if (const auto link = root.find(kBalanceLinkKey); link != root.end())
    {
        read.fault = ReadBalanceLink(*link, settings.m_balanceLink, settings.m_balanceConnected,
                                     settings.m_otherLinkKeys);
        if (!read.fault.empty())
            return read;
        root.erase(link);
    }
    settings.m_otherKeys = root.dump(-1, ' ', false, Json::error_handler_t::replace);
    read.settings = std::move(settings);
    return read;
}
