#include "ui/main/MainFrm.h"

#include "core/balance/SerialPorts.h"
#include "core/record/SettingsFile.h"
#include "ui/BalanceLinkDlg.h"
#include "ui/ScaleTestDlg.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/Look.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{

const wchar_t kNotConnected[] = L"Waga: brak połączenia";

} // namespace

void MainFrm::MenuBalanceLink(wxCommandEvent&)
{
    BalanceLinkDlg dialog(
        this, m_settings.BalanceLink(), ListSerialPorts(), m_balance != nullptr,
        [this](const BalanceLinkSettings& chosen) { return ConnectBalance(chosen); },
        [this] {
            DisconnectBalance();
            RememberBalanceConnected(false);
        });
    dialog.ShowModal();
}

void MainFrm::SetBalanceTimeLimits(std::chrono::milliseconds answer, std::chrono::milliseconds send)
{
    m_balanceAnswerLimit = answer;
    m_balanceSendLimit = send;
}

std::unique_ptr<BalanceLink> MainFrm::MakeBalanceLink()
{
    const unsigned number = ++m_balanceNumber;
    // The link's handlers run on its thread: each only queues an event for this window's thread.
    return std::make_unique<BalanceLink>(
        [this, number](const std::string& line) {
            CallAfter([this, number, line] { BalanceLineArrived(number, line); });
        },
        [this, number](LinkState state) {
            CallAfter([this, number, state] { BalanceStateChanged(number, state); });
        },
        m_balanceSendLimit);
}

wxString MainFrm::ConnectBalance(const BalanceLinkSettings& chosen)
{
    DisconnectBalance();
    auto link = MakeBalanceLink();
    wxString reason;
    if (!link->Open(chosen, reason))
    {
        // The link that was there is closed: none is connected at the next start either.
        if (m_settings.BalanceConnected())
            RememberBalanceConnected(false);
        return reason;
    }
    m_balance = std::move(link);
    m_settings.SetBalanceLink(chosen);
    RememberBalanceConnected(true);
    BalanceStateChanged(m_balanceNumber, LinkState::Connected);
    return {};
}

void MainFrm::ConnectBalanceAtStart()
{
    if (!m_settings.BalanceConnected() || m_settings.BalanceLink().port.empty())
        return;
    DisconnectBalance();
    m_balance = MakeBalanceLink();
    wxString reason;
    if (m_balance->OpenOrAwait(m_settings.BalanceLink(), reason))
        BalanceStateChanged(m_balanceNumber, LinkState::Connected);
    else
        WarnOfBalance(reason);
}

void MainFrm::RememberBalanceConnected(bool connected)
{
    m_settings.SetBalanceConnected(connected);
    // The choice is a convenience, as the recent files are: a settings file that cannot be
    // written costs the user nothing now.
    wxString ignored;
    if (!m_settingsPath.empty())
        (void)SaveSettings(m_settingsPath, m_settings, ignored);
}

void MainFrm::DisconnectBalance()
{
    m_balanceRequest.Stop();
    m_balance.reset();
    m_balanceHeld.Stop();
    m_unaskedLines = ContinuousOutput();
    OfferBalance(false);
    ShowBalanceStatus(kBalanceNotConnected, false);
}

void MainFrm::BalanceStateChanged(unsigned link, LinkState state)
{
    // A change queued by a link closed since arrives after it.
    if (!m_balance || link != m_balanceNumber)
        return;
    if (state == LinkState::Stalled)
    {
        m_balanceRequest.Stop();
        WarnOfBalance(L"Waga nie przyjmuje poleceń.");
        return;
    }
    const bool connected = state == LinkState::Connected;
    // The generic protocol has no request: its balance only prints.
    const bool asks = connected && m_settings.BalanceLink().protocol != BalanceProtocol::Generic;
    OfferBalance(asks);
    if (connected)
        ShowBalanceStatus(ConnectedStatus(m_settings.BalanceLink()), false);
    else
    {
        m_balanceRequest.Stop();
        WarnOfBalance(L"Waga: połączenie przerwane – ponawianie...");
    }
}

