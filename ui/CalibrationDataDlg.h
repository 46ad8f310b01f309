#ifndef GRAVIK_UI_CALIBRATIONDATADLG_H
#define GRAVIK_UI_CALIBRATIONDATADLG_H

#include "core/calibration/Calibration.h"

#include <wx/dialog.h>

#include <array>

class wxButton;
class wxStaticText;
class wxTextCtrl;

// The modal dialog "Dane wzorcowania": who and what was calibrated. It opens showing an
// identification, with today's date where none was entered, and hands back every entry exactly
// as typed; nothing is refused. ShowModal returns wxID_OK for "Zapisz" and wxID_CANCEL for
// "Anuluj", Escape and the close box; the creator destroys the dialog afterwards.
class CalibrationDataDlg : public wxDialog
{
public:
    CalibrationDataDlg(wxWindow* parent, const Identification& shown);

    enum
    {
        ID_TCTEMPERATURE = 1001,
        ID_TCHUMIDITY = 1002,
    };

    // The entries as the fields hold them now.
    Identification Entered() const;

    // In the order of kIdentification.
    std::array<wxStaticText*, kIdentificationEntries> labels{};
    std::array<wxTextCtrl*, kIdentificationEntries> fields{};
    wxButton* btSave = nullptr;
    wxButton* btCancel = nullptr;

private:
    void CreateGUIControls();
    void ShowEntries(const Identification& shown);

    void OnConditionChanged(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

#endif // GRAVIK_UI_CALIBRATIONDATADLG_H
