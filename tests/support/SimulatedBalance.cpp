/*
 * Plays a balance on the master side of a pseudo-terminal whose slave device a symbolic link
 * points to. One thread sits in Run(), polling the terminal and a wake pipe; the lines it reads go
 * to Respond(), which records them and answers the protocol's request with a line from
 * AnswerLine(). Callers change the answer, the weight and the plugged state under m_mutex, and
 * wake the thread when it has to act. A terminal that the thread may be polling is closed by the
 * thread itself, or after it has ended. A negative m_master means unplugged.
 */
#include "support/SimulatedBalance.h"

#include "core/balance/LineSplitter.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace
{

std::string RightAligned(std::string_view text, std::size_t width, char fill = ' ')
{
    // Never cuts a longer text; without the comparison the unsigned difference would wrap round to
    // a huge count.
    return std::string(width > text.size() ? width - text.size() : 0, fill) + std::string(text);
}

std::string LeftAligned(std::string_view text, std::size_t width)
{
    return std::string(text) + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// The number's sign ('+' when it has none) and its digits.
std::pair<char, std::string_view> SignAndDigits(std::string_view number)
{
    if (!number.empty() && (number[0] == '+' || number[0] == '-'))
        return {number[0], number.substr(1)};
    return {'+', number};
}

const char kGarbage[] = "@@ 12ab!";

std::string MtSicsLine(SimulatedBalance::Answer answer, std::string_view number,
                       std::string_view unit)
{
    using Answer = SimulatedBalance::Answer;
    switch (answer)
    {
    case Answer::Stable:
        // "100.0023" is padded to ten places, sign included, which gives "S S   100.0023 g".
        return "S S " + RightAligned(number, 10) + " " + std::string(unit);
    case Answer::Unstable:
        return "S D " + RightAligned(number, 10) + " " + std::string(unit);
    case Answer::Overload:
        return "S +";
    case Answer::Underload:
        return "S -";
    case Answer::Error:
        return "EL";
    default:
        return kGarbage;
    }
}

std::string SbiLine(SimulatedBalance::Answer answer, std::string_view number, std::string_view unit)
{
    using Answer = SimulatedBalance::Answer;
    const auto [sign, digits] = SignAndDigits(number);
    // Sign, blank, eight places of digits, blank and three of unit make 14 characters, as in "+
    // 100.0023 g  "; the lines without a weight are padded to the same 14.
    const std::string weight = std::string(1, sign) + " " + RightAligned(digits, 8) + " ";
    switch (answer)
    {
    case Answer::Stable:
        return weight + LeftAligned(unit, 3);
    case Answer::Unstable:
        // Only the blanks in the unit's place tell this from a stable weight.
        return weight + "   ";
    case Answer::Overload:
        return LeftAligned("    H", 14);
    case Answer::Underload:
        return LeftAligned("    L", 14);
    case Answer::Error:
        return LeftAligned("  Err 123", 14);
    default:
        return kGarbage;
    }
}

std::string AndLine(SimulatedBalance::Answer answer, std::string_view number, std::string_view unit)
{
    using Answer = SimulatedBalance::Answer;
    const auto [sign, digits] = SignAndDigits(number);
    // The sign is taken off first so that the zeros go after it: "-12.3456" becomes "-00012.3456",
    // where padding the whole number would give "00-12.3456".
    const std::string data =
        std::string(1, sign) + RightAligned(digits, 10, '0') + RightAligned(unit, 3);
    switch (answer)
    {
    case Answer::Stable:
        return "ST," + data;
    case Answer::Unstable:
        return "US," + data;
    case Answer::Overload:
        return "OL,+9999999E+19";
    case Answer::Underload:
        return "OL,-9999999E+19";
    default:
        return kGarbage;
    }
}

std::string_view WithoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

// Adds `statusFlags`, and keeps the descriptor from the programs that the tests start.
void SetUp(int fd, int statusFlags)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | statusFlags);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Bytes that do not fit in the terminal's buffer are lost, as on a line that nobody reads.
void WriteWhatFits(int fd, std::string_view bytes)
{
    // Both descriptors written to are non-blocking, so a full buffer cannot hold up a caller that
    // has the mutex.
    [[maybe_unused]] const ssize_t written = write(fd, bytes.data(), bytes.size());
}

} // namespace

std::string SimulatedBalance::AnswerLine(BalanceProtocol protocol, Answer answer,
                                         std::string_view number, std::string_view unit)
{
    switch (protocol)
    {
    case BalanceProtocol::MtSics:
        return MtSicsLine(answer, number, unit);
    case BalanceProtocol::Sbi:
        return SbiLine(answer, number, unit);
    case BalanceProtocol::AnD:
        return AndLine(answer, number, unit);
    case BalanceProtocol::Generic:
        break;
    }
    // Only the generic protocol gets here, the others having returned from the switch.
    if (answer == Answer::Stable)
        return std::string(number) + " " + std::string(unit);
    return kGarbage;
}

SimulatedBalance::SimulatedBalance(BalanceProtocol protocol, std::string path)
    : m_protocol(protocol),
      m_path(std::move(path))
{
    if (pipe(m_wake) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    SetUp(m_wake[0], O_NONBLOCK);
    SetUp(m_wake[1], O_NONBLOCK);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Plug();
    }
    // Started last, since Run() uses the pipe and the terminal at once.
    m_thread = std::thread([this] { Run(); });
}

