/*
 * Checks the simulated balance that other tests can talk to, in two stages. The lines it composes
 * are first fed straight to ReadBalanceLine, with no terminal between. Then the balance is created
 * at a path in a temporary folder, a Port opens that path as a client, and requests and answers
 * pass through it byte by byte. The balance has to exist before the Port is opened, since it
 * provides the path. Waits are bounded by kPatience, so a missing answer fails a test rather than
 * hanging it.
 */
#include "support/SimulatedBalance.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

using Answer = SimulatedBalance::Answer;
using Kind = BalanceLine::Kind;
using namespace std::chrono_literals;

namespace
{

// Long enough for any machine; only a failing test waits it out.
constexpr auto kPatience = 5s;

// The port as the link opens it: plain POSIX, raw, not blocking.
class Port
{
public:
    // Raw mode turns off echo, line editing and the translation of CR and LF, so both sides see
    // exactly the bytes written. O_NOCTTY keeps the terminal from becoming the controlling one of
    // the test process. When the open fails the descriptor is -1, which IsOpen reports.
    explicit Port(const std::string& path)
        : m_fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        termios raw{};
        tcgetattr(m_fd, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_fd, TCSANOW, &raw);
    }
    ~Port() { close(m_fd); }
    // The destructor closes the descriptor; a copy would close the same one a second time.
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    void Write(std::string_view bytes)
    {
        ASSERT_EQ(write(m_fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    // What arrives up to and including the next LF; what came so far when nothing more does.
    std::string ReadLine()
    {
        std::string line;
        pollfd wait = {m_fd, POLLIN, 0};
        // One byte is read at a time so that nothing beyond the LF is taken: a following line
        // stays for the next call. The patience starts anew with each byte.
        while (line.empty() || line.back() != '\n')
        {
            if (poll(&wait, 1, int(std::chrono::milliseconds(kPatience).count())) <= 0)
                break;
            char c = 0;
            if (read(m_fd, &c, 1) != 1)
                break;
            line += c;
        }
        return line;
    }

    // Whether reading fails as on a device that went away.
    bool HungUp()
    {
        // POLLHUP and POLLERR are reported though only POLLIN is asked for. The read has to fail
        // or find the end as well, so a byte still waiting makes this false.
        pollfd wait = {m_fd, POLLIN, 0};
        char c = 0;
        return poll(&wait, 1, int(std::chrono::milliseconds(kPatience).count())) == 1 &&
               (wait.revents & (POLLHUP | POLLERR)) != 0 && read(m_fd, &c, 1) <= 0;
    }

private:
    int m_fd;
};

class SimulatedBalanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string folder = ::testing::TempDir() + "balance-XXXXXX";
        // mkdtemp replaces the X's in place, hence the writable string; the name is kept only once
        // the folder exists.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_folder = folder;
    }
    // rmdir takes only an empty folder. The balance is a local of the test body, so it has ended,
    // and its path with it, before this runs.
    void TearDown() override { rmdir(m_folder.c_str()); }

    std::string PortPath() const { return m_folder + "/ttyBalance"; }

private:
    std::string m_folder;
};

bool Exists(const std::string& path)
{
    struct stat status;
    // lstat looks at the entry itself: a symbolic link left behind counts as existing even when
    // its target is gone.
    return lstat(path.c_str(), &status) == 0;
}

} // namespace

TEST(SimulatedBalanceLines, EachAnswerReadsAsWhatItStandsFor)
{
    // Not every answer comes back as a kind of its own: an error from AnD and an unstable Generic
    // line are expected to read as NoReading.
    const struct
    {
        BalanceProtocol protocol;
        Answer answer;
        Kind kind;
    } cases[] = {
        {BalanceProtocol::MtSics, Answer::Stable, Kind::Stable},
        {BalanceProtocol::MtSics, Answer::Unstable, Kind::Unstable},
        {BalanceProtocol::MtSics, Answer::Overload, Kind::Overload},
        {BalanceProtocol::MtSics, Answer::Underload, Kind::Underload},
        {BalanceProtocol::MtSics, Answer::Error, Kind::Error},
        {BalanceProtocol::MtSics, Answer::Garbage, Kind::NoReading},
        {BalanceProtocol::Sbi, Answer::Stable, Kind::Stable},
        {BalanceProtocol::Sbi, Answer::Unstable, Kind::Unstable},
        {BalanceProtocol::Sbi, Answer::Overload, Kind::Overload},
        {BalanceProtocol::Sbi, Answer::Underload, Kind::Underload},
        {BalanceProtocol::Sbi, Answer::Error, Kind::Error},
        {BalanceProtocol::Sbi, Answer::Garbage, Kind::NoReading},
        {BalanceProtocol::AnD, Answer::Stable, Kind::Stable},
        {BalanceProtocol::AnD, Answer::Unstable, Kind::Unstable},
        {BalanceProtocol::AnD, Answer::Overload, Kind::Overload},
        {BalanceProtocol::AnD, Answer::Underload, Kind::Underload},
        {BalanceProtocol::AnD, Answer::Error, Kind::NoReading},
        {BalanceProtocol::AnD, Answer::Garbage, Kind::NoReading},
        {BalanceProtocol::Generic, Answer::Stable, Kind::Stable},
        {BalanceProtocol::Generic, Answer::Unstable, Kind::NoReading},
    };
    for (const auto& c : cases)
        for (const char* number : {"100.0023", "-12.5"})
        {
            const std::string line =
                SimulatedBalance::AnswerLine(c.protocol, c.answer, number, "kg");
            SCOPED_TRACE('"' + line + '"');
            const BalanceLine read = ReadBalanceLine(c.protocol, line);
            EXPECT_EQ(read.kind, c.kind);
            if (c.kind == Kind::Stable || c.kind == Kind::Unstable)
            {
                // Compared as numbers, since a protocol may pad or sign the text: "+00100.0023"
                // equals "100.0023".
                EXPECT_EQ(std::strtod(read.number.c_str(), nullptr), std::strtod(number, nullptr));
                // An unstable Sbi line is expected to carry no unit, so the reader has none to
                // return.
                EXPECT_EQ(read.unit,
                          c.kind == Kind::Stable || c.protocol != BalanceProtocol::Sbi ? "kg" : "");
            }
        }
}

