/*
 * Shows and edits a repeatability test: a load, a list of readings and the statistics computed
 * from them. Handlers pass the typed text to m_model and leave the list and the results alone;
 * these are redrawn when Follow is called with a description of what changed. The readings live in
 * the model as text, while the dialog itself remembers only m_chosen, the row that editing and
 * deleting act on.
 */
#include "ui/RepeatabilityDlg.h"

#include "calc/Numbers.h"
#include "core/calibration/CalibrationModel.h"
#include "core/calibration/PointBudgets.h"
#include "core/calibration/ResultText.h"
#include "core/procedure/BudgetTexts.h"
#include "ui/ListRows.h"
#include "ui/ReadingPrompt.h"
#include "ui/look/Accessibility.h"
#include "ui/look/Look.h"
#include "ui/look/SizedDialog.h"
#include "ui/look/UnreadableMark.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

RepeatabilityDlg::RepeatabilityDlg(wxWindow* parent, CalibrationModel& model,
                                   std::function<void()> askBalance,
                                   std::function<void(ScaleTestDlg*)> activated)
    : ScaleTestDlg(parent, L"Badanie powtarzalności", model, std::move(askBalance),
                   std::move(activated))
{
    // The controls must exist before Follow writes to them. The first filling is treated as a
    // change of everything, so it takes the same path as later updates.
    CreateGUIControls();
    Follow({CalibrationChange::Part::Everything});
}

void RepeatabilityDlg::CreateGUIControls()
{
    const auto label = [this](const wxString& text) {
        return new wxStaticText(this, wxID_ANY, text);
    };
    const auto unit = [this]() {
        return new wxStaticText(this, wxID_ANY, "");
    };
    // The loop variable is a reference to the pointer, so the array itself is filled. The labels
    // stay empty until ShowUnit runs; 0 stands beside the load, 1 beside the new reading, 2 beside
    // the mean and 3 beside the deviation.
    for (wxStaticText*& shown : stUnits)
        shown = unit();

    tcLoad = new wxTextCtrl(this, wxID_ANY);
    tcLoad->SetName("tcLoad");
    tcLoad->SetToolTip(L"Zalecane jest obciążenie od połowy obciążenia maksymalnego (Max) do Max.");
    wxStaticText* loadLabel = label(L"Obciążenie:");
    LabelField(tcLoad, loadLabel);
    auto* load = new wxBoxSizer(wxHORIZONTAL);
    load->Add(loadLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    load->Add(tcLoad, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    load->Add(stUnits[0], 0, wxALIGN_CENTER_VERTICAL);

    wxStaticText* listLabel = label(L"Pomiary:");
    // With single selection, one index in m_chosen is enough to say which row is meant.
    lstReadings = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 160),
                                 wxLC_REPORT | wxLC_SINGLE_SEL);
    lstReadings->SetName("lstReadings");
    lstReadings->AppendColumn("Nr", wxLIST_FORMAT_LEFT, 48);
    lstReadings->AppendColumn("Pomiar", wxLIST_FORMAT_LEFT, 160);
    LabelField(lstReadings, listLabel);
    btEdit = new wxButton(this, wxID_ANY, L"Edytuj…");
    btEdit->SetName("btEdit");
    btDelete = new wxButton(this, wxID_ANY, L"Usuń");
    btDelete->SetName("btDelete");
    auto* rowButtons = new wxBoxSizer(wxVERTICAL);
    rowButtons->Add(btEdit, 0, wxEXPAND | wxBOTTOM, 6);
    rowButtons->Add(btDelete, 0, wxEXPAND);
    auto* list = new wxBoxSizer(wxHORIZONTAL);
    list->Add(lstReadings, 1, wxEXPAND | wxRIGHT, 8);
    list->Add(rowButtons, 0);

    // Without wxTE_PROCESS_ENTER the field would send no wxEVT_TEXT_ENTER, and tcReadingEnter
    // would not run.
    tcReading =
        new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    tcReading->SetName("tcReading");
    wxStaticText* readingLabel = label("Pomiar:");
    LabelField(tcReading, readingLabel);
    auto* reading = new wxBoxSizer(wxHORIZONTAL);
    reading->Add(readingLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    reading->Add(tcReading, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    reading->Add(stUnits[1], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    // This method does not create btFromBalance, so the button has to exist before it is called.
    reading->Add(btFromBalance, 0, wxALIGN_CENTER_VERTICAL);
    stReadingRefusal = label("");
    stReadingRefusal->SetName("stReadingRefusal");
    stReadingRefusal->SetForegroundColour(kDarkRed);

    stCount = label("");
    stMean = label("");
    stDeviation = label("");
    stDeviationInDivisions = label("");
    auto* results = new wxFlexGridSizer(3, wxSize(8, 4));
    // A null unit label marks a result without a unit, as for the count and the ratio s/d.
    const auto result = [&](const wxString& text, const char* name, wxStaticText* value,
                            wxStaticText* unitLabel) {
        value->SetName(name);
        AddResult(results, label(text), value, unitLabel);
    };
    result(L"Liczba pomiarów n:", "stCount", stCount, nullptr);
    result(L"Średnia:", "stMean", stMean, stUnits[2]);
    result(L"Odchylenie standardowe s:", "stDeviation", stDeviation, stUnits[3]);
    result("s/d:", "stDeviationInDivisions", stDeviationInDivisions, nullptr);
    stAdvice = label(BudgetText::FewRepeatabilityReadings());
    stAdvice->SetName("stAdvice");
    stAdvice->SetForegroundColour(kDarkOrange);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(load, 0, wxEXPAND | wxBOTTOM, 12);
    content->Add(listLabel, 0, wxBOTTOM, 4);
    // The only item with a proportion of 1: extra height goes to the list, and the other parts
    // keep theirs.
    content->Add(list, 1, wxEXPAND | wxBOTTOM, 8);
    content->Add(reading, 0, wxEXPAND | wxBOTTOM, 4);
    content->Add(stReadingRefusal, 0, wxEXPAND | wxBOTTOM, 8);
    content->Add(results, 0, wxEXPAND | wxBOTTOM, 4);
    content->Add(stAdvice, 0, wxEXPAND);
    Finish(content, tcReading);

    tcLoad->Bind(wxEVT_TEXT, &RepeatabilityDlg::tcLoadUpdated, this);
    tcReading->Bind(wxEVT_TEXT_ENTER, &RepeatabilityDlg::tcReadingEnter, this);
    tcReading->Bind(wxEVT_TEXT, &RepeatabilityDlg::tcReadingUpdated, this);
    btEdit->Bind(wxEVT_BUTTON, &RepeatabilityDlg::btEditClick, this);
    btDelete->Bind(wxEVT_BUTTON, &RepeatabilityDlg::btDeleteClick, this);
    // One handler serves all three events. A deselected event carries the index of the row that
    // lost the selection, so that row becomes the chosen one until another event follows.
    lstReadings->Bind(wxEVT_LIST_ITEM_FOCUSED, &RepeatabilityDlg::lstReadingsItemFocused, this);
    lstReadings->Bind(wxEVT_LIST_ITEM_SELECTED, &RepeatabilityDlg::lstReadingsItemFocused, this);
    lstReadings->Bind(wxEVT_LIST_ITEM_DESELECTED, &RepeatabilityDlg::lstReadingsItemFocused, this);
    // btEditClick ignores its event and works from m_chosen, so an empty event will do.
    lstReadings->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        wxCommandEvent edit;
        btEditClick(edit);
    });
    lstReadings->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        // Other keys are skipped on to the list, which needs them for its own navigation.
        if (event.GetKeyCode() != WXK_DELETE)
            return event.Skip();
        wxCommandEvent remove;
        btDeleteClick(remove);
    });
}

