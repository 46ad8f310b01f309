#ifndef GRAVIK_UI_BALANCELINKDLG_H
#define GRAVIK_UI_BALANCELINKDLG_H

#include "core/balance/BalanceLinkSettings.h"
#include "core/balance/SerialPorts.h"

#include <wx/dialog.h>

#include <functional>
#include <vector>

class wxButton;
class wxChoice;
class wxComboBox;
class wxStaticText;

// The modal dialog "Połączenie z wagą": the balance's port (one of those found, or a path typed),
// protocol, speed and framing. "Połącz" hands the choice to `connect`, which answers why it cannot
// connect (empty when it did): the reason stays shown in the dialog, and a link made ends it with
// wxID_OK. "Rozłącz", offered while connected, calls `disconnect` and ends it with wxID_NO. Closing
// it otherwise (the close button, Escape) ends it with wxID_CANCEL. The creator destroys it.
class BalanceLinkDlg : public wxDialog
{
public:
    using Connect = std::function<wxString(const BalanceLinkSettings& chosen)>;

    BalanceLinkDlg(wxWindow* parent, const BalanceLinkSettings& shown,
                   const std::vector<SerialPortInfo>& ports, bool connected, Connect connect,
                   std::function<void()> disconnect);

    // The choice as the controls hold it now.
    BalanceLinkSettings Chosen() const;

    // What the protocol choice says of each protocol, in the order it offers them.
    static wxString ProtocolChoiceText(BalanceProtocol protocol);

    wxComboBox* cbPort = nullptr;
    wxChoice* chProtocol = nullptr;
    wxChoice* chSpeed = nullptr;
    wxChoice* chFraming = nullptr;
    wxStaticText* stFault = nullptr;
    wxButton* btConnect = nullptr;
    wxButton* btDisconnect = nullptr;
    wxButton* btClose = nullptr;

private:
    void CreateGUIControls(const std::vector<SerialPortInfo>& ports, bool connected);
    void ShowChoice(const BalanceLinkSettings& shown);
    void Finish(int code);

    void btConnectClick(wxCommandEvent& event);
    void btDisconnectClick(wxCommandEvent& event);

    Connect m_connect;
    std::function<void()> m_disconnect;

    wxDECLARE_EVENT_TABLE();
};

#endif // GRAVIK_UI_BALANCELINKDLG_H
