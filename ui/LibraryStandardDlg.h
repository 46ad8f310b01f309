#ifndef GRAVIK_UI_LIBRARYSTANDARDDLG_H
#define GRAVIK_UI_LIBRARYSTANDARDDLG_H

#include "core/library/LibraryStandard.h"

#include <wx/dialog.h>

#include <functional>
#include <optional>

class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

// The modal dialog in which one standard of the lab's library is entered or changed: all ten of
// its certificate's values and the drift the lab knows of it. "Zapisz" hands the standard to
// `accept`, which keeps it or says why not; a refusal is shown and the dialog stays open as typed.
// ShowModal returns wxID_OK once `accept` has kept it and wxID_CANCEL for "Anuluj", Escape and the
// close box; the creator destroys the dialog.
class LibraryStandardDlg : public wxDialog
{
public:
    using Accept = std::function<std::optional<wxString>(const LibraryStandard&)>;

    LibraryStandardDlg(wxWindow* parent, const wxString& title, const LibraryStandard& shown,
                       Accept accept);

    // The standard as the fields hold it now.
    LibraryStandard Standard() const;

    wxStaticText* stMarking = nullptr;
    wxTextCtrl* tcMarking = nullptr;
    wxStaticText* stSet = nullptr;
    wxTextCtrl* tcSet = nullptr;
    wxStaticText* stNominalMass = nullptr;
    wxTextCtrl* tcNominalMass = nullptr;
    wxStaticText* stUnit = nullptr;
    wxChoice* chUnit = nullptr;
    wxStaticText* stClass = nullptr;
    wxChoice* chClass = nullptr;
    wxStaticText* stError = nullptr;
    wxTextCtrl* tcError = nullptr;
    wxStaticText* stUncertainty = nullptr;
    wxTextCtrl* tcUncertainty = nullptr;
    wxStaticText* stCoefficient = nullptr;
    wxTextCtrl* tcCoefficient = nullptr;
    wxStaticText* stCertificate = nullptr;
    wxTextCtrl* tcCertificate = nullptr;
    wxStaticText* stValidUntil = nullptr;
    wxTextCtrl* tcValidUntil = nullptr;
    wxStaticText* stDrift = nullptr;
    wxTextCtrl* tcDrift = nullptr;
    wxButton* btSave = nullptr;
    wxButton* btCancel = nullptr;

private:
    void CreateGUIControls();
    void ShowStandard(const LibraryStandard& shown);
    void Finish(int code);

    void OnClose(wxCloseEvent& event);
    void btSaveClick(wxCommandEvent& event);

    Accept m_accept;

    wxDECLARE_EVENT_TABLE();
};

#endif // GRAVIK_UI_LIBRARYSTANDARDDLG_H
