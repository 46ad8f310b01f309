// A balance on a pseudo-terminal, for trying the link by hand and for the test under Wine:
//   simulated_balance PROTOCOL PATH
// PROTOCOL is mt-sics, sbi, and or generic; PATH becomes a symbolic link to the terminal. It
// prints "device /dev/pts/N" and "ready", then takes one command a line on its standard input
// and answers each with "ok" (or "error: ..."):
//   send LINE            sends LINE unasked, as the print key does
//   answer KIND          what requests get: stable, unstable, overload, underload, error,
//                        garbage or silent
//   weight NUMBER UNIT   the weight of the answers ("100.0023 g" at first)
//   received             prints "received LINE" for each line that came in so far
//   unplug / replug      takes the balance away and brings it back at the same PATH (on a
//                        new device, printed as at the start)
//   quit                 (or the end of the input) ends it, removing PATH

#include "support/SimulatedBalance.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace
{

const std::map<std::string, BalanceProtocol> kProtocols = {
    {"mt-sics", BalanceProtocol::MtSics},
    {"sbi", BalanceProtocol::Sbi},
    {"and", BalanceProtocol::AnD},
    {"generic", BalanceProtocol::Generic},
};

const std::map<std::string, SimulatedBalance::Answer> kAnswers = {
    {"stable", SimulatedBalance::Answer::Stable},
    {"unstable", SimulatedBalance::Answer::Unstable},
    {"overload", SimulatedBalance::Answer::Overload},
    {"underload", SimulatedBalance::Answer::Underload},
    {"error", SimulatedBalance::Answer::Error},
    {"garbage", SimulatedBalance::Answer::Garbage},
    {"silent", SimulatedBalance::Answer::Silent},
};

// A received line as one printable line: other bytes as \xNN.
std::string Printable(const std::string& line)
{
    std::string shown;
    for (const unsigned char c : line)
    {
        if (c >= 0x20 && c < 0x7f && c != '\\')
            shown += char(c);
        else
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    return shown;
}

// Carries out one command; false with `error` set when it is not understood.
bool Obey(SimulatedBalance& balance, const std::string& command, std::string& error)
{
    std::istringstream words(command);
    std::string verb;
    words >> verb;
    if (verb == "send")
        balance.Send(command.size() > 5 ? command.substr(5) : std::string());
    else if (verb == "answer")
    {
        std::string kind;
        words >> kind;
        const auto found = kAnswers.find(kind);
        if (found == kAnswers.end())
        {
            error = "no such answer: " + kind;
            return false;
        }
        balance.SetAnswer(found->second);
    }
    else if (verb == "weight")
    {
        std::string number, unit;
        words >> number >> unit;
        balance.SetWeight(number, unit);
    }
    else if (verb == "received")
        for (const std::string& line : balance.Received())
            std::cout << "received " << Printable(line) << '\n';
    else if (verb == "unplug")
        balance.Unplug();
    else if (verb == "replug")
    {
        balance.Replug();
        std::cout << "device " << balance.DevicePath() << '\n';
    }
    else
    {
        error = "unknown command: " + verb;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const auto protocol = argc == 3 ? kProtocols.find(argv[1]) : kProtocols.end();
    if (protocol == kProtocols.end())
    {
        std::cerr << "usage: simulated_balance mt-sics|sbi|and|generic PATH\n";
        return 2;
    }
    try
    {
        SimulatedBalance balance(protocol->second, argv[2]);
        std::cout << "device " << balance.DevicePath() << "\nready" << std::endl;
        std::string command;
        while (std::getline(std::cin, command) && command != "quit")
        {
            std::string error;
            if (Obey(balance, command, error))
                std::cout << "ok" << std::endl;
            else
                std::cout << "error: " << error << std::endl;
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << "simulated_balance: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
