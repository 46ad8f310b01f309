/*
 * Lets the user enter or change one library standard as plain text and hands the result to the
 * caller's accept function. The constructor builds the controls, then writes the given standard
 * into them. On Save the fields are read back through Standard() and passed to m_accept, whose
 * answer decides whether the dialog ends. Saving and the close box both leave through Finish, so
 * the modal and the modeless endings are settled in one place.
 */
#include "ui/LibraryStandardDlg.h"

#include "ui/Keyboard.h"
#include "ui/look/Accessibility.h"
#include "ui/look/ButtonTexts.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/ControlTable.h"
#include "ui/look/DesignScale.h"
#include "ui/look/Look.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/icon.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <iterator>

// clang-format off
wxBEGIN_EVENT_TABLE(LibraryStandardDlg, wxDialog)
    EVT_CLOSE(                LibraryStandardDlg::OnClose)
    EVT_BUTTON(      wxID_OK, LibraryStandardDlg::btSaveClick)
wxEND_EVENT_TABLE()
// clang-format on

LibraryStandardDlg::LibraryStandardDlg(wxWindow* parent, const wxString& title,
                                       const LibraryStandard& shown, Accept accept)
    : wxDialog(parent, wxID_ANY, title),
      m_accept(std::move(accept))
{
    // The controls have to exist before ShowStandard, which writes through the member pointers
    // that this call fills.
    CreateGUIControls();
    ShowStandard(shown);
}

// The table passes the address of each member pointer, so a control is created and stored by one
// row. A new field needs its row here, its place in the tab order, a LabelField call, and a line
// in both ShowStandard and Standard().
void LibraryStandardDlg::CreateGUIControls()
{
    const DesignScale scale(this);
    ApplyCompactTheme(this);
    // Set before the children so that they inherit it.
    SetFont(CompactFont(scale));

    const wxSize field(150, 19);
    const wxSize choice(60, 21);
    // Made in reading order, which is the tab order: the fields top to bottom, then the buttons.
    // clang-format off
    MakeControls(this, scale, {
        {&stMarking,     wxID_ANY,    "stMarking",     {20, 18},  {},       LabelOf(kMarkingName)},
        {&tcMarking,     wxID_ANY,    "tcMarking",     {190, 16}, field},
        {&stSet,         wxID_ANY,    "stSet",         {20, 44},  {},       LabelOf(kSetName)},
        {&tcSet,         wxID_ANY,    "tcSet",         {190, 42}, field},
        {&stNominalMass, wxID_ANY,    "stNominalMass", {20, 70},  {},       LabelOf(kNominalMassName)},
        {&tcNominalMass, wxID_ANY,    "tcNominalMass", {190, 68}, field},
        {&stUnit,        wxID_ANY,    "stUnit",        {20, 96},  {},       LabelOf(kUnitName)},
        {&chUnit,        wxID_ANY,    "chUnit",        {190, 93}, choice},
        {&stClass,       wxID_ANY,    "stClass",       {20, 122}, {},       LabelOf(kClassName)},
        {&chClass,       wxID_ANY,    "chClass",       {190, 119}, choice},
        {&stError,       wxID_ANY,    "stError",       {20, 148}, {},       LabelOf(kErrorName)},
        {&tcError,       wxID_ANY,    "tcError",       {190, 146}, field},
        {&stUncertainty, wxID_ANY,    "stUncertainty", {20, 174}, {},       LabelOf(kUncertaintyName)},
        {&tcUncertainty, wxID_ANY,    "tcUncertainty", {190, 172}, field},
        {&stCoefficient, wxID_ANY,    "stCoefficient", {20, 200}, {},       LabelOf(kCoefficientName)},
        {&tcCoefficient, wxID_ANY,    "tcCoefficient", {190, 198}, field},
        {&stCertificate, wxID_ANY,    "stCertificate", {20, 226}, {},       LabelOf(kCertificateName)},
        {&tcCertificate, wxID_ANY,    "tcCertificate", {190, 224}, field},
        {&stValidUntil,  wxID_ANY,    "stValidUntil",  {20, 252}, {},       kValidUntilName + wxString(L" (RRRR-MM-DD):")},
        {&tcValidUntil,  wxID_ANY,    "tcValidUntil",  {190, 250}, field},
        {&stDrift,       wxID_ANY,    "stDrift",       {20, 278}, {},       LabelOf(kDriftName)},
        {&tcDrift,       wxID_ANY,    "tcDrift",       {190, 276}, field},
        {&btSave,        wxID_OK,     "btSave",        {182, 316}, {75, 25}, kSaveButton},
        {&btCancel,      wxID_CANCEL, "btCancel",      {265, 316}, {75, 25}, kCancelButton},
    });
    // clang-format on
    scale.Apply(this);
    // A choice is made holding the units; the class's holds the classes instead, the first
    // entry, empty, for a weight of no class.
    chClass->Clear();
    // Entry 0 is the empty class that ShowStandard falls back on, so it has to stay ahead of the
    // real ones.
    chClass->Append(wxEmptyString);
    for (const wxString& massClass : kMassClasses)
        chClass->Append(massClass);
    // Tab reads the fields top to bottom, then the buttons; Enter in any field saves.
    SetTabOrder({tcMarking, tcSet, tcNominalMass, chUnit, chClass, tcError, tcUncertainty,
                 tcCoefficient, tcCertificate, tcValidUntil, tcDrift, btSave, btCancel});
    btSave->SetDefault();

    // Each call takes the field first and the label that describes it second.
    LabelField(tcMarking, stMarking);
    LabelField(tcSet, stSet);
    LabelField(tcNominalMass, stNominalMass);
    LabelField(chUnit, stUnit);
    LabelField(chClass, stClass);
    LabelField(tcError, stError);
    LabelField(tcUncertainty, stUncertainty);
    LabelField(tcCoefficient, stCoefficient);
    LabelField(tcCertificate, stCertificate);
    LabelField(tcValidUntil, stValidUntil);
    LabelField(tcDrift, stDrift);
    MarkAsDialog(this);

    SetIcon(wxNullIcon);
    // The buttons end at 316 + 25 = 341 down and 265 + 75 = 340 across, which leaves 15 below and
    // 20 to the right, as wide as the left margin. The text fields are 26 apart, so one more row
    // moves the buttons and this height by 26.
    SetClientSize(scale(wxSize(360, 356)));
    // Centring uses the current size, so it comes after the size is set.
    CentreOnParent();
}

