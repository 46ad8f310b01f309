#include "ui/main/MainFrm.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Weight.h"
#include "core/calibration/LoadLimits.h"
#include "core/calibration/WeightCheck.h"
#include "core/calibration/WeightRows.h"
#include "ui/ListRows.h"
#include "ui/ShowRefusal.h"
#include "ui/WeightDlg.h"
#include "ui/look/Accessibility.h"
#include "ui/look/CompactTheme.h"

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/windowptr.h>

void MainFrm::btNewWeightClick(wxCommandEvent& event)
{
    // A limit that is no number is as missing as an empty one: the dialog's range checks
    // would otherwise pass any standard.
    if (auto refusal = CheckLoadLimits(LoadLimit(tcScaleMinLoad->GetValue()),
                                       LoadLimit(tcScaleMaxLoad->GetValue())))
    {
        ShowRefusal(*refusal);
        return;
    }

    const bool editing = event.GetEventObject() == btEditWeight;
    const ArrayOfWeights& standards = m_model.Engine().weights;
    if (editing && (selectedWeight < 0 || std::size_t(selectedWeight) >= standards.size()))
    {
        wxMessageBox("Nie wybrano wzorca do edycji", kEditingStandardCaption, wxICON_INFORMATION);
        return;
    }
    // The dialog and the engine exchange the standard's numbers through the CWeight.
    CWeight& weight = *wxGetApp().m_pWeight;
    if (editing)
    {
        const SWeight& standard = standards[selectedWeight];
        weight.SetParams(standard.nominalMass, standard.error, standard.extUncertainity,
                         standard.extCoefficient);
    }
    else
        weight.SetParams(0.0, 0.0, 0.0, kDefaultCoverageFactor);

    ReadStandardsLibrary();
    const wxWindowPtr<WeightDlg> dialog(new WeightDlg(
        this, 1, WeightDlg::kTitle, wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxDIALOG_NO_PARENT));
    dialog->OfferLibrary(m_library, m_model.Entered().unit);
    if (editing)
        dialog->ShowAsTyped(m_model.Entered().standards[selectedWeight]);
    if (dialog->ShowModal() == wxID_CANCEL)
        return;

    const WeightFields typed = dialog->Fields();
    if (dialog->AgreedToExpired() && !typed.marking.empty())
        m_agreedExpired.insert(typed.marking);
    // Saved as it came, the standard is no change: nothing to journal, nothing left unsaved.
    if (editing && typed == m_model.Entered().standards[selectedWeight])
        return;
    const auto refusal =
        editing ? m_model.EditStandard(selectedWeight, typed) : m_model.AddStandard(typed);
    if (refusal)
        ShowRefusal(*refusal);
}

void MainFrm::ShowStandards(const CalibrationChange& change)
{
    const ArrayOfWeights& standards = m_model.Engine().weights;
    const std::vector<WeightFields>& typed = m_model.Entered().standards;
    FollowChange(lstWeight, change, standards.size(), [this, &standards, &typed](long row) {
        const std::array<wxString, 5> cells = WeightRow(standards[row]);
        for (int column = 0; column < int(cells.size()); ++column)
            lstWeight->SetItem(row, column, cells[column]);
    });
    ShowMarkings();
}

// The list has no room for a sixth column beside the five numbers, so the markings have a line of
// their own under it; a pan too full for the line ends it with an ellipsis and keeps the whole
// of it in the tooltip.
void MainFrm::ShowMarkings()
{
    const wxString line = MarkingsLine(m_model.Entered().standards);
    const wxString shown = wxControl::Ellipsize(line, wxClientDC(stStandardMarkings),
                                                wxELLIPSIZE_END, lstWeight->GetSize().x);
    stStandardMarkings->SetToolTip(shown == line ? wxString() : line);
    ShowStatusLine(stStandardMarkings, shown);
}

void MainFrm::btDeleteWeightClick(wxCommandEvent&)
{
    if (!ConfirmDeletion(selectedWeight, L"Usuwanie wzorca", L"Nie wybrano wzorca do usunięcia.",
                         L"Czy na pewno chcesz usunąć wzorzec z listy?"))
        return;
    m_model.DeleteStandard(selectedWeight);
}

void MainFrm::lstWeightItemFocused(wxListEvent& event)
{
    selectedWeight = event.GetIndex();
    DescribeFocusedRow(lstWeight, event.GetIndex());
}
