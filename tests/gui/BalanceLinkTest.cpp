// The balance connected through "Połączenie z wagą", on a pseudo-terminal: what the balance sends
// becomes a reading on "Pomiary" or is told of there, or goes to the open window of a scale's
// test, "Z wagi" asks for one, a balance unplugged is found again, one in continuous output or
// taking no command is told of, the link comes back at the next start, and the window closes while
// a request waits.

#include "gui/MainFrmDrivers.h"
#include "gui/gtk/Bells.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "support/FileBytes.h"
#include "support/SimulatedBalance.h"
#include "ui/BalanceLinkDlg.h"
#include "ui/EccentricityDlg.h"
#include "ui/RepeatabilityDlg.h"
#include "ui/look/Look.h"
#include "ui/main/MainFrm.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <thread>

namespace
{

const wxString kNotConnected = wxString::FromUTF8("Waga: brak połączenia");

// Answers "Połączenie z wagą": chooses `chosen` and presses "Połącz"; the dialog's answer.
ExpectDialog<BalanceLinkDlg> AnswerLink(const BalanceLinkSettings& chosen, CallSite site = Here())
{
    return ExpectDialog<BalanceLinkDlg>([=](BalanceLinkDlg* dialog) {
        ExpectEqualAt(site, "the dialog's caption", dialog->GetTitle(),
                      wxString::FromUTF8("Połączenie z wagą"));
        dialog->cbPort->SetValue(wxString::FromUTF8(chosen.port));
        dialog->chProtocol->SetSelection(int(chosen.protocol));
        dialog->chSpeed->SetStringSelection(wxString::Format("%u", chosen.speed));
        dialog->chFraming->SetStringSelection(std::string(FramingName(chosen.framing)));
        Click(dialog->btConnect);
        return dialog->GetReturnCode();
    });
}

void OpenLinkDialog(MainFrm* frame)
{
    wxCommandEvent open(wxEVT_MENU, MainFrm::ID_MNU_BALANCELINK);
    frame->GetEventHandler()->ProcessEvent(open);
}

// The frame connected to `balance` through the dialog, with `protocol`.
void Connect(MainFrm* frame, const SimulatedBalance& balance, BalanceProtocol protocol,
             CallSite site = Here())
{
    wxTEST_DIALOG(OpenLinkDialog(frame),
                  AnswerLink({balance.Path(), protocol, 9600, Framing::Bits8N1}, site));
}

wxString Connected(const SimulatedBalance& balance, const wxString& protocol = "MT-SICS")
{
    return L"Waga: połączona (" + wxString(balance.Path()) + ", " + protocol + ", 9600 8N1)";
}

bool StatusIs(MainFrm* frame, const wxString& text)
{
    return frame->stBalanceStatus->GetLabel() == text;
}

// A path of the test's own for a balance's port.
std::string FreshPath()
{
    static int count = 0;
    return wxFileName(wxFileName::GetTempDir(),
                      wxString::Format("gravik-balance-%lu-%d", wxGetProcessId(), ++count))
        .GetFullPath()
        .utf8_string();
}

// The readings in the list, as it shows them.
std::vector<wxString> Readings(MainFrm* frame)
{
    return Column(frame->lstMeas, 1);
}

class BalanceLinkTest : public MainFrmTest
{
protected:
    SimulatedBalance balance{BalanceProtocol::MtSics, FreshPath()};
};

// Waits, handling no event, until a link's thread has queued one for the window; false when none
// came within a few seconds.
bool LinkEventQueued()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!wxTheApp->HasPendingEvents())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A settings file of the test's own, in a folder removed with it.
class SettingsFolder
{
public:
    SettingsFolder()
        : m_folder(wxFileName::CreateTempFileName("gravik-balance-settings-"))
    {
        wxRemoveFile(m_folder);
    }
    ~SettingsFolder() { wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE); }
    wxString Settings() const { return wxFileName(m_folder, "settings.json").GetFullPath(); }

private:
    wxString m_folder;
};

// The main window as the program starts it, with its settings file.
MainFrm* Start(const wxString& settings)
{
    ResetAppObjects();
    MainFrm* frame = CreateMainWindow();
    frame->Show(true);
    frame->KeepSettings(settings);
    return frame;
}

// Closes the window as its close button does; it is gone afterwards.
void CloseWindow(MainFrm* frame, CallSite site = Here())
{
    ExpectEqualAt(site, "the window closing", frame->Close(), true);
    wxTheApp->ProcessIdle();
    ExpectEqualAt(site, "the windows left", wxTopLevelWindows.GetCount(), std::size_t(0));
}

} // namespace

