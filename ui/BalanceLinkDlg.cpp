/*
 * Fills four controls from fixed tables and the ports found, and turns them back into settings. An
 * entry's position in a choice is its index in the matching table, which ShowChoice uses to select
 * and Chosen to read back. The connect button passes Chosen to the caller's function; the text it
 * returns decides whether the dialog stays open with the reason or ends through Finish. The dialog
 * itself opens no port and stores no settings.
 */
#include "ui/BalanceLinkDlg.h"

#include "calc/Numbers.h"
#include "ui/look/Accessibility.h"
#include "ui/look/ButtonTexts.h"
#include "ui/look/Look.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

// The ids tie the two buttons to the event table. The close button needs none here: wxDialog
// handles wxID_CANCEL by itself.
enum
{
    ID_BTCONNECT = 1001,
    ID_BTDISCONNECT = 1002,
};

// The order here is the order offered to the user, and Chosen indexes the same array, so the two
// cannot drift apart.
constexpr BalanceProtocol kProtocols[] = {BalanceProtocol::MtSics, BalanceProtocol::Sbi,
                                          BalanceProtocol::AnD, BalanceProtocol::Generic};
constexpr Framing kFramings[] = {Framing::Bits8N1, Framing::Bits7O1, Framing::Bits7E1,
                                 Framing::Bits8E1};

// The index of `value` in `values`; the first when it is not there.
template <class T, std::size_t N>
int IndexOf(const T (&values)[N], T value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return int(i);
    return 0;
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(BalanceLinkDlg, wxDialog)
    EVT_BUTTON(ID_BTCONNECT,    BalanceLinkDlg::btConnectClick)
    EVT_BUTTON(ID_BTDISCONNECT, BalanceLinkDlg::btDisconnectClick)
wxEND_EVENT_TABLE()
// clang-format on

BalanceLinkDlg::BalanceLinkDlg(wxWindow* parent, const BalanceLinkSettings& shown,
                               const std::vector<SerialPortInfo>& ports, bool connected,
                               Connect connect, std::function<void()> disconnect)
    : wxDialog(parent, wxID_ANY, L"Połączenie z wagą"),
      m_connect(std::move(connect)),
      m_disconnect(std::move(disconnect))
{
    // ShowChoice selects among entries, so the controls have to be created and filled first.
    CreateGUIControls(ports, connected);
    ShowChoice(shown);
}

wxString BalanceLinkDlg::ProtocolChoiceText(BalanceProtocol protocol)
{
    return protocol == BalanceProtocol::Generic ? wxString(L"Ogólny (liczba i jednostka)")
                                                : ProtocolName(protocol);
}

void BalanceLinkDlg::CreateGUIControls(const std::vector<SerialPortInfo>& ports, bool connected)
{
    wxArrayString portLabels;
    for (const SerialPortInfo& port : ports)
        portLabels.Add(PortLabel(port));
    // A combo box rather than a choice, so that a path not among the ports found can be typed.
    cbPort = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, wxSize(320, -1), portLabels);
    cbPort->SetName("cbPort");
    chProtocol = new wxChoice(this, wxID_ANY);
    chProtocol->SetName("chProtocol");
    // A choice shows its texts as they are: "A&D" keeps its '&', which a label would take as the
    // mark of its access key.
    for (BalanceProtocol protocol : kProtocols)
        chProtocol->Append(ProtocolChoiceText(protocol));
    chSpeed = new wxChoice(this, wxID_ANY);
    chSpeed->SetName("chSpeed");
    // Written with FormatInt because ShowChoice finds the speed again by this very text.
    for (unsigned speed : kPortSpeeds)
        chSpeed->Append(FormatInt(long(speed)));
    chFraming = new wxChoice(this, wxID_ANY);
    chFraming->SetName("chFraming");
    for (Framing framing : kFramings)
        chFraming->Append(wxString(std::string(FramingName(framing))));

    // Laid out by sizers: the ports' descriptions are as long as the system makes them.
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    // Only the column of the controls takes up extra width; the labels keep theirs.
    grid->AddGrowableCol(1);
    const auto row = [&](const wxString& text, wxWindow* control) {
        auto* label = new wxStaticText(this, wxID_ANY, text);
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 1, wxEXPAND);
        LabelField(control, label);
    };
    row("Port:", cbPort);
    row(L"Protokół:", chProtocol);
    row(L"Prędkość:", chSpeed);
    row(L"Bity danych / parzystość / bity stopu:", chFraming);

    stFault = new wxStaticText(this, wxID_ANY, "");
    stFault->SetName("stFault");
    stFault->SetForegroundColour(kDarkRed);

    btConnect = new wxButton(this, ID_BTCONNECT, L"Połącz");
    btDisconnect = new wxButton(this, ID_BTDISCONNECT, L"Rozłącz");
    btClose = new wxButton(this, wxID_CANCEL, kCloseButton);
    btDisconnect->Enable(connected);
    btConnect->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    for (wxButton* button : {btConnect, btDisconnect, btClose})
        buttons->Add(button, 0, wxLEFT, 6);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 12);
    top->Add(stFault, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    top->Add(buttons, 0, wxEXPAND | wxALL, 12);
    // Fitted after the choices are filled, so that their texts count in the size.
    SetSizerAndFit(top);
    MarkAsDialog(this);
    CentreOnParent();
}

