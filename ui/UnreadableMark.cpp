/*
 * Switches a field between marked and plain, with the presence of its tooltip as the only record
 * of which it is.
 */
#include "ui/UnreadableMark.h"

#include "core/LiveField.h"
#include "ui/Look.h"

#include <wx/textctrl.h>

void MarkUnreadable(wxTextCtrl* field)
{
    const bool unreadable = ReadLiveField(field->GetValue()).unreadable;
    // Colours and repaints only on a change of state; a tooltip set elsewhere on the field would
    // be taken for the mark.
    if (unreadable == (field->GetToolTip() != nullptr))
        return;
    if (unreadable)
    {
        // Dark text on the light red, whatever colours the desktop's theme gives fields.
        field->SetBackgroundColour(kUnreadableField);
        field->SetForegroundColour(kInk);
        field->SetToolTip(L"Nieczytelna wartość: wpisz liczbę, np. 0.01 lub 0,01.");
    }
    else
    {
        field->SetBackgroundColour(wxNullColour);
        field->SetForegroundColour(wxNullColour);
        field->UnsetToolTip();
    }
    field->Refresh();
}
