#include "ui/WeightDlg.h"

#include "app/GravikApp.h"
#include "calc/Calculation.h"
#include "calc/Numbers.h"
#include "calc/Weight.h"
#include "core/calibration/WeightCheck.h"
#include "core/library/LibraryPick.h"
#include "core/library/LibraryStandard.h"
#include "core/library/PickList.h"
#include "core/text/DecimalMass.h"
#include "ui/Keyboard.h"
#include "ui/ShowRefusal.h"
#include "ui/look/Accessibility.h"
#include "ui/look/ButtonTexts.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/ControlTable.h"
#include "ui/look/DesignScale.h"
#include "ui/look/Look.h"
#include "ui/look/WindowFrame.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/icon.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(WeightDlg, wxDialog)
    EVT_CLOSE(                WeightDlg::OnClose)
    EVT_INIT_DIALOG(          WeightDlg::WeightDlgInitDialog)
    EVT_BUTTON(      wxID_OK, WeightDlg::btSaveClick)
    EVT_TEXT(        ID_TCNOMINALMASS, WeightDlg::tcNominalMassUpdated)
    EVT_CHOICE(      ID_CHLIBRARY, WeightDlg::chLibrarySelected)
wxEND_EVENT_TABLE()
// clang-format on

WeightDlg::WeightDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
{
    wxDialog::Create(parent, id, title, pos, size, style, wxDialogNameStr);
    IgnoreFrameReportsWhileHidden(this);
    CreateGUIControls();
}

void WeightDlg::CreateGUIControls()
{
    // The positions and sizes below are the design's, mapped to this desktop's once the
    // controls exist.
    const DesignScale scale(this);
    ApplyCompactTheme(this);
    // With GTK's default font the labels at x 20 would run under the fields at x 160. Set
    // before the children so that they inherit it.
    SetFont(CompactFont(scale));

    // clang-format off
    MakeControls(this, scale, {
        {&btCancel,       wxID_CANCEL,       "btCancel",       {205, 231}, {75, 25},  kCancelButton},
        {&btSave,         wxID_OK,           "btSave",         {122, 231}, {75, 25},  kSaveButton},
        {&tcCoefficient,  ID_TCCOEFFICIENT,  "tcCoefficient",  {160, 148}, {121, 19}},
        {&tcUncertainity, ID_TCUNCERTAINITY, "tcUncertainity", {160, 108}, {121, 19}},
        {&tcError,        ID_TCERROR,        "tcError",        {160, 68},  {121, 19}},
        {&tcNominalMass,  ID_TCNOMINALMASS,  "tcNominalMass",  {160, 28},  {121, 19}},
        {&WxStaticText4,  ID_WXSTATICTEXT4,  "WxStaticText4",  {20, 150},  {},        LabelOf(kCoefficientName)},
        {&WxStaticText3,  ID_WXSTATICTEXT3,  "WxStaticText3",  {20, 110},  {},        LabelOf(kUncertaintyName)},
        {&WxStaticText2,  ID_WXSTATICTEXT2,  "WxStaticText2",  {20, 70},   {},        L"Błąd wzorca:"},
        {&WxStaticText1,  ID_WXSTATICTEXT1,  "WxStaticText1",  {20, 30},   {},        LabelOf(kNominalMassName)},
        {&WxStaticText5,  ID_WXSTATICTEXT5,  "WxStaticText5",  {20, 190},  {},        "Z biblioteki:"},
        {&chLibrary,      ID_CHLIBRARY,      "chLibrary",      {100, 186}, {181, 21}},
    });
    // clang-format on
    scale.Apply(this);

    // Tab reads the fields top to bottom, then the buttons left to right; Enter in any field
    // saves.
    SetTabOrder(
        {tcNominalMass, tcError, tcUncertainity, tcCoefficient, chLibrary, btSave, btCancel});
    btSave->SetDefault();

    // The toolkit ties a label to the control after it in the tab order, which is not its field.
    LabelField(tcNominalMass, WxStaticText1);
    LabelField(tcError, WxStaticText2);
    LabelField(tcUncertainity, WxStaticText3);
    LabelField(tcCoefficient, WxStaticText4);
    LabelField(chLibrary, WxStaticText5);
    // Made holding the units, the choice offers nothing until it is offered a library.
    OfferPicks(std::nullopt);
    MarkAsDialog(this);

    SetTitle(kTitle);
    SetIcon(wxNullIcon);
    SetSize(scale(wxRect(7, 8, 308, 297)));
    ShowWithoutWaitingForFrame(this);
    Center();
}

// A modal dialog only ends its loop: ShowModal is still running on this object and its creator
// deletes it after ShowModal returns. Shown without a loop, nobody else owns it.
void WeightDlg::Finish(int code)
{
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Destroy();
}

// The close box is a cancel: it never stores a standard.
void WeightDlg::OnClose(wxCloseEvent&)
{
    Finish(wxID_CANCEL);
}

