#include "ui/CalibrationDataDlg.h"

#include "ui/look/Accessibility.h"
#include "ui/look/ButtonTexts.h"
#include "ui/look/CompactTheme.h"
#include "ui/look/ControlTable.h"
#include "ui/look/DesignScale.h"
#include "ui/look/Look.h"
#include "ui/look/UnreadableMark.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/icon.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The toolkit's own handlers end the dialog: "Zapisz" (wxID_OK) with wxID_OK, and "Anuluj",
// Escape and the close box, which press "Anuluj", with wxID_CANCEL. They end a modal loop and
// destroy nothing.
// clang-format off
wxBEGIN_EVENT_TABLE(CalibrationDataDlg, wxDialog)
    EVT_TEXT(ID_TCTEMPERATURE, CalibrationDataDlg::OnConditionChanged)
    EVT_TEXT(ID_TCHUMIDITY,    CalibrationDataDlg::OnConditionChanged)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// What the dialog's label of an entry says.
wxString LabelOf(IdentificationEntry entry)
{
    return wxString(kIdentification[entry].label) + ":";
}

} // namespace

CalibrationDataDlg::CalibrationDataDlg(wxWindow* parent, const Identification& shown)
    : wxDialog(parent, wxID_ANY, "Dane wzorcowania")
{
    CreateGUIControls();
    ShowEntries(shown);
}

void CalibrationDataDlg::CreateGUIControls()
{
    // The positions and sizes below are the design's, mapped to this desktop's once the
    // controls exist.
    const DesignScale scale(this);
    ApplyCompactTheme(this);
    // Set before the children so that they inherit it.
    SetFont(CompactFont(scale));

    // Made in reading order, which is the tab order: the fields top to bottom, then the buttons.
    // The customer's name and address and the remarks take several lines; Enter there starts a
    // new line, where in any other field it saves.
    const wxSize line(230, 19);
    const wxSize shortLine(121, 19);
    const wxSize lines(230, 48);
    // clang-format off
    MakeControls(this, scale, {
        {&labels[kCertificateNumber], wxID_ANY,         "stCertificateNumber", {20, 18},   {}, LabelOf(kCertificateNumber)},
        {&fields[kCertificateNumber], wxID_ANY,         "tcCertificateNumber", {170, 16},  line},
        {&labels[kCustomer],          wxID_ANY,         "stCustomer",          {20, 44},   {}, LabelOf(kCustomer)},
        {&fields[kCustomer],          wxID_ANY,         "tcCustomer",          {170, 42},  lines, {}, Look::Plain, wxTE_MULTILINE},
        {&labels[kInstrument],        wxID_ANY,         "stInstrument",        {20, 100},  {}, LabelOf(kInstrument)},
        {&fields[kInstrument],        wxID_ANY,         "tcInstrument",        {170, 98},  line},
        {&labels[kManufacturer],      wxID_ANY,         "stManufacturer",      {20, 126},  {}, LabelOf(kManufacturer)},
        {&fields[kManufacturer],      wxID_ANY,         "tcManufacturer",      {170, 124}, line},
        {&labels[kModel],             wxID_ANY,         "stModel",             {20, 152},  {}, LabelOf(kModel)},
        {&fields[kModel],             wxID_ANY,         "tcModel",             {170, 150}, line},
        {&labels[kSerialNumber],      wxID_ANY,         "stSerialNumber",      {20, 178},  {}, LabelOf(kSerialNumber)},
        {&fields[kSerialNumber],      wxID_ANY,         "tcSerialNumber",      {170, 176}, line},
        {&labels[kPlace],             wxID_ANY,         "stPlace",             {20, 204},  {}, LabelOf(kPlace)},
        {&fields[kPlace],             wxID_ANY,         "tcPlace",             {170, 202}, line},
        {&labels[kCalibrationDate],   wxID_ANY,         "stCalibrationDate",   {20, 230},  {}, LabelOf(kCalibrationDate)},
        {&fields[kCalibrationDate],   wxID_ANY,         "tcCalibrationDate",   {170, 228}, shortLine},
        {&labels[kTechnician],        wxID_ANY,         "stTechnician",        {20, 256},  {}, LabelOf(kTechnician)},
        {&fields[kTechnician],        wxID_ANY,         "tcTechnician",        {170, 254}, line},
        {&labels[kTemperature],       wxID_ANY,         "stTemperature",       {20, 282},  {}, LabelOf(kTemperature)},
        {&fields[kTemperature],       ID_TCTEMPERATURE, "tcTemperature",       {170, 280}, shortLine},
        {&labels[kHumidity],          wxID_ANY,         "stHumidity",          {20, 308},  {}, LabelOf(kHumidity)},
        {&fields[kHumidity],          ID_TCHUMIDITY,    "tcHumidity",          {170, 306}, shortLine},
        {&labels[kRemarks],           wxID_ANY,         "stRemarks",           {20, 334},  {}, LabelOf(kRemarks)},
        {&fields[kRemarks],           wxID_ANY,         "tcRemarks",           {170, 332}, lines, {}, Look::Plain, wxTE_MULTILINE},
        {&btSave,                     wxID_OK,          "btSave",              {242, 396}, {75, 25}, kSaveButton},
        {&btCancel,                   wxID_CANCEL,      "btCancel",            {325, 396}, {75, 25}, kCancelButton},
    });
    // clang-format on
    scale.Apply(this);
    btSave->SetDefault();

    // The toolkit ties a label to the control made after it, its field here, but for a multi-line
    // field only to the text view inside; this ties each label to its whole field.
    for (size_t entry = 0; entry < fields.size(); ++entry)
        LabelField(fields[entry], labels[entry]);
    MarkAsDialog(this);

    SetIcon(wxNullIcon);
    SetClientSize(scale(wxSize(420, 437)));
    CentreOnParent();
}

void CalibrationDataDlg::ShowEntries(const Identification& shown)
{
    for (size_t entry = 0; entry < fields.size(); ++entry)
        fields[entry]->ChangeValue(shown[entry]);
    // Most calibrations are entered on the day they are made.
    if (shown[kCalibrationDate].empty())
        fields[kCalibrationDate]->ChangeValue(wxDateTime::Today().Format("%Y-%m-%d"));
    MarkUnreadable(fields[kTemperature]);
    MarkUnreadable(fields[kHumidity]);
}

Identification CalibrationDataDlg::Entered() const
{
    Identification entered;
    for (size_t entry = 0; entry < fields.size(); ++entry)
        entered[entry] = fields[entry]->GetValue();
    return entered;
}

// Nothing is computed with the temperature and the humidity, so nothing is refused; a text that
// is no number is only marked, as the main window marks its own fields.
void CalibrationDataDlg::OnConditionChanged(wxCommandEvent& event)
{
    MarkUnreadable(static_cast<wxTextCtrl*>(event.GetEventObject()));
}
