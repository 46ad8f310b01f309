#include "ui/Label.h"

#include "ui/CompactTheme.h"

Label::Label(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
             const wxString& name, const wxFont& font, const wxColour& colour)
{
    // What the label has of its own it has before it is made, where the toolkit allows: it is
    // then styled once with all of it. Set afterwards, each is a style of its own, and a font is
    // first compared with the inherited one, which for two fonts of one size measures both.
    if (colour.IsOk())
        SetForegroundColour(colour);
    const bool fontTaken = TakeFontBeforeCreation(font);
    // Made at a size and without following its text, so that nothing measures it yet.
    Create(parent, id, text, pos, wxSize(1, 1), wxST_NO_AUTORESIZE, name);
    if (font.IsOk() && !fontTaken)
        SetFont(font);
    // From here on it is a label like any other: it follows its text and has no minimum size.
    ToggleWindowStyle(wxST_NO_AUTORESIZE);
    SetMinSize(wxDefaultSize);
    FitLabel(this);
}