// ChangeValue sends no text event, unlike SetValue, so filling the fields does not look like
// typing.
void LibraryStandardDlg::ShowStandard(const LibraryStandard& shown)
{
    tcMarking->ChangeValue(shown.marking);
    tcSet->ChangeValue(shown.set);
    tcNominalMass->ChangeValue(shown.nominalMass);
    // A unit that is none of the choice's is shown as the first, which is what would be kept.
    if (!chUnit->SetStringSelection(shown.unit))
        chUnit->SetSelection(0);
    // SetStringSelection returns false when no entry matches; a class outside kMassClasses is then
    // shown as the empty entry, and saving hands over an empty class.
    if (!chClass->SetStringSelection(shown.massClass))
        chClass->SetSelection(0);
    tcError->ChangeValue(shown.error);
    tcUncertainty->ChangeValue(shown.uncertainty);
    tcCoefficient->ChangeValue(shown.coefficient);
    tcCertificate->ChangeValue(shown.certificate);
    tcValidUntil->ChangeValue(shown.validUntil);
    tcDrift->ChangeValue(shown.drift);
    tcMarking->SetFocus();
}

// The values are given by position, so their order must follow the members of LibraryStandard; all
// are strings, and the compiler would not notice two swapped. The texts go out as typed, with no
// parsing or trimming here.
LibraryStandard LibraryStandardDlg::Standard() const
{
    return {tcMarking->GetValue(),
            tcSet->GetValue(),
            tcNominalMass->GetValue(),
            chUnit->GetStringSelection(),
            chClass->GetStringSelection(),
            tcError->GetValue(),
            tcUncertainty->GetValue(),
            tcCoefficient->GetValue(),
            tcCertificate->GetValue(),
            tcValidUntil->GetValue(),
            tcDrift->GetValue()};
}

// A modal dialog only ends its loop: its creator deletes it after ShowModal returns.
void LibraryStandardDlg::Finish(int code)
{
    // EndModal is valid only while the modal loop runs. Otherwise Destroy is used, which delays
    // the deletion until pending events are handled, so the calling handler can still return.
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Destroy();
}

void LibraryStandardDlg::OnClose(wxCloseEvent&)
{
    Finish(wxID_CANCEL);
}

void LibraryStandardDlg::btSaveClick(wxCommandEvent&)
{
    // An empty optional means the standard was kept. The event is not skipped, so wxDialog's own
    // handling of wxID_OK, which would close the dialog, does not run after a refusal.
    if (const std::optional<wxString> refusal = m_accept(Standard()))
    {
        wxMessageBox(*refusal, GetTitle(), wxICON_INFORMATION);
        return;
    }
    Finish(wxID_OK);
}
