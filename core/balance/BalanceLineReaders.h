#ifndef GRAVIK_CORE_BALANCELINEREADERS_H
#define GRAVIK_CORE_BALANCELINEREADERS_H

#include "core/balance/BalanceLine.h"

#include <string_view>

// One reader per protocol, each given a line without its line end; ReadBalanceLine picks one.
BalanceLine ReadMtSicsLine(std::string_view line);
BalanceLine ReadSbiLine(std::string_view line);
BalanceLine ReadAndLine(std::string_view line);
BalanceLine ReadGenericLine(std::string_view line);

// What every protocol reads alike.

// A weight as balances print it: an optional sign, any blanks, digits with at most one "." or
// ",", then either nothing or blanks (or none) and a unit symbol of a few letters. The result is of
// `kind` with its number and unit; NoReading when the text is anything else or its number is
// out of a double's range.
BalanceLine ReadWeight(BalanceLine::Kind kind, std::string_view text);

// `line` when it has a unit, else NoReading: a weight without its unit could be in any unit.
BalanceLine WithUnit(BalanceLine line);

#endif // GRAVIK_CORE_BALANCELINEREADERS_H
