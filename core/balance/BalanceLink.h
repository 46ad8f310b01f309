#ifndef GRAVIK_CORE_BALANCELINK_H
#define GRAVIK_CORE_BALANCELINK_H

#include "core/balance/BalanceLinkSettings.h"

#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>

// A balance's serial port, read on a thread of its own. Each line the balance sends (without its
// line end) is handed to `onLine`, and the port going away and coming back to `onState`, both ON
// THE LINK'S THREAD: a window passes them on to its own thread and never waits on the port. A port
// that goes away (a balance unplugged) is opened again, at the same path, about every second until
// it is back. Closing, from any state, stops the thread: after Close() returns no handler runs
// again.

enum class LinkState
{
    Connected, // the port is open again and read
    Lost       // the port went away; it is being opened again
};

class BalanceLink
{
public:
    using LineHandler = std::function<void(const std::string& line)>;
    using StateHandler = std::function<void(LinkState state)>;

    BalanceLink(LineHandler onLine, StateHandler onState);
    ~BalanceLink();
    BalanceLink(const BalanceLink&) = delete;
    BalanceLink& operator=(const BalanceLink&) = delete;

    // Closes what was open, then opens the port of `settings` with its speed and framing. On
    // failure nothing is open and `reason` says why, in Polish, as a whole sentence.
    [[nodiscard]] bool Open(const BalanceLinkSettings& settings, wxString& reason);

    // Stops reading, or waiting for the port to come back, and closes it.
    void Close();

    // Sends `bytes` to the balance, after whatever was sent before; dropped while the port is
    // away or closed.
    void Send(const std::string& bytes);

private:
    struct Port;
    LineHandler m_onLine;
    StateHandler m_onState;
    std::unique_ptr<Port> m_port;
};

// Why a port could not be opened, from the system's error number for it (errno on POSIX systems,
// GetLastError's code on Windows) and its text: one Polish sentence that names the port.
[[nodiscard]] wxString PortOpenFault(const std::string& path, int error,
                                     const std::string& systemText);

#endif // GRAVIK_CORE_BALANCELINK_H
