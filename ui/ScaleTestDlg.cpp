#include "ui/ScaleTestDlg.h"

#include "ui/look/ButtonTexts.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/Look.h"
#include "ui/look/SizedDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

ScaleTestDlg::ScaleTestDlg(wxWindow* parent, const wxString& title, CalibrationModel& model,
                           std::function<void()> askBalance,
                           std::function<void(ScaleTestDlg*)> activated)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_model(model),
      m_askBalance(std::move(askBalance)),
      m_activated(std::move(activated))
{
    btFromBalance = new wxButton(this, wxID_ANY, "Z wagi");
    btFromBalance->SetName("btFromBalance");
    btFromBalance->Disable();
    btFromBalance->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_askBalance(); });
    stBalanceStatus = new wxStaticText(this, wxID_ANY, "");
    stBalanceStatus->SetName("stBalanceStatus");
    btClose = new wxButton(this, wxID_CANCEL, kCloseButton);
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive())
            m_activated(this);
    });
}

void ScaleTestDlg::Finish(wxSizer* content, wxWindow* fromBalanceAfter)
{
    // Made first, the shared controls would come first in the tab order.
    btFromBalance->MoveAfterInTabOrder(fromBalanceAfter);
    btClose->MoveAfterInTabOrder(GetChildren().back());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(stBalanceStatus, 1, wxALIGN_CENTER_VERTICAL);
    buttons->Add(btClose, 0, wxLEFT, 12);

    LayOutDialog(this, content, buttons);
}

void ScaleTestDlg::ShowBalanceStatus(const wxString& text, bool warning)
{
    // The dialog is drawn in the desktop's colours, not on the pages' white paper: plain news
    // takes the desktop's text colour, or it vanishes on a dark theme.
    stBalanceStatus->SetForegroundColour(warning ? kDarkOrange : wxNullColour);
    stBalanceStatus->SetLabel(text);
    FitTexts();
}

void ScaleTestDlg::FitTexts()
{
    WidenToFit(this);
}

void ScaleTestDlg::OfferBalance(bool offered)
{
    btFromBalance->Enable(offered);
}

void ScaleTestDlg::Open()
{
    Show();
    Raise();
    // Opened from the menu, the window is the one worked in, whether or not the window manager
    // reports it activated.
    m_activated(this);
}