void MainFrm::BalanceLineArrived(unsigned link, const std::string& line)
{
    if (!m_balance || link != m_balanceNumber)
        return;
    const auto now = ContinuousOutput::Clock::now();
    if (!m_balanceRequest.IsRunning())
    {
        ShowUnaskedLines(m_unaskedLines.Heard(line, now));
        return;
    }
    // Any answer ends a request: what it says is told of below.
    m_balanceRequest.Stop();
    if (!StoreBalanceLine(line))
        wxBell();
}

void MainFrm::balanceHeldTimeout(wxTimerEvent&)
{
    ShowUnaskedLines(m_unaskedLines.Elapsed(ContinuousOutput::Clock::now()));
}

void MainFrm::ShowUnaskedLines(const ContinuousOutput::Due& due)
{
    if (due.ended)
        ShowBalanceStatus(ConnectedStatus(m_settings.BalanceLink()), false);
    // A printout of several lines is one print: one bell at most, whatever it holds.
    bool refused = false;
    for (const std::string& line : due.lines)
        refused = !StoreBalanceLine(line) || refused;
    if (due.began)
        ShowBalanceStatus(L"Waga wysyła wyniki bez przerwy – ustaw wydruk na żądanie (klawisz "
                          L"drukowania lub polecenie).",
                          true);
    if (refused || due.began)
        wxBell();
    if (const auto next = m_unaskedLines.Next())
    {
        const auto wait =
            std::chrono::ceil<std::chrono::milliseconds>(*next - ContinuousOutput::Clock::now());
        m_balanceHeld.StartOnce(int(std::max<std::chrono::milliseconds::rep>(wait.count(), 1)));
    }
    else
        m_balanceHeld.Stop();
}

bool MainFrm::StoreBalanceLine(const std::string& line)
{
    // A test's window that is open takes the balance's readings, and tells of them itself.
    ScaleTestDlg* const test = ShownTest();
    const auto refuse = [this, test](const wxString& reason) {
        if (test)
            test->ShowBalanceStatus(reason, true);
        else
            ShowBalanceStatus(reason, true);
        return false;
    };
    const BalanceLine read = ReadBalanceLine(m_settings.BalanceLink().protocol, line);
    if (read.kind != BalanceLine::Kind::Stable)
        return refuse(NotStoredReason(read, line));
    // The number and its unit pass the one rule that typed readings pass, unit check included.
    const wxString typed = wxString::FromUTF8(read.number + " " + read.unit);
    const wxString refusal =
        test ? test->TakeBalanceReading(typed) : m_model.AddReading(typed).refusal;
    if (!refusal.empty())
        return refuse(refusal);
    ShowBalanceStatus(ConnectedStatus(m_settings.BalanceLink()), false);
    return true;
}

void MainFrm::MenuFromBalance(wxCommandEvent&)
{
    if (!m_balance || !btFromBalance->IsEnabled())
        return;
    m_balance->Send(std::string(StableReadingRequest(m_settings.BalanceLink().protocol)));
    m_balanceRequest.StartOnce(int(m_balanceAnswerLimit.count()));
}

void MainFrm::balanceRequestTimeout(wxTimerEvent&)
{
    WarnOfBalance(L"Waga nie podała stabilnego wyniku.");
}

void MainFrm::ShowBalanceStatus(const wxString& text, bool warning)
{
    stBalanceStatus->SetForegroundColour(warning ? kDarkOrange : kInk);
    ShowStatusLine(stBalanceStatus, text);
    for (ScaleTestDlg* test : TestWindows())
        if (test)
            test->ShowBalanceStatus(text, warning);
}

void MainFrm::WarnOfBalance(const wxString& text)
{
    ShowBalanceStatus(text, true);
    wxBell();
}
