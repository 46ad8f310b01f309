#ifndef GRAVIK_UI_SCALETESTDLG_H
#define GRAVIK_UI_SCALETESTDLG_H

#include <wx/dialog.h>

#include <functional>

class CalibrationModel;
struct CalibrationChange;
class wxButton;
class wxSizer;
class wxStaticText;

// What the windows of the scale's tests share: they are modeless, so that the technician keeps
// the main window, read and change the calibration only through the main window's model, follow
// its changes, and take the balance's readings while open, with a status line of the balance of
// their own and a "Z wagi" button. Closing one (its button, the title bar, Escape) only hides it:
// the main window keeps it, one of each, and shows it again.
class ScaleTestDlg : public wxDialog
{
public:
    // The reading the balance sent ("100.0023 g"), taken into the test; why it is refused, or
    // empty when it is taken.
    virtual wxString TakeBalanceReading(const wxString& typed) = 0;
    // Shows the calibration again after `change` of the model.
    virtual void Follow(const CalibrationChange& change) = 0;

    // The balance's status line: `text`, as a warning or as what the link does.
    void ShowBalanceStatus(const wxString& text, bool warning);
    // "Z wagi" is offered while a balance that can be asked is connected.
    void OfferBalance(bool offered);
    // Shows the window, or brings it to the front when it is shown.
    void Open();

    wxButton* btFromBalance = nullptr;
    wxStaticText* stBalanceStatus = nullptr;
    wxButton* btClose = nullptr;

protected:
    // `askBalance` asks the balance for a stable reading; `activated` is told when the window
    // becomes the one the technician works in.
    ScaleTestDlg(wxWindow* parent, const wxString& title, CalibrationModel& model,
                 std::function<void()> askBalance, std::function<void(ScaleTestDlg*)> activated);

    // Lays the window out: `content` above the balance's status line and the buttons. The
    // keyboard reaches "Z wagi" after `fromBalanceAfter`, and "Zamknij" last.
    void Finish(wxSizer* content, wxWindow* fromBalanceAfter);

    // Lays the window out again after a text changed, widening it when the texts need more room
    // than it has: a reason or a result is never cut.
    void FitTexts();

    CalibrationModel& m_model;

private:
    std::function<void()> m_askBalance;
    std::function<void(ScaleTestDlg*)> m_activated;
};

#endif // GRAVIK_UI_SCALETESTDLG_H
