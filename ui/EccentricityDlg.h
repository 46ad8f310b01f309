#ifndef GRAVIK_UI_ECCENTRICITYDLG_H
#define GRAVIK_UI_ECCENTRICITYDLG_H

#include "core/procedure/Eccentricity.h"
#include "ui/ScaleTestDlg.h"

#include <array>

class wxFocusEvent;
class wxTextCtrl;

// "Badanie mimośrodowości": one load put at five places on the pan, drawn beside the fields
// "Położenie 1" to "Położenie 5". Each field is set in the model when it loses the focus or on
// Enter, a refused text staying marked with its reason; "Z wagi" and the balance's lines fill the
// position focused last. The results: ΔIᵢ = Iᵢ − I₁ for positions 2 to 5, and the largest |ΔI| with
// its position.
class EccentricityDlg : public ScaleTestDlg
{
public:
    EccentricityDlg(wxWindow* parent, CalibrationModel& model, std::function<void()> askBalance,
                    std::function<void(ScaleTestDlg*)> activated);
    ~EccentricityDlg() override;

    wxString TakeBalanceReading(const wxString& typed) override;
    void Follow(const CalibrationChange& change) override;

    wxTextCtrl* tcLoad = nullptr;
    std::array<wxTextCtrl*, kEccentricityPositions> tcPositions{};
    // ΔI of positions 2 to 5 at indices 1 to 4; index 0 stays null.
    std::array<wxStaticText*, kEccentricityPositions> stDifferences{};
    wxStaticText* stLargest = nullptr;
    wxStaticText* stLargestPosition = nullptr;
    wxStaticText* stReadingRefusal = nullptr;
    // The units beside the load, the five readings, the four differences and the largest one.
    std::vector<wxStaticText*> stUnits;

private:
    void CreateGUIControls();
    void ShowReading(std::size_t position);
    void ShowResults();
    void ShowUnit();
    // Sets the text of the field at `position` in the model; marks it with the reason when it
    // is refused.
    void StoreReading(std::size_t position);

    void PositionLeft(wxFocusEvent& event);
    void tcLoadUpdated(wxCommandEvent& event);

    // The position that "Z wagi" fills: the one focused last.
    std::size_t m_position = 0;
};

#endif // GRAVIK_UI_ECCENTRICITYDLG_H
