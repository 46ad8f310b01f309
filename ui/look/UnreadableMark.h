#ifndef GRAVIK_UI_UNREADABLEMARK_H
#define GRAVIK_UI_UNREADABLEMARK_H

#include <wx/string.h>

#include <optional>

class wxTextCtrl;

// Marks a field whose text is no number by the program's one number rule: light red under dark
// text, with a tooltip that says what to type. An empty field is no fault. A field holding a
// number is marked the same way when it is given a `doubt`, its number at odds with another
// field's, the doubt being its tooltip; the unreadable text's mark wins over a doubt. The mark goes
// once the field holds a number again, or nothing, and no doubt is given.
void MarkUnreadable(wxTextCtrl* field, const std::optional<wxString>& doubt = std::nullopt);

// Marks a field as MarkUnreadable does, for a text that was refused for `reason`, its tooltip;
// an empty reason takes the mark away.
void MarkRefused(wxTextCtrl* field, const wxString& reason);

#endif // GRAVIK_UI_UNREADABLEMARK_H
