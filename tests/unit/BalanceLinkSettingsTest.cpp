// How a port and a link are named to the user and in the settings file.

#include "core/balance/BalanceLinkSettings.h"
#include "core/balance/SerialPorts.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(BalanceLinkSettings, StatusLineNamesPortProtocolSpeedAndFraming)
{
    const struct
    {
        BalanceLinkSettings link;
        wxString status;
    } cases[] = {
        {{"COM3", BalanceProtocol::MtSics, 9600, Framing::Bits8N1},
         L"Waga: połączona (COM3, MT-SICS, 9600 8N1)"},
        {{"/dev/ttyUSB0", BalanceProtocol::Sbi, 1200, Framing::Bits7O1},
         L"Waga: połączona (/dev/ttyUSB0, SBI, 1200 7O1)"},
        {{"COM12", BalanceProtocol::AnD, 2400, Framing::Bits7E1},
         L"Waga: połączona (COM12, A&D, 2400 7E1)"},
        {{"/dev/ttyACM0", BalanceProtocol::Generic, 115200, Framing::Bits8E1},
         L"Waga: połączona (/dev/ttyACM0, Ogólny, 115200 8E1)"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ConnectedStatus(c.link), c.status);
        // Each name is read back as what it names, and nothing else is.
        EXPECT_EQ(ProtocolNamed(ProtocolName(c.link.protocol)), c.link.protocol);
        EXPECT_EQ(FramingNamed(FramingName(c.link.framing)), c.link.framing);
    }
    EXPECT_EQ(ProtocolNamed("A&&D"), std::nullopt);
    EXPECT_EQ(ProtocolNamed("mt-sics"), std::nullopt);
    EXPECT_EQ(FramingNamed("8n1"), std::nullopt);
    EXPECT_EQ(FramingNamed("8N2"), std::nullopt);
}

TEST(BalanceLinkSettings, OnlyTheOfferedSpeedsAreSpeeds)
{
    for (unsigned speed : kPortSpeeds)
        EXPECT_TRUE(IsPortSpeed(speed)) << speed;
    for (unsigned speed : {0u, 300u, 9601u, 14400u, 230400u})
        EXPECT_FALSE(IsPortSpeed(speed)) << speed;
    EXPECT_EQ(BalanceLinkSettings().speed, 9600u);
    EXPECT_EQ(BalanceLinkSettings().framing, Framing::Bits8N1);
}

// A port list's entry gives back its path, and so does a path typed with blanks around it.
TEST(SerialPorts, EntriesShowTheDescriptionAndGiveBackThePath)
{
    const struct
    {
        SerialPortInfo port;
        wxString label;
    } cases[] = {
        {{"/dev/ttyUSB0", "USB Serial (FTDI)"}, L"/dev/ttyUSB0 – USB Serial (FTDI)"},
        {{"COM3", "USB Serial Device"}, L"COM3 – USB Serial Device"},
        {{"/dev/ttyS0", ""}, "/dev/ttyS0"},
        {{"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", L"Łącze – „A”"},
         L"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0 – Łącze – „A”"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(PortLabel(c.port), c.label);
        EXPECT_EQ(PortPath(c.label), c.port.path);
    }
    EXPECT_EQ(PortPath("  /dev/ttyACM1 "), "/dev/ttyACM1");
    EXPECT_EQ(PortPath(""), "");
}
