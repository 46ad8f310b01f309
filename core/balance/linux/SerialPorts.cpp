#include "core/balance/SerialPorts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;

namespace
{

// The families of tty devices a balance's port is: USB adapters, USB modems (CDC ACM), and the
// computer's own UARTs.
constexpr std::string_view kFamilies[] = {"ttyUSB", "ttyACM", "ttyS"};

// The first line of a sysfs attribute file; empty when it cannot be read.
std::string Attribute(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// What sysfs says of the tty `name`: the USB device's product and maker found above it, or its
// kind; nothing when the tty has no device behind it.
std::optional<wxString> Describe(const std::string& name)
{
    const fs::path tty = fs::path("/sys/class/tty") / name;
    std::error_code error;
    const fs::path device = fs::canonical(tty / "device", error);
    if (error)
        return std::nullopt;
    // The kernel makes a ttyS for every UART slot it might have; those without a UART behind
    // them say type 0.
    if (name.rfind("ttyS", 0) == 0 && Attribute(tty / "type") == "0")
        return std::nullopt;
    for (fs::path dir = device; dir.has_relative_path(); dir = dir.parent_path())
    {
        const std::string product = Attribute(dir / "product");
        if (product.empty())
            continue;
        const std::string maker = Attribute(dir / "manufacturer");
        return wxString::FromUTF8(maker.empty() ? product : product + " (" + maker + ")");
    }
    return name.rfind("ttyS", 0) == 0 ? wxString(L"Port szeregowy") : wxString();
}

} // namespace

std::vector<SerialPortInfo> ListSerialPorts()
{
    std::vector<SerialPortInfo> ports;
    std::error_code error;
    std::map<std::string, wxString> found; // by tty name, in name order
    for (const fs::directory_entry& entry : fs::directory_iterator("/dev", error))
    {
        const std::string name = entry.path().filename().string();
        const bool family = std::any_of(std::begin(kFamilies), std::end(kFamilies),
                                        [&](std::string_view f) { return name.rfind(f, 0) == 0; });
        if (!family)
            continue;
        if (const std::optional<wxString> description = Describe(name))
            found[name] = *description;
    }
    for (const auto& [name, description] : found)
        ports.push_back({"/dev/" + name, description});
    // The names by-id stay the same whichever order the adapters are plugged in.
    std::vector<SerialPortInfo> byId;
    for (const fs::directory_entry& entry : fs::directory_iterator("/dev/serial/by-id", error))
    {
        const std::string target = fs::canonical(entry.path(), error).filename().string();
        const auto tty = found.find(target);
        if (!error && tty != found.end())
            byId.push_back({entry.path().string(), tty->second});
    }
    std::sort(byId.begin(), byId.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.path < b.path; });
    ports.insert(ports.end(), byId.begin(), byId.end());
    return ports;
}
