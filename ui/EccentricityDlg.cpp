/*
 * Takes the load and one reading per position, and shows each position's difference from position
 * 1 together with the largest of them. The load goes to the model at every change of its text, a
 * reading when Enter is pressed or its field loses the focus. Changes come back through Follow,
 * which writes fields, units and results from the model, so the dialog keeps no copy of the data.
 * What it does remember is m_position, the position field focused last, which receives a reading
 * taken from the balance.
 */
#include "ui/EccentricityDlg.h"

#include "core/calibration/CalibrationModel.h"
#include "core/calibration/PointBudgets.h"
#include "core/calibration/ResultText.h"
#include "core/procedure/BudgetTexts.h"
#include "ui/images/Drawings.h"
#include "ui/look/Accessibility.h"
#include "ui/look/Look.h"
#include "ui/look/SizedDialog.h"
#include "ui/look/UnreadableMark.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

EccentricityDlg::EccentricityDlg(wxWindow* parent, CalibrationModel& model,
                                 std::function<void()> askBalance,
                                 std::function<void(ScaleTestDlg*)> activated)
    : ScaleTestDlg(parent, L"Badanie mimośrodowości", model, std::move(askBalance),
                   std::move(activated))
{
    CreateGUIControls();
    // Writes into the fields and labels, so they must have been created first.
    Follow({CalibrationChange::Part::Everything});
}

// The fields outlive the dialog's own part while the window is destroyed, and the focus leaves
// them then: nothing may be stored by a dialog that is no longer there.
EccentricityDlg::~EccentricityDlg()
{
    // Unbind has to name the same method and object as the Bind in CreateGUIControls, or the
    // handler stays connected.
    for (wxTextCtrl* field : tcPositions)
        field->Unbind(wxEVT_KILL_FOCUS, &EccentricityDlg::PositionLeft, this);
}