TEST_F(BalanceLinkTest, DialogOffersEachProtocolSpeedAndFramingWithTheUsualDefaults)
{
    wxTEST_DIALOG(OpenLinkDialog(frame), ExpectDialog<BalanceLinkDlg>([](BalanceLinkDlg* dialog) {
                      std::vector<wxString> protocols;
                      for (unsigned i = 0; i < dialog->chProtocol->GetCount(); ++i)
                          protocols.push_back(dialog->chProtocol->GetString(i));
                      EXPECT_EQ(protocols, (std::vector<wxString>{
                                               "MT-SICS", "SBI", "A&D",
                                               wxString::FromUTF8("Ogólny (liczba i jednostka)")}));
                      EXPECT_EQ(dialog->chSpeed->GetCount(), 8u);
                      EXPECT_EQ(dialog->chSpeed->GetString(0), "1200");
                      EXPECT_EQ(dialog->chSpeed->GetString(7), "115200");
                      EXPECT_EQ(dialog->chSpeed->GetStringSelection(), "9600");
                      EXPECT_EQ(dialog->chFraming->GetStringSelection(), "8N1");
                      EXPECT_EQ(dialog->chFraming->GetCount(), 4u);
                      EXPECT_EQ(dialog->btConnect->GetLabel(), wxString::FromUTF8("Połącz"));
                      EXPECT_EQ(dialog->btDisconnect->GetLabel(), wxString::FromUTF8("Rozłącz"));
                      EXPECT_FALSE(dialog->btDisconnect->IsEnabled());
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), kNotConnected);
    EXPECT_FALSE(frame->btFromBalance->IsEnabled());

    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(bar->FindMenu(wxString::FromUTF8("Waga"))),
              wxString::FromUTF8("Wa&ga"));
    EXPECT_EQ(bar->GetLabel(MainFrm::ID_MNU_BALANCELINK),
              wxString::FromUTF8("&Połączenie z wagą..."));
}

// The technician presses the balance's print key and sees the reading appear, and the journal
// has it: it went through the same owner as a typed one.
TEST_F(BalanceLinkTest, PrintKeyLineBecomesAReadingAsSentAndReachesTheJournal)
{
    const wxString state = wxFileName::CreateTempFileName("gravik-balance-journal-");
    wxRemoveFile(state);
    frame->KeepJournal(state);
    Connect(frame, balance, BalanceProtocol::MtSics);
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), Connected(balance));
    EXPECT_EQ(frame->stBalanceStatus->GetForegroundColour(), kInk);
    EXPECT_TRUE(frame->btFromBalance->IsEnabled());

    balance.Send("S S     100.0023 g");
    ASSERT_TRUE(WaitFor("the reading in the list", [&] { return Readings(frame).size() == 1; }));
    EXPECT_EQ(Readings(frame), std::vector<wxString>{"100.0023"});
    EXPECT_EQ(Engine().results, std::vector<double>{100.0023});
    EXPECT_TRUE(WaitFor("the reading in the journal", [&] {
        return FileBytes(wxFileName(state, "journal-1.json").GetFullPath()).find("100.0023") !=
               std::string::npos;
    }));
    wxFileName::Rmdir(state, wxPATH_RMDIR_RECURSIVE);
}

// "Z wagi" sends each protocol's request; the balance's answer is stored as it sent the number.
TEST_F(BalanceLinkTest, FromBalanceAsksForAStableReadingAndAddsTheAnswer)
{
    const struct
    {
        BalanceProtocol protocol;
        const char* name;
        std::string request;
        wxString stored;
    } cases[] = {
        {BalanceProtocol::MtSics, "MT-SICS", "S", "100.0023"},
        {BalanceProtocol::Sbi, "SBI", "\x1bP", "+100.0023"},
        {BalanceProtocol::AnD, "A&D", "Q", "+00100.0023"},
    };
    std::vector<wxString> stored;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimulatedBalance asked(c.protocol, FreshPath());
        Connect(frame, asked, c.protocol);
        ASSERT_EQ(frame->stBalanceStatus->GetLabel(), Connected(asked, c.name));
        Click(frame->btFromBalance);
        EXPECT_TRUE(asked.WaitForReceived(1, std::chrono::seconds(5)));
        EXPECT_EQ(asked.Received(), std::vector<std::string>{c.request});
        stored.push_back(c.stored);
        EXPECT_TRUE(WaitFor("the answer in the list", [&] { return Readings(frame) == stored; }));
    }
    frame->DisconnectBalance();
}

