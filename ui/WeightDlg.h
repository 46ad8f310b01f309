#ifndef GRAVIK_UI_WEIGHTDLG_H
#define GRAVIK_UI_WEIGHTDLG_H

#include "core/calibration/WeightCheck.h"

#include <wx/dialog.h>

#include <cstddef>
#include <optional>
#include <vector>

class StandardsLibrary;
class wxButton;
class wxChoice;
class wxInitDialogEvent;
class wxStaticText;
class wxTextCtrl;

// The modal dialog in which one mass standard is entered or changed. It keeps no data: it shows
// the application's CWeight, or the standard being edited as it was typed, and writes the
// accepted values back to the CWeight. ShowModal returns wxID_CANCEL unless the values were
// stored; the creator destroys the dialog afterwards.
//
// Offered the lab's library, it fills the four fields from a standard picked there, and the
// standard keeps that standard's marking for as long as its values are left as they came.
class WeightDlg : public wxDialog
{
public:
    WeightDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
              const wxSize& size, long style);

    // The dialog's title, and the caption of its messages.
    static constexpr wchar_t kTitle[] = L"Parametry wzorca";

    enum
    {
        ID_WXSTATICTEXT1 = 1001,
        ID_WXSTATICTEXT2 = 1002,
        ID_WXSTATICTEXT3 = 1003,
        ID_WXSTATICTEXT4 = 1004,
        ID_TCNOMINALMASS = 1005,
        ID_TCERROR = 1006,
        ID_TCUNCERTAINITY = 1007,
        ID_TCCOEFFICIENT = 1008,
        ID_WXSTATICTEXT5 = 1009,
        ID_CHLIBRARY = 1010,
    };

    // The four fields as typed, with the marking and drift of the library's standard they came
    // from while they still hold its values.
    WeightFields Fields() const;

    // Offers the standards of `library` (which must outlive the dialog) in "Z biblioteki:", their
    // masses moved into the calibration's `unit`.
    void OfferLibrary(const StandardsLibrary& library, const wxString& unit);
    // The standard being edited, shown as it was typed rather than as the CWeight's numbers; a
    // library weight's marking stays while its values do.
    void ShowAsTyped(const WeightFields& standard);
    // Whether the user agreed to use a standard whose certificate has passed.
    bool AgreedToExpired() const { return m_agreedToExpired; }

    wxButton* btCancel = nullptr;
    wxButton* btSave = nullptr;
    wxTextCtrl* tcCoefficient = nullptr;
    wxTextCtrl* tcUncertainity = nullptr;
    wxTextCtrl* tcError = nullptr;
    wxTextCtrl* tcNominalMass = nullptr;
    wxStaticText* WxStaticText4 = nullptr;
    wxStaticText* WxStaticText3 = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxStaticText* WxStaticText5 = nullptr;
    wxChoice* chLibrary = nullptr;

private:
    void CreateGUIControls();
    void Finish(int code);
    // The library's standards that the nominal mass typed so far points to, `kept` chosen.
    void OfferPicks(std::optional<std::size_t> kept);

    void OnClose(wxCloseEvent& event);
    void WeightDlgInitDialog(wxInitDialogEvent& event);
    void btSaveClick(wxCommandEvent& event);
    void tcNominalMassUpdated(wxCommandEvent& event);
    void chLibrarySelected(wxCommandEvent& event);

    const StandardsLibrary* m_library = nullptr;
    wxString m_unit;
    // The library's positions of the entries of chLibrary after its first, empty one.
    std::vector<std::size_t> m_offered;
    // The standard being edited, as typed; none for a new one.
    std::optional<WeightFields> m_typed;
    // The standard the fields came from, with its marking; none for one typed by hand.
    std::optional<WeightFields> m_source;
    bool m_agreedToExpired = false;

    wxDECLARE_EVENT_TABLE();
};

#endif // GRAVIK_UI_WEIGHTDLG_H
