/*
 * Supplies, among others, the command that asks a balance for a reading in each protocol, ended by
 * CR LF; Generic has none and gets an empty view.
 */
#include "core/BalanceLine.h"

BalanceLine ReadBalanceLine(BalanceProtocol, std::string_view)
{
    return {};
}

std::string_view StableReadingRequest(BalanceProtocol protocol)
{
    switch (protocol)
    {
    case BalanceProtocol::MtSics:
        return "S\r\n";
    case BalanceProtocol::Sbi:
        return "\x1bP\r\n";
    case BalanceProtocol::AnD:
        return "Q\r\n";
    case BalanceProtocol::Generic:
        break;
    }
    return {};
}

wxString NotStoredReason(const BalanceLine&, std::string_view)
{
    return wxString::FromUTF8("Wynik niestabilny – pomiar nie został dodany.");
}