TEST_F(SimulatedBalanceTest, AnswersTheRequestOfItsProtocolThroughTheTerminal)
{
    // No weight is set here, so the answers also pin down the one a new balance starts with,
    // 100.0023 g.
    const struct
    {
        BalanceProtocol protocol;
        const char* answer;
    } cases[] = {
        {BalanceProtocol::MtSics, "S S   100.0023 g\r\n"},
        {BalanceProtocol::Sbi, "+ 100.0023 g  \r\n"},
        {BalanceProtocol::AnD, "ST,+00100.0023  g\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        SimulatedBalance balance(c.protocol, PortPath());
        Port port(PortPath());
        ASSERT_TRUE(port.IsOpen());
        port.Write(StableReadingRequest(c.protocol));
        EXPECT_EQ(port.ReadLine(), c.answer);
    }
}

TEST_F(SimulatedBalanceTest, AnswersWhatTheTestSetAndKeepsWhatItReceived)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, PortPath());
    Port port(PortPath());
    balance.SetWeight("-0.5", "kg");
    balance.SetAnswer(Answer::Unstable);
    port.Write("S\r\n");
    // The number is set to the right in ten characters: "-0.5" gets six spaces before it, besides
    // the one that follows "S D".
    EXPECT_EQ(port.ReadLine(), "S D       -0.5 kg\r\n");
    balance.SetAnswer(Answer::Overload);
    // Whatever the line end, and in pieces.
    port.Write("S");
    port.Write("\r");
    // The CR alone has to complete the request; its LF is sent only afterwards.
    EXPECT_EQ(port.ReadLine(), "S +\r\n");
    port.Write("\nSI\n");
    // The LF that opens the last write belongs to the CR before it and must not count as an empty
    // request: with the first "S" that makes three, not four.
    ASSERT_TRUE(balance.WaitForReceived(3, kPatience));
    EXPECT_EQ(balance.Received(), (std::vector<std::string>{"S", "S", "SI"}));
}

TEST_F(SimulatedBalanceTest, PrintKeyLineArrivesUnasked)
{
    SimulatedBalance balance(BalanceProtocol::Generic, PortPath());
    Port port(PortPath());
    balance.Send("100,0023 g");
    // Send adds the CR LF itself and leaves the decimal comma as given.
    EXPECT_EQ(port.ReadLine(), "100,0023 g\r\n");
}

TEST_F(SimulatedBalanceTest, SilentBalanceLeavesTheRequestUnanswered)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, PortPath());
    Port port(PortPath());
    balance.SetAnswer(Answer::Silent);
    port.Write("S\r\n");
    // An answer would be written before the request counts as received: the next line to
    // arrive is the one sent after it.
    ASSERT_TRUE(balance.WaitForReceived(1, kPatience));
    balance.Send("S S 1 g");
    EXPECT_EQ(port.ReadLine(), "S S 1 g\r\n");
}

TEST_F(SimulatedBalanceTest, UnpluggedItIsGoneAndPluggedBackFoundAtTheSamePath)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, PortPath());
    {
        // This port lives in a block of its own, so the dead descriptor is closed before the
        // balance is plugged back.
        Port port(PortPath());
        balance.Unplug();
        EXPECT_TRUE(port.HungUp());
        EXPECT_FALSE(Exists(PortPath()));
        EXPECT_EQ(balance.DevicePath(), "");
        // Nowhere to go, and no harm done.
        balance.Send("S S 1 g");
    }
    balance.Replug();
    EXPECT_TRUE(Exists(PortPath()));
    EXPECT_NE(balance.DevicePath(), "");
    // A new descriptor is needed: the earlier one stays hung up, while the path now leads to the
    // device made by Replug.
    Port port(PortPath());
    ASSERT_TRUE(port.IsOpen());
    port.Write("S\r\n");
    EXPECT_EQ(port.ReadLine(), "S S   100.0023 g\r\n");
}

TEST_F(SimulatedBalanceTest, EndsWhileARequestIsPendingAndTakesItsPathAlong)
{
    // Held by pointer so that the balance can end while the port is still open to see the hang-up.
    auto balance = std::make_unique<SimulatedBalance>(BalanceProtocol::MtSics, PortPath());
    Port port(PortPath());
    balance->SetAnswer(Answer::Silent);
    port.Write("S\r\n");
    ASSERT_TRUE(balance->WaitForReceived(1, kPatience));
    balance.reset();
    EXPECT_TRUE(port.HungUp());
    EXPECT_FALSE(Exists(PortPath()));
}
