/*
 * Turns a port into its entry in the port list and an entry, or a typed path, back into the path.
 */
#include "core/balance/SerialPorts.h"

namespace
{

const wchar_t kSeparator[] = L" – ";

} // namespace

wxString PortLabel(const SerialPortInfo& port)
{
    const wxString path = wxString::FromUTF8(port.path);
    return port.description.empty() ? path : path + kSeparator + port.description;
}

std::string PortPath(const wxString& label)
{
    // Without a separator, the whole text is the path.
    const std::size_t at = label.find(kSeparator);
    wxString path = at == wxString::npos ? label : label.substr(0, at);
    return path.Trim(true).Trim(false).utf8_string();
}