// Ctrl+R asks as "Z wagi" does, wherever the keyboard focus is in the window.
TEST_F(BalanceLinkTest, CtrlRAsksTheBalanceFromAnywhereInTheWindow)
{
    Connect(frame, balance, BalanceProtocol::MtSics);
    ASSERT_TRUE(FocusOn(frame->tcScaleMinLoad));
    EXPECT_TRUE(PressKey(
        'R', [&] { return Readings(frame).size() == 1; }, wxMOD_CONTROL));
    EXPECT_EQ(balance.Received(), std::vector<std::string>{"S"});
    frame->DisconnectBalance();
}

// A balance that only prints has nothing to be asked: "Z wagi" stays off, its lines still count.
TEST_F(BalanceLinkTest, GenericBalanceIsOnlyListenedTo)
{
    SimulatedBalance printer(BalanceProtocol::Generic, FreshPath());
    Connect(frame, printer, BalanceProtocol::Generic);
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), Connected(printer, L"Ogólny"));
    EXPECT_FALSE(frame->btFromBalance->IsEnabled());
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(MainFrm::ID_MNU_FROMBALANCE));
    printer.Send("  12,5 g");
    EXPECT_TRUE(WaitFor("the reading in the list", [&] { return Readings(frame).size() == 1; }));
    frame->DisconnectBalance();
}

// What is never stored says why on "Pomiary", in the warning colour, and stores nothing.
TEST_F(BalanceLinkTest, EachRefusedLineShowsItsReasonAndStoresNothing)
{
    Connect(frame, balance, BalanceProtocol::MtSics);
    const struct
    {
        std::string line;
        wxString reason;
    } cases[] = {
        {"S D     100.0021 g", L"Wynik niestabilny – pomiar nie został dodany."},
        {"S +", L"Waga przeciążona – pomiar nie został dodany."},
        {"S -", L"Obciążenie poniżej zakresu wagi – pomiar nie został dodany."},
        {"ES", NotStoredReason(ReadBalanceLine(BalanceProtocol::MtSics, "ES"), "ES")},
        {"S S       0.1000 kg", L"Waga podaje wynik w kg, a wybrana jednostka to g."},
        {"#@!x", NotStoredReason(ReadBalanceLine(BalanceProtocol::MtSics, "#@!x"), "#@!x")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        balance.Send(c.line);
        EXPECT_TRUE(
            WaitFor("the reason on the status line", [&] { return StatusIs(frame, c.reason); }));
        EXPECT_EQ(frame->stBalanceStatus->GetForegroundColour(), kDarkOrange);
        EXPECT_EQ(Readings(frame), std::vector<wxString>{});
        // The status line goes back once a reading is stored.
        balance.Send("S S     100.0023 g");
        EXPECT_TRUE(
            WaitFor("the status again", [&] { return StatusIs(frame, Connected(balance)); }));
        EXPECT_EQ(frame->stBalanceStatus->GetForegroundColour(), kInk);
        frame->Model().DeleteReading(0);
    }
}

// With a test's window open, the balance's readings are the test's: the printed line and the
// answer to its own "Z wagi" go to its list, a refused one is told of on its status line, and the
// point's readings stay as they were.
TEST_F(BalanceLinkTest, OpenRepeatabilityWindowTakesTheBalancesReadings)
{
    ChooseMenu(frame, MainFrm::ID_MNU_REPEATABILITY);
    RepeatabilityDlg* window = frame->RepeatabilityWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->btFromBalance->IsEnabled());
    EXPECT_EQ(window->stBalanceStatus->GetLabel(), kNotConnected);
    Connect(frame, balance, BalanceProtocol::MtSics);
    EXPECT_TRUE(window->btFromBalance->IsEnabled());
    EXPECT_EQ(window->stBalanceStatus->GetLabel(), Connected(balance));

    balance.Send("S S     100.0021 g");
    ASSERT_TRUE(WaitFor("the reading in the test's list",
                        [&] { return window->lstReadings->GetItemCount() == 1; }));
    Click(window->btFromBalance);
    EXPECT_TRUE(balance.WaitForReceived(1, std::chrono::seconds(5)));
    ASSERT_TRUE(WaitFor("the answer in the test's list",
                        [&] { return window->lstReadings->GetItemCount() == 2; }));
    EXPECT_EQ(Column(window->lstReadings, 1), (std::vector<wxString>{"100.0021", "100.0023"}));
    EXPECT_EQ(window->stMean->GetLabel(), "100.002200");

    balance.Send("S S       0.1000 kg");
    const wxString refusal = L"Waga podaje wynik w kg, a wybrana jednostka to g.";
    EXPECT_TRUE(WaitFor("the reason on the test's status line",
                        [&] { return window->stBalanceStatus->GetLabel() == refusal; }));
    EXPECT_EQ(window->stBalanceStatus->GetForegroundColour(), kDarkOrange);
    EXPECT_EQ(window->lstReadings->GetItemCount(), 2);
    EXPECT_EQ(Readings(frame), std::vector<wxString>{});
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), Connected(balance));

    // Closed, the window gives the readings back to the point.
    window->Close();
    balance.Send("S S     100.0025 g");
    EXPECT_TRUE(
        WaitFor("the reading in the point's list", [&] { return Readings(frame).size() == 1; }));
    EXPECT_EQ(window->lstReadings->GetItemCount(), 2);
    frame->DisconnectBalance();
    EXPECT_FALSE(window->btFromBalance->IsEnabled());
}

