#ifndef GRAVIK_CORE_BALANCELINKSETTINGS_H
#define GRAVIK_CORE_BALANCELINKSETTINGS_H

#include "core/balance/BalanceLine.h"

#include <wx/string.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

// How the balance is reached: its port, the protocol it speaks, and the port's speed and framing.

// Data bits, parity and stop bits, as a balance's manual names them.
enum class Framing
{
    Bits8N1,
    Bits7O1,
    Bits7E1,
    Bits8E1
};

// The speeds a balance's port is set to, in bits per second.
constexpr std::array<unsigned, 8> kPortSpeeds = {1200,  2400,  4800,  9600,
                                                 19200, 38400, 57600, 115200};

struct BalanceLinkSettings
{
    // The port's path ("/dev/ttyUSB0", "COM3"); empty when none was chosen.
    std::string port;
    BalanceProtocol protocol = BalanceProtocol::MtSics;
    unsigned speed = 9600;
    Framing framing = Framing::Bits8N1;

    bool operator==(const BalanceLinkSettings& other) const;
    bool operator!=(const BalanceLinkSettings& other) const { return !(*this == other); }
};

// "8N1", "7O1", "7E1", "8E1".
[[nodiscard]] std::string_view FramingName(Framing framing);
[[nodiscard]] std::optional<Framing> FramingNamed(std::string_view name);

// The protocol's short name, as the status line and the settings file give it: "MT-SICS", "SBI",
// "A&D", "Ogólny".
[[nodiscard]] wxString ProtocolName(BalanceProtocol protocol);
[[nodiscard]] std::optional<BalanceProtocol> ProtocolNamed(const wxString& name);

// Whether `speed` is one of kPortSpeeds.
[[nodiscard]] bool IsPortSpeed(unsigned speed);

// The status line of a link that is up: "Waga: połączona (COM3, MT-SICS, 9600 8N1)".
[[nodiscard]] wxString ConnectedStatus(const BalanceLinkSettings& settings);

#endif // GRAVIK_CORE_BALANCELINKSETTINGS_H
