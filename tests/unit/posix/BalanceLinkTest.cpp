// The link to a balance, against the simulated balance on a pseudo-terminal: lines as the balance
// sends them, requests as the balance gets them, a balance unplugged and plugged back at the same
// path, and closing while a request waits. The link's handlers run on its own thread, so what they
// see is collected under a lock and awaited with a bound.

#include "core/balance/BalanceLink.h"
#include "support/Printers.h"
#include "support/SimulatedBalance.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// What the link's handlers were given, in order.
class Heard
{
public:
    BalanceLink::LineHandler Lines()
    {
        return [this](const std::string& line) {
            Add("line: " + line);
        };
    }
    BalanceLink::StateHandler States()
    {
        return [this](LinkState state) {
            Add(state == LinkState::Lost      ? "state: lost"
                : state == LinkState::Stalled ? "state: stalled"
                                              : "state: connected");
        };
    }

    // Waits until `count` things were heard, or a few seconds passed; all heard so far.
    std::vector<std::string> AtLeast(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_heard.size() >= count; });
        return m_heard;
    }

    // All heard so far, without waiting.
    std::vector<std::string> SoFar()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_heard;
    }

private:
    void Add(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heard.push_back(what);
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_heard;
};

// A path of this test's own for a balance's port.
std::string FreshPath()
{
    static int count = 0;
    return (fs::temp_directory_path() /
            ("gravik-link-" + std::to_string(::getpid()) + "-" + std::to_string(++count)))
        .string();
}

// The port's settings as the link left them, read through a port of the same terminal.
termios PortSettings(const std::string& path)
{
    termios settings{};
    const int port = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(port, 0);
    EXPECT_EQ(::tcgetattr(port, &settings), 0);
    ::close(port);
    return settings;
}

BalanceLinkSettings On(const std::string& path, Framing framing = Framing::Bits8N1,
                       unsigned speed = 9600)
{
    return {path, BalanceProtocol::MtSics, speed, framing};
}

} // namespace

TEST(BalanceLink, HandsOverEachLineAndSendsRequestsAsTheBalanceGetsThem)
{
    SimulatedBalance balance(BalanceProtocol::AnD, FreshPath());
    Heard heard;
    BalanceLink link(heard.Lines(), heard.States());
    wxString reason;
    ASSERT_TRUE(link.Open(On(balance.Path()), reason)) << reason;

    balance.Send("ST,+00100.0023  g");
    balance.Send("US,+00100.0021  g");
    link.Send("Q\r\n");
    link.Send("\x1bP\r\n");
    ASSERT_TRUE(balance.WaitForReceived(2, std::chrono::seconds(5)));
    EXPECT_EQ(balance.Received(), (std::vector<std::string>{"Q", "\x1bP"}));
    // The request is answered as the balance answers it, after the lines it printed.
    EXPECT_EQ(heard.AtLeast(3),
              (std::vector<std::string>{"line: ST,+00100.0023  g", "line: US,+00100.0021  g",
                                        "line: ST,+00100.0023  g"}));
}

// A pseudo-terminal keeps a speed and the stop bits, but holds eight data bits without parity
// whatever it is asked: seven bits are refused (as by a port that cannot do them), and parity is
// left for real ports to show.
TEST(BalanceLink, SetsTheChosenSpeedAndSaysWhenThePortRefusesTheFraming)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, FreshPath());
    for (unsigned speed : {1200u, 115200u})
    {
        Heard heard;
        BalanceLink link(heard.Lines(), heard.States());
        wxString reason;
        ASSERT_TRUE(link.Open(On(balance.Path(), Framing::Bits8N1, speed), reason)) << reason;
        const termios port = PortSettings(balance.Path());
        EXPECT_EQ(::cfgetispeed(&port), speed == 1200 ? speed_t(B1200) : speed_t(B115200));
        EXPECT_EQ(port.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_EQ(port.c_cflag & CSTOPB, 0u);
        EXPECT_EQ(port.c_lflag & ICANON, 0u) << "lines are split by the link, not the terminal";
    }
    for (Framing framing : {Framing::Bits7O1, Framing::Bits7E1})
    {
        Heard heard;
        BalanceLink link(heard.Lines(), heard.States());
        wxString reason;
        EXPECT_FALSE(link.Open(On(balance.Path(), framing, 2400), reason));
        EXPECT_EQ(reason, L"Port " + wxString(balance.Path()) + L" nie przyjmuje ustawień 2400 " +
                              wxString(std::string(FramingName(framing))) + ".");
    }
}