SimulatedBalance::~SimulatedBalance()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopWanted = true;
        Wake();
    }
    // The descriptors are closed only after the thread has ended, as it may still be polling them.
    m_thread.join();
    CloseTerminal();
    close(m_wake[0]);
    close(m_wake[1]);
}

std::string SimulatedBalance::DevicePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_device;
}

void SimulatedBalance::SetAnswer(Answer answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answer = answer;
}

void SimulatedBalance::SetWeight(std::string number, std::string unit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_number = std::move(number);
    m_unit = std::move(unit);
}

// The mutex keeps the terminal open during the write and the line apart from an answer of
// Respond().
void SimulatedBalance::Send(std::string_view line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_master >= 0)
        WriteWhatFits(m_master, std::string(line) + "\r\n");
}

std::vector<std::string> SimulatedBalance::Received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

bool SimulatedBalance::WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts all lines since construction, as m_received is never emptied, not even by unplugging;
    // returns at once when enough are there already.
    return m_changed.wait_for(lock, timeout, [&] { return m_received.size() >= count; });
}

void SimulatedBalance::Unplug()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_master < 0)
        return;
    // The thread may be waiting on the terminal: it closes it itself.
    m_unplugWanted = true;
    Wake();
    // Waiting lets go of the mutex, which Run() needs to close the terminal.
    m_changed.wait(lock, [&] { return m_master < 0; });
}

void SimulatedBalance::Replug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_master >= 0)
        return;
    Plug();
    // The thread is polling the pipe alone; woken, it takes up the new terminal.
    Wake();
}

void SimulatedBalance::StopTaking()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Output stopped as by flow control: the terminal's writers get no room at all.
    if (m_slave >= 0)
        tcflow(m_slave, TCOOFF);
}

void SimulatedBalance::TakeAgain()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_slave >= 0)
        tcflow(m_slave, TCOON);
}

// Needs m_mutex held and no terminal open, since it overwrites both descriptors.
void SimulatedBalance::Plug()
{
    char device[256] = {};
    if (openpty(&m_master, &m_slave, device, nullptr, nullptr) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    // No echo and no line editing: bytes go through as they are, as on a serial line. The slave
    // stays open here so that the master never sees a hang-up while the link has it closed.
    termios raw{};
    tcgetattr(m_slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    SetUp(m_master, O_NONBLOCK);
    SetUp(m_slave, 0);
    m_device = device;
    // Replaced in one step, so that the link never finds the path missing while plugged in.
    const std::string fresh = m_path + ".new";
    // A link left by an earlier run would make symlink() fail.
    unlink(fresh.c_str());
    if (symlink(device, fresh.c_str()) != 0 || rename(fresh.c_str(), m_path.c_str()) != 0)
    {
        // Kept before CloseTerminal(), whose own calls may overwrite errno.
        const std::string why = std::strerror(errno);
        CloseTerminal();
        throw std::runtime_error("symlink " + m_path + ": " + why);
    }
}

// Does nothing while unplugged. Closing the master hangs up the device for whoever still has it
// open. Called with m_mutex held, or once the thread has ended.
void SimulatedBalance::CloseTerminal()
{
    if (m_master < 0)
        return;
    close(m_master);
    close(m_slave);
    m_master = m_slave = -1;
    m_device.clear();
    unlink(m_path.c_str());
}

// Called after the change it announces, so that Run() finds that change when it looks. The byte's
// value does not matter.
void SimulatedBalance::Wake()
{
    // A full pipe wakes the thread just as well.
    WriteWhatFits(m_wake[1], std::string_view("", 1));
}

void SimulatedBalance::Run()
{
    LineSplitter splitter;
    for (;;)
    {
        int master = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopWanted)
                return;
            if (m_unplugWanted)
            {
                CloseTerminal();
                m_unplugWanted = false;
                // Half a line from the old terminal must not run into the first one from the new.
                splitter = LineSplitter();
                m_changed.notify_all();
            }
            master = m_master;
        }
        // The pipe comes first, so that while unplugged a count of 1 leaves the terminal out and
        // its revents at 0.
        pollfd fds[] = {{m_wake[0], POLLIN, 0}, {master, POLLIN, 0}};
        if (poll(fds, master >= 0 ? 2 : 1, -1) <= 0)
            continue;
        char bytes[256];
        // Emptied, or poll() would return at once for ever; the pipe being non-blocking ends the
        // loop. The flags are looked at again after this, so no wake is lost.
        while (read(m_wake[0], bytes, sizeof bytes) > 0)
        {
        }
        if (master < 0 || !(fds[1].revents & POLLIN))
            continue;
        // Read without the mutex, which is possible because no other thread closes a terminal this
        // one has picked up.
        const ssize_t got = read(master, bytes, sizeof bytes);
        if (got <= 0)
            continue;
        // A read may end inside a line or bring several, so the splitter outlives each turn of the
        // loop.
        for (const std::string& line : splitter.Feed(std::string_view(bytes, std::size_t(got))))
            Respond(line);
    }
}

void SimulatedBalance::Respond(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Recorded before it is answered, under one lock: whoever has the answer also finds the
    // request in Received().
    m_received.push_back(line);
    m_changed.notify_all();
    const std::string_view request = WithoutLineEnd(StableReadingRequest(m_protocol));
    // A request is matched without its line end, "S" for "S\r\n"; a protocol with an empty request
    // gets no answers, whatever comes in.
    if (request.empty() || line != request || m_answer == Answer::Silent)
        return;
    WriteWhatFits(m_master, AnswerLine(m_protocol, m_answer, m_number, m_unit) + "\r\n");
}
