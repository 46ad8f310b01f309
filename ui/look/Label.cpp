#include "ui/look/Label.h"

#include "ui/look/CompactTheme.h"

Label::Label(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
             const wxString& name, const wxFont& font, const wxColour& colour)
{
    // A colour given before the label is made is styled with it when it is made, not as a
    // style of its own afterwards.
    if (colour.IsOk())
        SetForegroundColour(colour);
    // Made at a size and without following its text, so that nothing measures it yet.
    Create(parent, id, text, pos, wxSize(1, 1), wxST_NO_AUTORESIZE, name);
    if (font.IsOk())
        SetFont(font);
    // From here on it is a label like any other: it follows its text and has no minimum size.
    ToggleWindowStyle(wxST_NO_AUTORESIZE);
    SetMinSize(wxDefaultSize);
    FitLabel(this);
}