// Redraws only what the change touches. The load field is written for Everything alone, so
// narrower changes leave its text and cursor as they are while the user types. A change of Fields
// renews the results because they are computed from all the entered data, not just from the
// readings. Parts not listed are ignored.
void RepeatabilityDlg::Follow(const CalibrationChange& change)
{
    using Part = CalibrationChange::Part;
    switch (change.part)
    {
    case Part::Everything:
        ShowUnit();
        // ChangeValue: the model has the text already, and a text event would hand it back.
        tcLoad->ChangeValue(m_model.Entered().repeatability.load);
        ShowReadings(change);
        ShowResults();
        return;
    case Part::Unit:
        ShowUnit();
        return;
    case Part::Fields:
        ShowResults();
        return;
    case Part::RepeatabilityReadings:
        ShowReadings(change);
        ShowResults();
        return;
    default:
        return;
    }
}

// A reading from the balance enters the model by the same call as a typed one, so both meet the
// same checks. The refusal is returned to the caller instead of being shown here.
wxString RepeatabilityDlg::TakeBalanceReading(const wxString& typed)
{
    return m_model.AddRepeatabilityReading(typed).refusal;
}

void RepeatabilityDlg::ShowUnit()
{
    for (wxStaticText* shown : stUnits)
        shown->SetLabel(m_model.Entered().unit);
    FitTexts();
}

