#ifndef GRAVIK_TESTS_SUPPORT_SIMULATEDBALANCE_H
#define GRAVIK_TESTS_SUPPORT_SIMULATEDBALANCE_H

#include "core/balance/BalanceLine.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A balance at the far end of a pseudo-terminal, for the tests of the link to a balance. The
// link opens `path`, a symbolic link to the terminal's device that the balance keeps: unplugging
// closes the terminal and removes the link, plugging in again makes a new terminal and points
// the link at it, so that whoever reopens the same path finds the balance again.
//
// A thread of its own reads what comes in, keeps each line, and answers a request for a stable
// reading in the balance's protocol with the answer set; Send() sends a line unasked, as the
// balance's print key does. Every member may be called from any thread.
class SimulatedBalance
{
public:
    enum class Answer
    {
        Stable,
        Unstable,
        Overload,
        Underload,
        Error,
        // A line no balance sends.
        Garbage,
        // Nothing at all: the request stays pending.
        Silent
    };

    // Plugged in at once. Throws std::runtime_error when no terminal can be had.
    SimulatedBalance(BalanceProtocol protocol, std::string path);
    // Stops the thread, closes the terminal and removes the link.
    ~SimulatedBalance();
    SimulatedBalance(const SimulatedBalance&) = delete;
    SimulatedBalance& operator=(const SimulatedBalance&) = delete;

    // The line (without its line end) that a balance of `protocol` sends for `answer` and the
    // weight `number` `unit` ("100.0023", "g"). Protocols without an error line of their own
    // (A&D, generic) send garbage for Error; the generic one, which cannot tell a weight moving,
    // sends garbage for anything but Stable.
    static std::string AnswerLine(BalanceProtocol protocol, Answer answer, std::string_view number,
                                  std::string_view unit);

    const std::string& Path() const { return m_path; }
    // The terminal's own device ("/dev/pts/7"), empty while unplugged.
    std::string DevicePath() const;

    // What the next requests get; Stable with 100.0023 g at first.
    void SetAnswer(Answer answer);
    void SetWeight(std::string number, std::string unit);

    // Sends `line` and CR LF, unasked. Nothing is sent while unplugged.
    void Send(std::string_view line);

    // Every line that came in, without its line end, requests included.
    std::vector<std::string> Received() const;
    // Whether `count` lines have come in within `timeout`.
    bool WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const;

    void Unplug();
    void Replug();

    // Takes nothing more that is sent to it, as a busy balance or a stalled USB adapter: the
    // terminal holds what the link writes, and writing more waits, until TakeAgain() (or the
    // next Replug()).
    void StopTaking();
    void TakeAgain();

private:
    void Plug();
    void CloseTerminal();
    void Wake();
    void Run();
    void Respond(const std::string& line);

    const BalanceProtocol m_protocol;
    const std::string m_path;
    int m_wake[2] = {-1, -1};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    int m_master = -1;
    int m_slave = -1;
    std::string m_device;
    bool m_unplugWanted = false;
    bool m_stopWanted = false;
    Answer m_answer = Answer::Stable;
    std::string m_number = "100.0023";
    std::string m_unit = "g";
    std::vector<std::string> m_received;

    std::thread m_thread;
};

#endif // GRAVIK_TESTS_SUPPORT_SIMULATEDBALANCE_H