// A balance unplugged is a lost link, not a quiet balance; plugged back at its path, it is found
// again without the user doing anything.
TEST(BalanceLink, FindsAnUnpluggedBalanceAgainWhenItIsPluggedBack)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, FreshPath());
    Heard heard;
    BalanceLink link(heard.Lines(), heard.States());
    wxString reason;
    ASSERT_TRUE(link.Open(On(balance.Path()), reason)) << reason;
    balance.Send("S S      10.0000 g");
    ASSERT_EQ(heard.AtLeast(1).size(), 1u);

    balance.Unplug();
    ASSERT_EQ(heard.AtLeast(2).back(), "state: lost");
    // A second or two of nothing at the path: the link keeps trying.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    balance.Replug();
    ASSERT_EQ(heard.AtLeast(3).back(), "state: connected");
    balance.Send("S S      20.0000 g");
    EXPECT_EQ(heard.AtLeast(4),
              (std::vector<std::string>{"line: S S      10.0000 g", "state: lost",
                                        "state: connected", "line: S S      20.0000 g"}));
}

// A request the balance never answers holds nothing up: closing the link (as closing the window
// does) returns at once, and nothing is handed over afterwards.
TEST(BalanceLink, ClosesWhileARequestWaitsAndHandsNothingOverAfter)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, FreshPath());
    balance.SetAnswer(SimulatedBalance::Answer::Silent);
    Heard heard;
    {
        BalanceLink link(heard.Lines(), heard.States());
        wxString reason;
        ASSERT_TRUE(link.Open(On(balance.Path()), reason)) << reason;
        link.Send("S\r\n");
        ASSERT_TRUE(balance.WaitForReceived(1, std::chrono::seconds(5)));
        link.Close();
        link.Send("S\r\n"); // closed: dropped
    }
    // A link opened after it hears the balance's line and the balance going away, which the
    // closed one would have heard as soon.
    Heard witness;
    {
        BalanceLink after(witness.Lines(), witness.States());
        wxString reason;
        ASSERT_TRUE(after.Open(On(balance.Path()), reason)) << reason;
        balance.Send("S S     100.0023 g");
        ASSERT_EQ(witness.AtLeast(1).size(), 1u);
        balance.Unplug();
        EXPECT_EQ(witness.AtLeast(2),
                  (std::vector<std::string>{"line: S S     100.0023 g", "state: lost"}));
    }
    EXPECT_EQ(heard.SoFar(), std::vector<std::string>{});
    EXPECT_EQ(balance.Received(), std::vector<std::string>{"S"});

    // Closed while the port was away and being waited for.
    SimulatedBalance away(BalanceProtocol::MtSics, FreshPath());
    BalanceLink link(heard.Lines(), heard.States());
    wxString reason;
    ASSERT_TRUE(link.Open(On(away.Path()), reason)) << reason;
    away.Unplug();
    ASSERT_EQ(heard.AtLeast(1).back(), "state: lost");
    link.Close();
}

// A balance that takes nothing (busy, or behind a stalled USB adapter) holds up neither reading nor
// closing: what was sent is given up after the send limit, and never sent afterwards.
TEST(BalanceLink, WhatThePortDoesNotTakeWithinTheSendLimitIsGivenUp)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, FreshPath());
    Heard heard;
    BalanceLink link(heard.Lines(), heard.States(), std::chrono::milliseconds(50));
    wxString reason;
    ASSERT_TRUE(link.Open(On(balance.Path()), reason)) << reason;
    balance.StopTaking();
    link.Send("S\r\n");
    EXPECT_EQ(heard.AtLeast(1), std::vector<std::string>{"state: stalled"});
    balance.Send("S S      10.0000 g");
    EXPECT_EQ(heard.AtLeast(2).back(), "line: S S      10.0000 g");

    balance.TakeAgain();
    link.Send("SI\r\n");
    ASSERT_TRUE(balance.WaitForReceived(1, std::chrono::seconds(5)));
    EXPECT_EQ(balance.Received(), std::vector<std::string>{"SI"});
}

