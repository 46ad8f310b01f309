// Balances with a protocol of their own, or only a print key, that send a number and a unit:
// no more than that is read from them, and without a unit a line is no reading, since nothing
// tells a weight from any other number.

#include "core/balance/BalanceLineReaders.h"

BalanceLine ReadGenericLine(std::string_view line)
{
    return WithUnit(ReadWeight(BalanceLine::Kind::Stable, line));
}
