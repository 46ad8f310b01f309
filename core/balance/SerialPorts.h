#ifndef GRAVIK_CORE_SERIALPORTS_H
#define GRAVIK_CORE_SERIALPORTS_H

#include <wx/string.h>

#include <string>
#include <vector>

// The serial ports of this computer that a balance may be on, each with what the system says of
// it: its USB product and maker, or its kind.
struct SerialPortInfo
{
    std::string path;     // "/dev/ttyUSB0", "COM3": what the link opens
    wxString description; // "USB Serial (FTDI)"; empty when the system says nothing
};

// The ports found now, in the order the system names them; none when there are none.
[[nodiscard]] std::vector<SerialPortInfo> ListSerialPorts();

// The port as the port list shows it: "/dev/ttyUSB0 – USB Serial (FTDI)", or the path alone.
[[nodiscard]] wxString PortLabel(const SerialPortInfo& port);

// The path in a port list's entry or a typed path: what comes before " – ", without blanks.
[[nodiscard]] std::string PortPath(const wxString& label);

#endif // GRAVIK_CORE_SERIALPORTS_H