TEST(BalanceLink, ReadsOnAndClosesAtOnceWhileAWriteWaitsForThePort)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, FreshPath());
    Heard heard;
    BalanceLink link(heard.Lines(), heard.States(), std::chrono::hours(1));
    wxString reason;
    ASSERT_TRUE(link.Open(On(balance.Path()), reason)) << reason;
    balance.StopTaking();
    link.Send("S\r\n");
    balance.Send("S S      10.0000 g");
    EXPECT_EQ(heard.AtLeast(1), std::vector<std::string>{"line: S S      10.0000 g"});
    link.Close();
}

// A port missing when the link is opened, as at a start without the balance plugged in, is
// waited for as one unplugged.
TEST(BalanceLink, APortAwaitedIsConnectedWhenItAppears)
{
    SimulatedBalance balance(BalanceProtocol::MtSics, FreshPath());
    balance.Unplug();
    Heard heard;
    BalanceLink link(heard.Lines(), heard.States());
    wxString reason;
    EXPECT_FALSE(link.OpenOrAwait(On(balance.Path()), reason));
    EXPECT_EQ(reason, L"Nie ma portu " + wxString(balance.Path()) +
                          L". Sprawdź, czy waga jest podłączona.");
    balance.Replug();
    ASSERT_EQ(heard.AtLeast(1), std::vector<std::string>{"state: connected"});
    balance.Send("S S      10.0000 g");
    EXPECT_EQ(heard.AtLeast(2).back(), "line: S S      10.0000 g");

    // One that is there is simply open.
    Heard again;
    BalanceLink present(again.Lines(), again.States());
    EXPECT_TRUE(present.OpenOrAwait(On(balance.Path()), reason));
}

TEST(BalanceLink, APortThatCannotBeOpenedSaysWhyAndLeavesNothingOpen)
{
    const fs::path folder =
        fs::temp_directory_path() / ("gravik-ports-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "plain-file").string();
    std::FILE* made = std::fopen(file.c_str(), "w");
    ASSERT_NE(made, nullptr);
    std::fclose(made);

    const struct
    {
        std::string path;
        wxString reason;
    } cases[] = {
        {"/dev/ttyUSB-gravik-none",
         L"Nie ma portu /dev/ttyUSB-gravik-none. Sprawdź, czy waga jest podłączona."},
        {file, L"Plik " + wxString(file) + L" nie jest portem szeregowym."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        Heard heard;
        BalanceLink link(heard.Lines(), heard.States());
        wxString reason;
        EXPECT_FALSE(link.Open(On(c.path), reason));
        EXPECT_EQ(reason, c.reason);
        link.Send("S\r\n");
    }

    // A user outside the port's group: root opens any file, so only others see it for real.
    if (::geteuid() != 0)
    {
        ::chmod(file.c_str(), 0);
        Heard heard;
        BalanceLink link(heard.Lines(), heard.States());
        wxString reason;
        EXPECT_FALSE(link.Open(On(file), reason));
        EXPECT_EQ(reason, L"Brak dostępu do portu " + wxString(file) +
                              L". Dodaj użytkownika do grupy dialout i zaloguj się ponownie.");
    }
    fs::remove_all(folder);
}

// What each failure of opening a port says, from the system's error.
TEST(BalanceLink, EachFailureToOpenAPortSaysWhyInPolish)
{
    const struct
    {
        int error;
        wxString reason;
    } cases[] = {
        {EACCES, L"Brak dostępu do portu /dev/ttyUSB0. Dodaj użytkownika do grupy dialout i "
                 L"zaloguj się ponownie."},
        {EPERM, L"Brak dostępu do portu /dev/ttyUSB0. Dodaj użytkownika do grupy dialout i "
                L"zaloguj się ponownie."},
        {ENOENT, L"Nie ma portu /dev/ttyUSB0. Sprawdź, czy waga jest podłączona."},
        {ENXIO, L"Nie ma portu /dev/ttyUSB0. Sprawdź, czy waga jest podłączona."},
        {EBUSY, L"Port /dev/ttyUSB0 jest zajęty przez inny program."},
        {ENOTTY, L"Plik /dev/ttyUSB0 nie jest portem szeregowym."},
        {EIO, L"Nie można otworzyć portu /dev/ttyUSB0: Input/output error."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(PortOpenFault("/dev/ttyUSB0", c.error, "Input/output error"), c.reason);
    }
}
