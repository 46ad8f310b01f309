#ifndef GRAVIK_CORE_PORTFAULT_H
#define GRAVIK_CORE_PORTFAULT_H

// The causes of a port that would not open which PortOpenFault (core/balance/BalanceLink.h)
// words for the user, each platform telling them from its own error numbers.
enum class PortFault
{
    NoAccess,  // the user may not open the port: on POSIX systems, not in the group "dialout"
    Missing,   // no such port: the balance is not plugged in
    Busy,      // another program has the port open
    NotSerial, // the path names something that is no serial port
    Other,     // any other: the system's own text says what
};

// The cause of the system's error number `error` (errno on POSIX systems, GetLastError's code on
// Windows).
[[nodiscard]] PortFault PortFaultOf(int error);

#endif // GRAVIK_CORE_PORTFAULT_H