void RepeatabilityDlg::ShowReadings(const CalibrationChange& change)
{
    // The model already holds the changed readings when this runs, so rows can be written straight
    // from it. Rows count from 0, the numbers shown from 1.
    const std::vector<wxString>& readings = m_model.Entered().repeatability.readings;
    const auto write = [this, &readings](long row) {
        lstReadings->SetItem(row, 0, FormatInt(row + 1));
        lstReadings->SetItem(row, 1, readings[std::size_t(row)]);
    };
    // After a removal the remaining rows still carry their old numbers. If index 1 of four
    // readings goes, the rows read 1, 3, 4, and the loop below, starting at row 1, rewrites the
    // last two as 2 and 3.
    FollowChange(lstReadings, change, readings.size(), write);
    // The rows after a removed one move up a number; those before it keep theirs.
    if (change.kind == CalibrationChange::Kind::Removed)
        for (long row = long(change.index); row < lstReadings->GetItemCount(); ++row)
            lstReadings->SetItem(row, 0, FormatInt(row + 1));
    // The rows moved or were written anew: none is chosen until the technician chooses one.
    for (long row = lstReadings->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED); row != -1;
         row = lstReadings->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED))
        lstReadings->SetItemState(row, 0, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    // Has to come last: taking the selection away above can raise a deselected event, whose
    // handler chooses that row again.
    Choose(-1);
}

void RepeatabilityDlg::ShowResults()
{
    const RepeatabilityResult result = RepeatabilityOf(m_model.Entered());
    stCount->SetLabel(FormatInt(long(result.count)));
    stMean->SetLabel(ResultText(result.mean));
    stDeviation->SetLabel(ResultText(result.deviation));
    stDeviationInDivisions->SetLabel(ResultText(result.deviationInDivisions));
    // The advice has a fixed text and is only shown or hidden. The fitting comes after it, once
    // all the texts and the visibility are settled.
    stAdvice->Show(result.fewerThanAdvised);
    FitTexts();
}

// m_chosen and the two buttons are set together here, so the buttons are enabled exactly when a
// row is chosen; -1 means none.
void RepeatabilityDlg::Choose(long row)
{
    m_chosen = row;
    btEdit->Enable(row >= 0);
    btDelete->Enable(row >= 0);
}

void RepeatabilityDlg::lstReadingsItemFocused(wxListEvent& event)
{
    Choose(event.GetIndex());
    DescribeFocusedRow(lstReadings, event.GetIndex());
}

void RepeatabilityDlg::tcLoadUpdated(wxCommandEvent&)
{
    // Handed over at each change as plain text: no number is read or refused here.
    m_model.SetRepeatabilityLoad(tcLoad->GetValue());
}

// A reading typed and Enter: stored, and the field emptied for the next; or refused, the text
// kept as typed to be put right, and why shown beneath it.
void RepeatabilityDlg::tcReadingEnter(wxCommandEvent&)
{
    const ReadingCheck reading = m_model.AddRepeatabilityReading(tcReading->GetValue());
    if (reading)
    {
        // Clearing raises a text event, so tcReadingUpdated also removes the mark and message of
        // an earlier refusal.
        tcReading->Clear();
        return;
    }
    MarkRefused(tcReading, reading.refusal);
    stReadingRefusal->SetLabel(reading.refusal);
    FitTexts();
}

void RepeatabilityDlg::tcReadingUpdated(wxCommandEvent&)
{
    // The refusal spoke of the text as it was, so any change to that text withdraws it.
    MarkRefused(tcReading, wxEmptyString);
    stReadingRefusal->SetLabel(wxEmptyString);
}

void RepeatabilityDlg::btEditClick(wxCommandEvent&)
{
    // A copy, because ShowReadings resets m_chosen to -1 when it follows a change; the callback
    // below still needs the row.
    const long row = m_chosen;
    const std::vector<wxString>& readings = m_model.Entered().repeatability.readings;
    if (row < 0 || std::size_t(row) >= readings.size())
        return;
    // The argument true says that a stored reading is being edited: given back unchanged, it does
    // not reach the model.
    AskForReading(this, m_model.Entered().unit, readings[std::size_t(row)], true,
                  [this, row](const wxString& typed) {
                      return m_model.EditRepeatabilityReading(std::size_t(row), typed);
                  });
}

void RepeatabilityDlg::btDeleteClick(wxCommandEvent&)
{
    const long row = m_chosen;
    // The index is tested here too, since the Delete key reaches this handler even while btDelete
    // is disabled. With no row chosen, the question is not asked.
    if (row < 0 || wxMessageBox(L"Czy na pewno chcesz usunąć pomiar z listy?", "Usuwanie pomiaru",
                                wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    m_model.DeleteRepeatabilityReading(std::size_t(row));
}
