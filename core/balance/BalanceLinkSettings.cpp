/*
 * Converts framings and protocols to their names and back, and builds the status text from the
 * same names. Both lookups by name walk a table and compare exactly, so whatever name one
 * direction gives for a listed value, the other finds again.
 */
#include "core/balance/BalanceLinkSettings.h"

#include "calc/Numbers.h"

#include <algorithm>

namespace
{

struct FramingEntry
{
    Framing framing;
    std::string_view name;
};
// The first entry doubles as the fallback of FramingName. The names view string literals, so a
// returned view never dangles.
constexpr FramingEntry kFramings[] = {{Framing::Bits8N1, "8N1"},
                                      {Framing::Bits7O1, "7O1"},
                                      {Framing::Bits7E1, "7E1"},
                                      {Framing::Bits8E1, "8E1"}};

// ProtocolNamed searches only this list: a protocol left out would still have a name but could not
// be found by it.
constexpr BalanceProtocol kProtocols[] = {BalanceProtocol::MtSics, BalanceProtocol::Sbi,
                                          BalanceProtocol::AnD, BalanceProtocol::Generic};

} // namespace

bool BalanceLinkSettings::operator==(const BalanceLinkSettings& other) const
{
    // A field added to the settings has to be compared here too; operator!= follows by negating
    // this result.
    return port == other.port && protocol == other.protocol && speed == other.speed &&
           framing == other.framing;
}

std::string_view FramingName(Framing framing)
{
    for (const FramingEntry& entry : kFramings)
        if (entry.framing == framing)
            return entry.name;
    return kFramings[0].name;
}

std::optional<Framing> FramingNamed(std::string_view name)
{
    for (const FramingEntry& entry : kFramings)
        if (entry.name == name)
            return entry.framing;
    return std::nullopt;
}

wxString ProtocolName(BalanceProtocol protocol)
{
    switch (protocol)
    {
    case BalanceProtocol::MtSics:
        return "MT-SICS";
    case BalanceProtocol::Sbi:
        return "SBI";
    case BalanceProtocol::AnD:
        return "A&D";
    case BalanceProtocol::Generic:
        break;
    }
    return L"Ogólny";
}

std::optional<BalanceProtocol> ProtocolNamed(const wxString& name)
{
    // Names come from ProtocolName itself, so there is no second spelling to keep in step. Case
    // counts: "sbi" finds nothing.
    for (BalanceProtocol protocol : kProtocols)
        if (ProtocolName(protocol) == name)
            return protocol;
    return std::nullopt;
}

bool IsPortSpeed(unsigned speed)
{
    return std::find(kPortSpeeds.begin(), kPortSpeeds.end(), speed) != kPortSpeeds.end();
}

wxString ConnectedStatus(const BalanceLinkSettings& settings)
{
    return L"Waga: połączona (" + wxString::FromUTF8(settings.port) + ", " +
           ProtocolName(settings.protocol) + ", " + FormatInt(long(settings.speed)) + " " +
           wxString(std::string(FramingName(settings.framing))) + ")";
}
