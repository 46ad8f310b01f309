/*
 * Plays the balance over a pseudo-terminal's master descriptor, which sending and receiving share.
 * A symlink in a folder of the object's own leads to the slave, so plugging in again only replaces
 * the link. Construction plugs in at once; after an unplug the descriptor is -1 until the next
 * plug-in.
 */
#include "support/BalanceEnd.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;

namespace
{

// Keeps the folders of one process apart, as the process id does between processes: process 42
// starts with gravik-balance-42-1.
int s_count = 0;

} // namespace

BalanceEnd::BalanceEnd()
    : m_folder(fs::temp_directory_path() /
               ("gravik-balance-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count)))
{
    fs::create_directories(m_folder);
    PlugIn();
}

BalanceEnd::~BalanceEnd()
{
    Unplug();
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

std::string BalanceEnd::Path() const
{
    return (m_folder / "balance").string();
}

void BalanceEnd::PlugIn()
{
    Unplug();
    int slave = -1;
    if (::openpty(&m_master, &slave, nullptr, nullptr, nullptr) != 0)
    {
        ADD_FAILURE() << "no pseudo-terminal";
        return;
    }
    const std::string slavePath = ::ttyname(slave);
    // Only the program holds the port open: the balance's end alone does not keep it alive.
    ::close(slave);
    ::fcntl(m_master, F_SETFL, O_NONBLOCK);
    // Creating a symlink fails where one exists, and unplugging leaves the old one; removing a
    // missing link is no error.
    fs::remove(Path());
    fs::create_symlink(slavePath, Path());
}

void BalanceEnd::Unplug()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void BalanceEnd::Send(const std::string& bytes) const
{
    EXPECT_EQ(::write(m_master, bytes.data(), bytes.size()), ssize_t(bytes.size()))
        << "sending " << bytes;
}

std::string BalanceEnd::Received(std::size_t count) const
{
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (got.size() < count && std::chrono::steady_clock::now() < until)
    {
        // Up to 64 bytes are taken at a time, so the result can be longer than `count`.
        char bytes[64];
        const ssize_t n = ::read(m_master, bytes, sizeof(bytes));
        if (n > 0)
            got.append(bytes, std::size_t(n));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return got;
}

termios BalanceEnd::PortSettings() const
{
    termios settings{};
    const int port = ::open(Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(port, 0);
    EXPECT_EQ(::tcgetattr(port, &settings), 0);
    ::close(port);
    return settings;
}
