#ifndef GRAVIK_CORE_BALANCELINE_H
#define GRAVIK_CORE_BALANCELINE_H

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The line protocols a balance speaks on its serial port. Generic takes any line that is a
// number and a unit, for balances that only print.
enum class BalanceProtocol
{
    MtSics,
    Sbi,
    AnD,
    Generic
};

// What one line of a balance says.
struct BalanceLine
{
    enum class Kind
    {
        Stable,
        Unstable,
        Overload,
        Underload,
        Error,
        NoReading
    };
    Kind kind = Kind::NoReading;
    // For Stable/Unstable: the number as the balance sent it, blanks (also those after the sign)
    // removed, nothing else changed ("+00100.0023", "-12,5"); readable by ReadNumber.
    std::string number;
    // The unit symbol as sent ("g", "kg", "mg", "t"). Empty only where an empty unit field is
    // what says a weight is unstable (SBI); a stable weight without its unit is no reading.
    std::string unit;
    // For Error: the balance's code ("ES", "ET", "EL", "Err 123"); else empty.
    std::string code;
};

// Reads one line; a line end left on it is no part of it. Never fails: what is not understood
// is NoReading.
[[nodiscard]] BalanceLine ReadBalanceLine(BalanceProtocol protocol, std::string_view line);

// What to send to ask for one stable reading: "S\r\n", "\x1bP\r\n", "Q\r\n"; empty for Generic
// (it only listens).
[[nodiscard]] std::string_view StableReadingRequest(BalanceProtocol protocol);

// Why a line that is not stored (anything but Stable) was not, as shown on "Pomiary": one
// Polish sentence ending in "– pomiar nie został dodany.". `sent` is the line as it came, quoted
// (shortened) when it is no reading. Empty for a Stable line, whose unit is the caller's to check.
[[nodiscard]] wxString NotStoredReason(const BalanceLine& line, std::string_view sent);

#endif // GRAVIK_CORE_BALANCELINE_H
