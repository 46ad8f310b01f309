// The link through a port named as the system names it (COM1 under Wine) with the simulated
// balance at its far end. tests/process/balance-port.sh sets that up and names the port in
// GRAVIK_TEST_BALANCE_PORT; without it there is no balance to talk to.

#include "gui/MainFrmDrivers.h"

#include "ui/main/MainFrm.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace
{

class BalancePort : public MainFrmTest
{
};

} // namespace

TEST_F(BalancePort, ReadingIsRequestedAndAdded)
{
    wxString port;
    if (!wxGetEnv("GRAVIK_TEST_BALANCE_PORT", &port))
        GTEST_SKIP() << "no balance on a port: tests/process/balance-port.sh sets one up";
    ASSERT_EQ(frame->ConnectBalance(
                  {port.utf8_string(), BalanceProtocol::MtSics, 9600, Framing::Bits8N1}),
              "");
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(),
              L"Waga: połączona (" + port + L", MT-SICS, 9600 8N1)");
    Click(frame->btFromBalance);
    EXPECT_TRUE(WaitFor("the balance's answer in the list", [&] {
        return Column(frame->lstMeas, 1) == std::vector<wxString>{"100.0023"};
    }));
    frame->DisconnectBalance();
}
