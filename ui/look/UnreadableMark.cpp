/*
 * Shows by colour and tooltip that a field's text is refused or doubtful. MarkUnreadable picks the
 * reason and MarkRefused applies it; the tooltip itself is the record of the current mark, so
 * nothing else has to be stored.
 */
#include "ui/look/UnreadableMark.h"

#include "core/calibration/LiveField.h"
#include "ui/look/Look.h"

#include <wx/textctrl.h>
#include <wx/tooltip.h>

void MarkUnreadable(wxTextCtrl* field, const std::optional<wxString>& doubt)
{
    // An unreadable text is tested first, so its message hides a doubt. With neither, the reason
    // is empty and MarkRefused clears the field.
    MarkRefused(field, ReadLiveField(field->GetValue()).unreadable
                           ? wxString(L"Nieczytelna wartość: wpisz liczbę, np. 0.01 lub 0,01.")
                           : doubt.value_or(wxEmptyString));
}

void MarkRefused(wxTextCtrl* field, const wxString& reason)
{
    const wxToolTip* shown = field->GetToolTip();
    // The same reason again changes nothing, which spares the field a new style at each keystroke.
    // It also means that a marked field cannot have a tooltip of its own: it would be taken for a
    // mark, and an empty reason would remove it.
    if (reason == (shown ? shown->GetTip() : wxString()))
        return;
    if (!reason.empty())
    {
        // Dark text on the light red, whatever colours the desktop's theme gives fields.
        field->SetBackgroundColour(kUnreadableField);
        field->SetForegroundColour(kInk);
        field->SetToolTip(reason);
    }
    else
    {
        // Null colours hand the field back to its default ones, so a field given other colours
        // beforehand would not get them back.
        field->SetBackgroundColour(wxNullColour);
        field->SetForegroundColour(wxNullColour);
        field->UnsetToolTip();
    }
    field->Refresh();
}
