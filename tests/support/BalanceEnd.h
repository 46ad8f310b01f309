#ifndef GRAVIK_TESTS_SUPPORT_BALANCEEND_H
#define GRAVIK_TESTS_SUPPORT_BALANCEEND_H

// The balance's end of a serial line, for tests of the link: the master side of a pseudo-terminal,
// whose slave the program opens as its port. The program reaches it through a path of its own
// that stays the same when the balance is plugged back, as /dev/serial/by-id does for USB
// adapters. Unplugging closes the master: the port then reads as gone.

#include <termios.h>

#include <filesystem>
#include <string>

class BalanceEnd
{
public:
    BalanceEnd();
    ~BalanceEnd();
    BalanceEnd(const BalanceEnd&) = delete;
    BalanceEnd& operator=(const BalanceEnd&) = delete;

    // The path the program opens.
    std::string Path() const;

    // A new pseudo-terminal behind the same path.
    void PlugIn();
    void Unplug();

    // Sends `bytes` as the balance would.
    void Send(const std::string& bytes) const;

    // What the program sent, once `count` bytes came or a few seconds passed.
    std::string Received(std::size_t count) const;

    // The port's settings as the program left them, read through a port of the same terminal.
    termios PortSettings() const;

private:
    std::filesystem::path m_folder;
    int m_master = -1;
};

#endif // GRAVIK_TESTS_SUPPORT_BALANCEEND_H