void BalanceLinkDlg::ShowChoice(const BalanceLinkSettings& shown)
{
    const wxString path = wxString::FromUTF8(shown.port);
    // The bare path goes in first, so a remembered port that is not plugged in now still shows.
    // The loop then replaces it with the full label when a listed port has the same path.
    cbPort->SetValue(path);
    for (unsigned i = 0; i < cbPort->GetCount(); ++i)
        if (PortPath(cbPort->GetString(i)) == shown.port)
            cbPort->SetSelection(int(i));
    // With no port remembered the first one found is offered; with none found either the field
    // stays empty, and connecting asks for a port.
    if (cbPort->GetValue().empty() && cbPort->GetCount() > 0)
        cbPort->SetSelection(0);
    chProtocol->SetSelection(IndexOf(kProtocols, shown.protocol));
    // A speed outside the table has no entry to select, so 9600 stands in for it.
    chSpeed->SetStringSelection(FormatInt(long(IsPortSpeed(shown.speed) ? shown.speed : 9600)));
    chFraming->SetSelection(IndexOf(kFramings, shown.framing));
}

BalanceLinkSettings BalanceLinkDlg::Chosen() const
{
    BalanceLinkSettings chosen;
    // The field holds either a listed label or a bare path; PortPath reduces it to the path.
    chosen.port = PortPath(cbPort->GetValue());
    // GetSelection gives -1 when nothing is selected; raised to 0, it takes the first entry
    // instead of reading before the array.
    chosen.protocol = kProtocols[std::max(chProtocol->GetSelection(), 0)];
    chosen.speed = kPortSpeeds[std::size_t(std::max(chSpeed->GetSelection(), 0))];
    chosen.framing = kFramings[std::max(chFraming->GetSelection(), 0)];
    return chosen;
}

void BalanceLinkDlg::btConnectClick(wxCommandEvent&)
{
    const BalanceLinkSettings chosen = Chosen();
    // An empty port never reaches m_connect; the user gets the request to choose one in the same
    // place as a failed connection.
    const wxString fault = chosen.port.empty()
                               ? wxString(L"Wybierz port, do którego podłączona jest waga.")
                               : m_connect(chosen);
    if (fault.empty())
    {
        Finish(wxID_OK);
        return;
    }
    // The dialog stays open with the choice untouched, so the user can correct it and try again.
    stFault->SetLabel(fault);
    // The dialog widens for a long reason rather than break a port's path.
    GetSizer()->SetSizeHints(this);
}

void BalanceLinkDlg::btDisconnectClick(wxCommandEvent&)
{
    m_disconnect();
    // wxID_NO lets the creator tell a link ended on purpose from a dialog merely closed.
    Finish(wxID_NO);
}

// The modal loop is ended, never the dialog destroyed: its creator owns it. Answered without a
// loop (as the modal-dialog hook of the tests does), the code is only kept.
void BalanceLinkDlg::Finish(int code)
{
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
}
