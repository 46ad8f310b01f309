#include "ui/main/MainFrm.h"

#include "core/balance/SerialPorts.h"
#include "core/record/SettingsFile.h"
#include "ui/BalanceLinkDlg.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/Look.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace
{

// How long the balance has to give a stable reading asked of it.
constexpr int kRequestMilliseconds = 10000;

} // namespace

void MainFrm::MenuBalanceLink(wxCommandEvent&)
{
    BalanceLinkDlg dialog(
        this, m_settings.BalanceLink(), ListSerialPorts(), m_balance != nullptr,
        [this](const BalanceLinkSettings& chosen) { return ConnectBalance(chosen); },
        [this] { DisconnectBalance(); });
    dialog.ShowModal();
}

wxString MainFrm::ConnectBalance(const BalanceLinkSettings& chosen)
{
    DisconnectBalance();
    // The link's handlers run on its thread: each only queues an event for this window's thread.
    auto link = std::make_unique<BalanceLink>(
        [this](const std::string& line) { CallAfter([this, line] { BalanceLineArrived(line); }); },
        [this](LinkState state) { CallAfter([this, state] { BalanceStateChanged(state); }); });
    wxString reason;
    if (!link->Open(chosen, reason))
        return reason;
    m_balance = std::move(link);
    m_settings.SetBalanceLink(chosen);
    // The choice is a convenience, as the recent files are: a settings file that cannot be
    // written costs the user nothing now.
    wxString ignored;
    if (!m_settingsPath.empty())
        (void)SaveSettings(m_settingsPath, m_settings, ignored);
    BalanceStateChanged(LinkState::Connected);
    return {};
}

void MainFrm::DisconnectBalance()
{
    m_balanceRequest.Stop();
    m_balance.reset();
    btFromBalance->Disable();
    GetMenuBar()->Enable(ID_MNU_FROMBALANCE, false);
    ShowBalanceStatus(kBalanceNotConnected, false);
}

void MainFrm::BalanceStateChanged(LinkState state)
{
    // A change queued before the link was closed arrives after it.
    if (!m_balance)
        return;
    const bool connected = state == LinkState::Connected;
    // The generic protocol has no request: its balance only prints.
    const bool asks = connected && m_settings.BalanceLink().protocol != BalanceProtocol::Generic;
    btFromBalance->Enable(asks);
    GetMenuBar()->Enable(ID_MNU_FROMBALANCE, asks);
    if (connected)
        ShowBalanceStatus(ConnectedStatus(m_settings.BalanceLink()), false);
    else
    {
        m_balanceRequest.Stop();
        ShowBalanceStatus(L"Waga: połączenie przerwane – ponawianie...", true);
    }
}

void MainFrm::BalanceLineArrived(const std::string& line)
{
    if (!m_balance)
        return;
    // Any answer ends a request: what it says is told of below.
    m_balanceRequest.Stop();
    const BalanceLine read = ReadBalanceLine(m_settings.BalanceLink().protocol, line);
    if (read.kind != BalanceLine::Kind::Stable)
    {
        ShowBalanceStatus(NotStoredReason(read, line), true);
        return;
    }
    // The number and its unit pass the one rule that typed readings pass, unit check included.
    const ReadingCheck added =
        m_model.AddReading(wxString::FromUTF8(read.number + " " + read.unit));
    if (!added)
    {
        ShowBalanceStatus(added.refusal, true);
        return;
    }
    ShowBalanceStatus(ConnectedStatus(m_settings.BalanceLink()), false);
}

void MainFrm::MenuFromBalance(wxCommandEvent&)
{
    if (!m_balance || !btFromBalance->IsEnabled())
        return;
    m_balance->Send(std::string(StableReadingRequest(m_settings.BalanceLink().protocol)));
    m_balanceRequest.StartOnce(kRequestMilliseconds);
}

void MainFrm::balanceRequestTimeout(wxTimerEvent&)
{
    ShowBalanceStatus(L"Waga nie podała stabilnego wyniku.", true);
}

void MainFrm::ShowBalanceStatus(const wxString& text, bool warning)
{
    stBalanceStatus->SetForegroundColour(warning ? kDarkOrange : kInk);
    ShowStatusLine(stBalanceStatus, text);
    if (warning)
        wxBell();
}