// The eccentricity test's "Z wagi" fills the position focused last; with both tests open, the one
// opened last takes the line.
TEST_F(BalanceLinkTest, EccentricityWindowFillsTheFocusedPositionFromTheBalance)
{
    ChooseMenu(frame, MainFrm::ID_MNU_REPEATABILITY);
    ChooseMenu(frame, MainFrm::ID_MNU_ECCENTRICITY);
    EccentricityDlg* window = frame->EccentricityWindow();
    ASSERT_TRUE(window);
    Connect(frame, balance, BalanceProtocol::MtSics);
    ActivateWindow(window);
    ASSERT_TRUE(FocusOn(window->tcPositions[2]));
    Click(window->btFromBalance);
    EXPECT_TRUE(WaitFor("the answer at position 3",
                        [&] { return window->tcPositions[2]->GetValue() == "100.0023"; }));
    EXPECT_EQ(frame->Entered().eccentricity.readings[2], "100.0023");
    EXPECT_EQ(frame->RepeatabilityWindow()->lstReadings->GetItemCount(), 0);
    EXPECT_EQ(Readings(frame), std::vector<wxString>{});
    frame->DisconnectBalance();
}

TEST_F(BalanceLinkTest, BalanceThatDoesNotAnswerInTimeIsToldOf)
{
    frame->SetBalanceTimeLimits(std::chrono::milliseconds(50), kSendLimit);
    balance.SetAnswer(SimulatedBalance::Answer::Silent);
    Connect(frame, balance, BalanceProtocol::MtSics);
    Bells bells;
    Click(frame->btFromBalance);
    EXPECT_TRUE(balance.WaitForReceived(1, std::chrono::seconds(5)));
    EXPECT_TRUE(WaitFor("the balance's silence told of", [&] {
        return StatusIs(frame, wxString::FromUTF8("Waga nie podała stabilnego wyniku."));
    }));
    EXPECT_EQ(frame->stBalanceStatus->GetForegroundColour(), kDarkOrange);
    EXPECT_EQ(bells.Rung(), 1);
}

// A balance busy, or behind a stalled USB adapter, takes no command: the request is given up and
// told of, the balance is still listened to, and closing the link does not wait on the port.
TEST_F(BalanceLinkTest, BalanceThatTakesNoCommandIsToldOfAndStillListenedTo)
{
    frame->SetBalanceTimeLimits(std::chrono::seconds(10), std::chrono::milliseconds(50));
    Connect(frame, balance, BalanceProtocol::MtSics);
    balance.StopTaking();
    // Whatever happens here, the balance takes again at the end, so that a link waiting on the
    // port ends and the test fails rather than hangs.
    struct TakeAgainAtEnd
    {
        SimulatedBalance& balance;
        ~TakeAgainAtEnd() { balance.TakeAgain(); }
    } takeAgain{balance};

    Click(frame->btFromBalance);
    ASSERT_TRUE(WaitFor("the balance taking nothing told of", [&] {
        return StatusIs(frame, wxString::FromUTF8("Waga nie przyjmuje poleceń."));
    }));
    EXPECT_EQ(frame->stBalanceStatus->GetForegroundColour(), kDarkOrange);
    EXPECT_TRUE(frame->btFromBalance->IsEnabled());
    balance.Send("S S     100.0023 g");
    ASSERT_TRUE(WaitFor("the print key's reading", [&] { return Readings(frame).size() == 1; }));

    // Asked again while it still takes nothing: closing, as the window does, does not wait.
    Click(frame->btFromBalance);
    frame->DisconnectBalance();
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), kNotConnected);
}

