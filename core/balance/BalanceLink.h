#ifndef GRAVIK_CORE_BALANCELINK_H
#define GRAVIK_CORE_BALANCELINK_H

#include "core/balance/BalanceLinkSettings.h"

#include <wx/string.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// A balance's serial port, read on a thread of its own. Each line the balance sends (without its
// line end) is handed to `onLine`, and the port going away and coming back, or taking nothing sent
// to it, to `onState`, both ON THE LINK'S THREAD: a window passes them on to its own thread and
// never waits on the port. A port that goes away (a balance unplugged) is opened again, at the same
// path, about every second until it is back. What is sent is written without waiting on it: a port
// that has not taken it within the send limit (a busy balance, a stalled USB adapter) has it thrown
// away, and reading goes on. Closing, from any state, stops the thread at once, even with bytes
// the port never took: after Close() returns no handler runs again.

enum class LinkState
{
    Connected, // the port is open (again) and read
    Lost,      // the port went away; it is being opened again
    Stalled    // the port took nothing within the send limit: what was sent is thrown away
};

// How long the port has to take what is sent to it: a command of a few bytes takes milliseconds
// even at the slowest speed.
constexpr std::chrono::milliseconds kSendLimit(2000);

class BalanceLink
{
public:
    using LineHandler = std::function<void(const std::string& line)>;
    using StateHandler = std::function<void(LinkState state)>;

    BalanceLink(LineHandler onLine, StateHandler onState,
                std::chrono::milliseconds sendLimit = kSendLimit);
    ~BalanceLink();
    BalanceLink(const BalanceLink&) = delete;
    BalanceLink& operator=(const BalanceLink&) = delete;

    // Closes what was open, then opens the port of `settings` with its speed and framing. On
    // failure nothing is open and `reason` says why, in Polish, as a whole sentence.
    [[nodiscard]] bool Open(const BalanceLinkSettings& settings, wxString& reason);

    // Opens the port of `settings` as Open does, but a port that cannot be opened now is waited
    // for as one that went away: tried again about every second, and Connected told when it
    // opens. False, with `reason`, while it is waited for.
    [[nodiscard]] bool OpenOrAwait(const BalanceLinkSettings& settings, wxString& reason);

    // Stops reading, or waiting for the port to come back, and closes it.
    void Close();

    // Sends `bytes` to the balance, after whatever was sent before, and returns at once; dropped
    // while the port is away or closed.
    void Send(const std::string& bytes);

private:
    struct Port;
    // Opens the port; when it cannot be opened and `await` holds, starts waiting for it.
    bool Start(const BalanceLinkSettings& settings, wxString& reason, bool await);

    LineHandler m_onLine;
    StateHandler m_onState;
    std::chrono::milliseconds m_sendLimit;
    std::unique_ptr<Port> m_port;
};

// Why a port could not be opened, from the system's error number for it (errno on POSIX systems,
// GetLastError's code on Windows) and its text: one Polish sentence that names the port.
[[nodiscard]] wxString PortOpenFault(const std::string& path, int error,
                                     const std::string& systemText);

#endif // GRAVIK_CORE_BALANCELINK_H
