/*
 * Lists the serial ports Windows has now, from the registry's SERIALCOMM key, which maps device
 * names to port names. FriendlyNames collects descriptions from the device installation database,
 * and the two are joined by port name, so a port without a friendly name is still listed, with an
 * empty description.
 */
#include "core/balance/SerialPorts.h"

// windows.h first: the device installation header needs its types.
#include <windows.h>

#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <map>

namespace
{

// A registry string value's text, read as UTF-16.
std::wstring RegistryText(HKEY key, const wchar_t* name)
{
    // The buffer starts zeroed and its last character is not offered to the call, so the text ends
    // properly even when the value was stored without a terminator. A value too long for it fails
    // and reads as empty.
    wchar_t text[256] = {};
    DWORD bytes = sizeof(text) - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    return text;
}

// The ports' friendly names that the device manager shows ("USB Serial Device (COM3)"), by port
// name, with the port's name left out of them.
std::map<std::wstring, std::wstring> FriendlyNames()
{
    std::map<std::wstring, std::wstring> names;
    const HDEVINFO devices =
        SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE)
        return names;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof(device);
    for (DWORD i = 0; SetupDiEnumDeviceInfo(devices, i, &device); ++i)
    {
        // The device's hardware key is where its PortName value lies.
        const HKEY key =
            SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        const std::wstring port = RegistryText(key, L"PortName");
        RegCloseKey(key);
        wchar_t friendly[256] = {};
        if (port.empty() || !SetupDiGetDeviceRegistryPropertyW(
                                devices, &device, SPDRP_FRIENDLYNAME, nullptr,
                                reinterpret_cast<BYTE*>(friendly), sizeof(friendly) - 2, nullptr))
            continue;
        std::wstring name = friendly;
        const std::wstring suffix = L" (" + port + L")";
        // For "COM3" the suffix is " (COM3)", 7 characters, so "USB Serial Device (COM3)" is cut
        // from 24 to 17. A name that is nothing but the suffix is kept.
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            name.erase(name.size() - suffix.size());
        names[port] = name;
    }
    SetupDiDestroyDeviceInfoList(devices);
    return names;
}

// "COM3" before "COM10".
bool ComesBefore(const SerialPortInfo& a, const SerialPortInfo& b)
{
    // The shorter name goes first, and names of equal length compare as text.
    return a.path.size() != b.path.size() ? a.path.size() < b.path.size() : a.path < b.path;
}

} // namespace

std::vector<SerialPortInfo> ListSerialPorts()
{
    std::vector<SerialPortInfo> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return ports;
    const std::map<std::wstring, std::wstring> friendly = FriendlyNames();
    for (DWORD i = 0;; ++i)
    {
        wchar_t name[256] = {};
        // Set anew on each pass, because RegEnumValueW overwrites it with the length of the name
        // it found.
        DWORD nameLength = 255;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const std::wstring port = RegistryText(key, name);
        if (port.empty())
            continue;
        const auto description = friendly.find(port);
        ports.push_back({wxString(port).utf8_string(), description == friendly.end()
                                                           ? wxString()
                                                           : wxString(description->second)});
    }
    RegCloseKey(key);
    std::sort(ports.begin(), ports.end(), ComesBefore);
    return ports;
}