void EccentricityDlg::CreateGUIControls()
{
    const auto label = [this](const wxString& text) {
        return new wxStaticText(this, wxID_ANY, text);
    };
    // Each call makes another unit label and records it in stUnits. ShowUnit can thus set them all
    // in one loop; until then they are empty.
    const auto unit = [this]() {
        stUnits.push_back(new wxStaticText(this, wxID_ANY, ""));
        return stUnits.back();
    };

    tcLoad = new wxTextCtrl(this, wxID_ANY);
    tcLoad->SetName("tcLoad");
    tcLoad->SetToolTip(
        L"Zalecane jest obciążenie około jednej trzeciej obciążenia maksymalnego (Max/3).");
    wxStaticText* loadLabel = label(L"Obciążenie:");
    LabelField(tcLoad, loadLabel);

    auto* fields = new wxFlexGridSizer(3, wxSize(8, 6));
    fields->AddGrowableCol(1);
    fields->Add(loadLabel, 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(tcLoad, 1, wxEXPAND);
    fields->Add(unit(), 0, wxALIGN_CENTER_VERTICAL);
    for (std::size_t i = 0; i < kEccentricityPositions; ++i)
    {
        // Without wxTE_PROCESS_ENTER the field would send no wxEVT_TEXT_ENTER, and Enter would not
        // store the reading.
        wxTextCtrl* field = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                           wxTE_PROCESS_ENTER);
        // Names and labels count from 1, the arrays from 0: index 0 is "tcPosition1" with the
        // label "Położenie 1".
        field->SetName(wxString::Format("tcPosition%zu", i + 1));
        wxStaticText* positionLabel = label(wxString::Format(L"Położenie %zu", i + 1));
        field->SetToolTip(BudgetText::EccentricityPosition(int(i + 1)));
        LabelField(field, positionLabel);
        fields->Add(positionLabel, 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(field, 1, wxEXPAND);
        fields->Add(unit(), 0, wxALIGN_CENTER_VERTICAL);
        field->Bind(wxEVT_TEXT_ENTER, [this, i](wxCommandEvent&) { StoreReading(i); });
        // The position is remembered after the focus has gone elsewhere, to a button for instance,
        // so TakeBalanceReading still knows where its reading belongs. The event is skipped
        // because the text control needs it too.
        field->Bind(wxEVT_SET_FOCUS, [this, i](wxFocusEvent& event) {
            event.Skip();
            m_position = i;
        });
        // Bound as a method, unlike the handlers above, which lets the destructor name it again in
        // Unbind.
        field->Bind(wxEVT_KILL_FOCUS, &EccentricityDlg::PositionLeft, this);
        tcPositions[i] = field;
    }
    // One line serves all the positions and shows the outcome of the last reading stored from a
    // field.
    stReadingRefusal = label("");
    stReadingRefusal->SetName("stReadingRefusal");
    stReadingRefusal->SetForegroundColour(kDarkRed);

    auto* results = new wxFlexGridSizer(3, wxSize(8, 4));
    const auto result = [&](const wxString& text, const wxString& name, wxStaticText* unitLabel) {
        wxStaticText* value = label("");
        value->SetName(name);
        AddResult(results, label(text), value, unitLabel);
        return value;
    };
    // Position 1 is the reference and has no difference of its own, so the loop starts at index 1:
    // that gives "ΔI2 = I2 − I1:" and the name "stDifference2". Element 0 of stDifferences gets no
    // label here, and ShowResults leaves it out as well.
    for (std::size_t i = 1; i < kEccentricityPositions; ++i)
        stDifferences[i] = result(wxString::Format(L"ΔI%zu = I%zu − I1:", i + 1, i + 1),
                                  wxString::Format("stDifference%zu", i + 1), unit());
    stLargest = result(L"Największa |ΔI|:", "stLargest", unit());
    // A position number has no unit, hence the null unit label.
    stLargestPosition = result(L"W położeniu:", "stLargestPosition", nullptr);

    auto* pan = new wxStaticBitmap(this, wxID_ANY,
                                   wxBitmapBundle::FromSVG(EccentricityPan, wxSize(168, 184)));
    pan->SetName("bmPan");
    NameWindow(pan, L"Położenia obciążenia na szalce");

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(fields, 0, wxEXPAND | wxBOTTOM, 4);
    left->Add(stReadingRefusal, 0, wxEXPAND | wxBOTTOM, 8);
    left->Add(results, 0, wxEXPAND);
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(left, 1, wxEXPAND | wxRIGHT, 16);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(pan, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 12);
    right->Add(btFromBalance, 0, wxALIGN_CENTER_HORIZONTAL);
    content->Add(right, 0);
    Finish(content, tcPositions.back());

    tcLoad->Bind(wxEVT_TEXT, &EccentricityDlg::tcLoadUpdated, this);
}

void EccentricityDlg::Follow(const CalibrationChange& change)
{
    using Part = CalibrationChange::Part;
    switch (change.part)
    {
    case Part::Everything:
        ShowUnit();
        // ChangeValue: the model has the text already, and a text event would hand it back.
        tcLoad->ChangeValue(m_model.Entered().eccentricity.load);
        // Every field is overwritten here, including text typed but not yet stored.
        for (std::size_t i = 0; i < kEccentricityPositions; ++i)
            ShowReading(i);
        ShowResults();
        return;
    // The numbers stay as they are; a new unit changes nothing but the labels beside them.
    case Part::Unit:
        ShowUnit();
        return;
    // Just the changed field is rewritten, so text still being typed in another one survives. The
    // results are all shown again, because a new reading at position 1 shifts every difference.
    case Part::EccentricityReadings:
        ShowReading(change.index);
        ShowResults();
        return;
    default:
        return;
    }
}

wxString EccentricityDlg::TakeBalanceReading(const wxString& typed)
{
    // Uses the position focused last and hands any refusal to the caller as text; unlike
    // StoreReading, it does not mark the field itself.
    return m_model.SetEccentricityReading(m_position, typed).refusal;
}

void EccentricityDlg::ShowReading(std::size_t position)
{
    // The index comes from the change notice and is checked before it is used on the arrays.
    if (position >= kEccentricityPositions)
        return;
    tcPositions[position]->ChangeValue(m_model.Entered().eccentricity.readings[position]);
    // The field shows the model's text again, so the mark of an earlier refusal no longer applies
    // to it.
    MarkRefused(tcPositions[position], wxEmptyString);
}

void EccentricityDlg::ShowUnit()
{
    for (wxStaticText* shown : stUnits)
        shown->SetLabel(m_model.Entered().unit);
    FitTexts();
}

void EccentricityDlg::ShowResults()
{
    const EccentricityResult result = EccentricityOf(m_model.Entered());
    for (std::size_t i = 1; i < kEccentricityPositions; ++i)
        stDifferences[i]->SetLabel(ResultText(result.differences[i]));
    stLargest->SetLabel(ResultText(result.largest));
    // largestPosition is used only when there is a largest difference; otherwise the label is
    // emptied. It counts from 1, like the number given to EccentricityPosition for the tooltips,
    // so it is printed without adding 1.
    stLargestPosition->SetLabel(
        result.largest ? wxString::Format(L"Położenie %d (%s)", result.largestPosition,
                                          BudgetText::EccentricityPosition(result.largestPosition))
                       : wxString());
    FitTexts();
}

// Reached both by Enter and by the loss of focus, so one reading may come through twice. If the
// model holds the text as typed after Enter, the comparison below ends the second call.
void EccentricityDlg::StoreReading(std::size_t position)
{
    // GTK takes the focus from a field of a window being destroyed.
    if (IsBeingDeleted())
        return;
    wxTextCtrl* field = tcPositions[position];
    // The field as the model holds it is no change: a focus passing through stores nothing.
    if (field->GetValue() == m_model.Entered().eccentricity.readings[position])
        return;
    const ReadingCheck reading = m_model.SetEccentricityReading(position, field->GetValue());
    // Marked after the model has answered: a change that reaches Follow during the call above goes
    // through ShowReading, which clears the mark. An empty refusal removes an old message from the
    // line below the fields.
    MarkRefused(field, reading.refusal);
    stReadingRefusal->SetLabel(reading.refusal);
    FitTexts();
}

void EccentricityDlg::PositionLeft(wxFocusEvent& event)
{
    // Skipped first, whatever follows, because the text control has to handle losing the focus
    // too.
    event.Skip();
    // One handler serves all the fields and finds the position by comparing pointers: the third
    // field lies at offset 2, which is its index. An object that is not among them stores nothing.
    const auto left = std::find(tcPositions.begin(), tcPositions.end(), event.GetEventObject());
    if (left != tcPositions.end())
        StoreReading(std::size_t(left - tcPositions.begin()));
}

void EccentricityDlg::tcLoadUpdated(wxCommandEvent&)
{
    // Runs at every keystroke, so the model also receives empty and half-typed text. Follow writes
    // this field with ChangeValue, which sends no text event, so the two do not call each other in
    // a circle.
    m_model.SetEccentricityLoad(tcLoad->GetValue());
}