// Left in continuous output, a balance sends many lines a second that nobody chose: told of once,
// with one bell, none of them stored, and its prints are stored again once it stops.
TEST_F(BalanceLinkTest, BalanceInContinuousOutputIsToldOfOnceAndNothingIsStored)
{
    const wxString continuous = wxString::FromUTF8(
        "Waga wysyła wyniki bez przerwy – ustaw wydruk na żądanie (klawisz drukowania lub "
        "polecenie).");
    const struct
    {
        BalanceProtocol protocol;
        wxString name;
        std::string line;
        std::string print;
        wxString stored;
    } cases[] = {
        {BalanceProtocol::Generic, L"Ogólny", "100.0023 g", "100.0025 g", "100.0025"},
        {BalanceProtocol::MtSics, "MT-SICS", "S D     100.0021 g", "S S     100.0025 g",
         "100.0025"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name.utf8_string());
        SimulatedBalance streaming(c.protocol, FreshPath());
        Connect(frame, streaming, c.protocol);
        Bells bells;
        for (int i = 0; i < 12; ++i)
            streaming.Send(c.line);
        EXPECT_TRUE(
            WaitFor("continuous output told of", [&] { return StatusIs(frame, continuous); }));
        EXPECT_EQ(frame->stBalanceStatus->GetForegroundColour(), kDarkOrange);
        // A second without a line: it has stopped.
        EXPECT_TRUE(WaitFor("the stop seen",
                            [&] { return StatusIs(frame, Connected(streaming, c.name)); }));
        EXPECT_EQ(Readings(frame), std::vector<wxString>{});
        EXPECT_EQ(bells.Rung(), 1);

        streaming.Send(c.print);
        EXPECT_TRUE(WaitFor("the print stored",
                            [&] { return Readings(frame) == std::vector<wxString>{c.stored}; }));
        EXPECT_EQ(bells.Rung(), 1);
        frame->Model().DeleteReading(0);
    }
    frame->DisconnectBalance();
}

// Connected again, with another protocol, while what the first link read still waits for the
// window: its lines and its changes are the first link's, and never reach the second.
TEST_F(BalanceLinkTest, WhatAClosedLinkQueuedIsDropped)
{
    SimulatedBalance printer(BalanceProtocol::Generic, FreshPath());
    Connect(frame, printer, BalanceProtocol::Generic);
    wxTheApp->ProcessPendingEvents();
    // A reading in the second link's protocol, which it would store.
    printer.Send("S S     100.0021 g");
    ASSERT_TRUE(LinkEventQueued());
    Connect(frame, balance, BalanceProtocol::MtSics);
    balance.Send("S S     100.0023 g");
    ASSERT_TRUE(WaitFor("a reading in the list", [&] { return !Readings(frame).empty(); }));
    EXPECT_EQ(Readings(frame), std::vector<wxString>{"100.0023"});
    frame->Model().DeleteReading(0);

    wxTheApp->ProcessPendingEvents();
    balance.Unplug();
    ASSERT_TRUE(LinkEventQueued());
    Connect(frame, printer, BalanceProtocol::Generic);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), Connected(printer, L"Ogólny"));
    EXPECT_EQ(frame->stBalanceStatus->GetForegroundColour(), kInk);
    frame->DisconnectBalance();
}