// The toolkit sends this each time the dialog is shown, so after the caller filled the CWeight
// or gave the standard being edited.
void WeightDlg::WeightDlgInitDialog(wxInitDialogEvent&)
{
    if (m_typed)
    {
        // The numbers written back would round what was typed (0,0000012 to 0.000001), and a
        // "Zapisz" that changed no field would change the standard.
        tcNominalMass->SetValue(m_typed->nominalMass);
        tcError->SetValue(m_typed->error);
        tcUncertainity->SetValue(m_typed->uncertainty);
        tcCoefficient->SetValue(m_typed->coefficient);
    }
    else
    {
        const CWeight& weight = *wxGetApp().m_pWeight;
        tcNominalMass->SetValue(FormatFixed(weight.nominalMass));
        tcError->SetValue(FormatFixed(weight.error));
        tcUncertainity->SetValue(FormatFixed(weight.extUncertainity));
        tcCoefficient->SetValue(FormatFixed(weight.extCoefficient));
    }

    // Typing replaces the prefilled nominal mass.
    tcNominalMass->SetFocus();
    tcNominalMass->SelectAll();
}

WeightFields WeightDlg::Fields() const
{
    WeightFields typed = {tcNominalMass->GetValue(), tcError->GetValue(),
                          tcUncertainity->GetValue(), tcCoefficient->GetValue()};
    if (m_source && SameValues(typed, *m_source))
    {
        typed.marking = m_source->marking;
        typed.drift = m_source->drift;
    }
    return typed;
}

void WeightDlg::OfferLibrary(const StandardsLibrary& library, const wxString& unit)
{
    m_library = &library;
    m_unit = unit;
    OfferPicks(std::nullopt);
}

void WeightDlg::ShowAsTyped(const WeightFields& standard)
{
    m_typed = standard;
    if (!standard.marking.empty())
        m_source = standard;
}

void WeightDlg::OfferPicks(std::optional<std::size_t> kept)
{
    chLibrary->Clear();
    // The first entry, empty, is a standard typed by hand.
    chLibrary->Append(wxEmptyString);
    m_offered.clear();
    if (m_library)
    {
        // The prefilled 0 of a new standard is no mass typed: every standard is offered then.
        const wxString typed = tcNominalMass->GetValue();
        const bool massTyped = ReadNumber(typed).value > 0.0;
        m_offered = PickList(*m_library, massTyped ? typed : wxString(), m_unit);
        for (std::size_t index : m_offered)
        {
            const LibraryStandard& standard = m_library->Standards()[index];
            wxString entry = standard.marking + "  " +
                             ConvertMass(standard.nominalMass, standard.unit, m_unit).value_or("") +
                             " " + m_unit;
            if (!standard.set.empty())
                entry << " (" << standard.set << ")";
            chLibrary->Append(entry);
        }
    }
    int chosen = 0;
    for (std::size_t i = 0; kept && i < m_offered.size(); ++i)
        if (m_offered[i] == *kept)
            chosen = int(i + 1);
    chLibrary->SetSelection(chosen);
}

void WeightDlg::tcNominalMassUpdated(wxCommandEvent&)
{
    const int chosen = chLibrary->GetSelection();
    const bool picked = chosen > 0 && std::size_t(chosen) <= m_offered.size();
    OfferPicks(picked ? std::optional<std::size_t>(m_offered[chosen - 1]) : std::nullopt);
}

void WeightDlg::chLibrarySelected(wxCommandEvent&)
{
    const int chosen = chLibrary->GetSelection();
    if (!m_library || chosen <= 0 || std::size_t(chosen) > m_offered.size())
        return;
    const std::size_t index = m_offered[chosen - 1];
    const LibraryStandard& standard = m_library->Standards()[index];
    const std::optional<WeightFields> picked = Picked(standard, m_unit);
    if (!picked)
        return;
    if (IsExpired(standard, wxDateTime::Today()))
    {
        if (wxMessageBox(ExpiredQuestion(standard), kTitle,
                         wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) != wxYES)
        {
            chLibrary->SetSelection(0);
            return;
        }
        m_agreedToExpired = true;
    }
    // ChangeValue: the offer is made once below, with the picked standard kept in it.
    tcNominalMass->ChangeValue(picked->nominalMass);
    tcError->ChangeValue(picked->error);
    tcUncertainity->ChangeValue(picked->uncertainty);
    tcCoefficient->ChangeValue(picked->coefficient);
    m_source = picked;
    OfferPicks(index);
}

void WeightDlg::btSaveClick(wxCommandEvent&)
{
    const CCalculation& calculation = *wxGetApp().m_pCalculation;
    const WeightCheck check =
        CheckWeight(Fields(), calculation.scaleMinLoad, calculation.scaleMaxLoad);
    if (check.refusal)
    {
        ShowRefusal(*check.refusal);
        return;
    }
    const SWeight& standard = check.values;
    wxGetApp().m_pWeight->SetParams(standard.nominalMass, standard.error, standard.extUncertainity,
                                    standard.extCoefficient);
    Finish(wxID_OK);
}
