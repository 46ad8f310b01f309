#ifndef GRAVIK_UI_REPEATABILITYDLG_H
#define GRAVIK_UI_REPEATABILITYDLG_H

#include "ui/ScaleTestDlg.h"

class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

// "Badanie powtarzalności": one load read again and again. The load as typed, the readings in a
// list, a "Pomiar:" field that adds one on Enter as the main window's quick field does (a refused
// text stays, the reason beneath it), "Edytuj…" and "Usuń" for the chosen reading, and the
// results: n, the mean, s and s/d, with the advice to take at least 5 readings below that.
class RepeatabilityDlg : public ScaleTestDlg
{
public:
    RepeatabilityDlg(wxWindow* parent, CalibrationModel& model, std::function<void()> askBalance,
                     std::function<void(ScaleTestDlg*)> activated);

    wxString TakeBalanceReading(const wxString& typed) override;
    void Follow(const CalibrationChange& change) override;

    wxTextCtrl* tcLoad = nullptr;
    wxListCtrl* lstReadings = nullptr;
    wxTextCtrl* tcReading = nullptr;
    wxStaticText* stReadingRefusal = nullptr;
    wxButton* btEdit = nullptr;
    wxButton* btDelete = nullptr;
    wxStaticText* stCount = nullptr;
    wxStaticText* stMean = nullptr;
    wxStaticText* stDeviation = nullptr;
    wxStaticText* stDeviationInDivisions = nullptr;
    wxStaticText* stAdvice = nullptr;
    // The units beside the load, the reading, the mean and s.
    wxStaticText* stUnits[4] = {};

private:
    void CreateGUIControls();
    void ShowReadings(const CalibrationChange& change);
    void ShowResults();
    void ShowUnit();
    // Makes reading `row` of the list the one "Edytuj…" and "Usuń" act on; -1 for none.
    void Choose(long row);

    void tcLoadUpdated(wxCommandEvent& event);
    void tcReadingEnter(wxCommandEvent& event);
    void tcReadingUpdated(wxCommandEvent& event);
    void btEditClick(wxCommandEvent& event);
    void btDeleteClick(wxCommandEvent& event);
    void lstReadingsItemFocused(wxListEvent& event);

    // The reading the list's focused row shows; -1 for none.
    long m_chosen = -1;
};

#endif // GRAVIK_UI_REPEATABILITYDLG_H