// A port that cannot be opened says why in the dialog, which stays open for another choice.
TEST_F(BalanceLinkTest, PortThatCannotBeOpenedSaysWhyInTheDialog)
{
    const std::string missing = balance.Path() + "-none";
    wxTEST_DIALOG(OpenLinkDialog(frame), ExpectDialog<BalanceLinkDlg>([&](BalanceLinkDlg* dialog) {
                      dialog->cbPort->SetValue(missing);
                      Click(dialog->btConnect);
                      EXPECT_EQ(dialog->stFault->GetLabel(),
                                L"Nie ma portu " + wxString(missing) +
                                    L". Sprawdź, czy waga jest podłączona.");
                      EXPECT_NE(dialog->GetReturnCode(), wxID_OK);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), kNotConnected);
}

// The choice comes back the next time the dialog opens, and from the settings file at the next
// start; "Rozłącz" ends the link.
TEST_F(BalanceLinkTest, ChoiceIsRememberedAndDisconnectEndsTheLink)
{
    const wxString folder = wxFileName::CreateTempFileName("gravik-balance-settings-");
    wxRemoveFile(folder);
    const wxString settings = wxFileName(folder, "settings.json").GetFullPath();
    frame->KeepSettings(settings);
    SimulatedBalance balance(BalanceProtocol::AnD, FreshPath());
    Connect(frame, balance, BalanceProtocol::AnD);
    EXPECT_NE(FileBytes(settings).find("\"protocol\": \"A&D\""), std::string::npos);
    EXPECT_NE(FileBytes(settings).find("\"connected\": true"), std::string::npos);

    wxTEST_DIALOG(OpenLinkDialog(frame), ExpectDialog<BalanceLinkDlg>([&](BalanceLinkDlg* dialog) {
                      EXPECT_EQ(dialog->cbPort->GetValue(), wxString(balance.Path()));
                      EXPECT_EQ(dialog->chProtocol->GetStringSelection(), "A&D");
                      EXPECT_TRUE(dialog->btDisconnect->IsEnabled());
                      Click(dialog->btDisconnect);
                      return dialog->GetReturnCode();
                  }));
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), kNotConnected);
    EXPECT_FALSE(frame->btFromBalance->IsEnabled());
    EXPECT_EQ(FileBytes(settings).find("\"connected\""), std::string::npos);
    balance.Send("ST,+00100.0023  g");
    PumpEvents(200);
    EXPECT_EQ(Readings(frame), std::vector<wxString>{});
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

// Closing the window while a request waits for the balance ends cleanly, and what the balance
// sends afterwards reaches nothing.
TEST(BalanceLinkClose, WindowClosesWhileARequestWaits)
{
    ResetAppObjects();
    SimulatedBalance balance(BalanceProtocol::MtSics, FreshPath());
    balance.SetAnswer(SimulatedBalance::Answer::Silent);
    MainFrm* frame = CreateMainWindow();
    frame->Show(true);
    Connect(frame, balance, BalanceProtocol::MtSics);
    Click(frame->btFromBalance);
    EXPECT_TRUE(balance.WaitForReceived(1, std::chrono::seconds(5)));
    EXPECT_TRUE(frame->Close());
    balance.Send("S S     100.0023 g");
    wxTheApp->ProcessIdle();
    PumpEvents(200);
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

// The balance connected when the program ends is connected again at its next start, without a word
// from the user; not there then, it is waited for as one unplugged. "Rozłącz" ends that.
TEST(BalanceLinkAtStart, BalanceConnectedAtTheEndIsConnectedAgainAtTheNextStart)
{
    SettingsFolder folder;
    SimulatedBalance balance(BalanceProtocol::MtSics, FreshPath());
    balance.SetAnswer(SimulatedBalance::Answer::Silent);
    MainFrm* frame = Start(folder.Settings());
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), kNotConnected);
    Connect(frame, balance, BalanceProtocol::MtSics);
    CloseWindow(frame);

    frame = Start(folder.Settings());
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), Connected(balance));
    EXPECT_TRUE(frame->btFromBalance->IsEnabled());
    Click(frame->btFromBalance);
    EXPECT_TRUE(balance.WaitForReceived(1, std::chrono::seconds(5)));
    CloseWindow(frame);

    // No box: the status line says why, and the balance is connected once it is plugged in.
    balance.Unplug();
    frame = Start(folder.Settings());
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), L"Nie ma portu " + wxString(balance.Path()) +
                                                      L". Sprawdź, czy waga jest podłączona.");
    EXPECT_EQ(frame->stBalanceStatus->GetForegroundColour(), kDarkOrange);
    EXPECT_FALSE(frame->btFromBalance->IsEnabled());
    balance.Replug();
    EXPECT_TRUE(WaitFor("the balance found", [&] { return StatusIs(frame, Connected(balance)); }));
    EXPECT_TRUE(frame->btFromBalance->IsEnabled());

    wxTEST_DIALOG(OpenLinkDialog(frame), ExpectDialog<BalanceLinkDlg>([](BalanceLinkDlg* dialog) {
                      EXPECT_TRUE(dialog->btDisconnect->IsEnabled());
                      Click(dialog->btDisconnect);
                      return dialog->GetReturnCode();
                  }));
    CloseWindow(frame);
    frame = Start(folder.Settings());
    EXPECT_EQ(frame->stBalanceStatus->GetLabel(), kNotConnected);
    CloseWindow(frame);
}
