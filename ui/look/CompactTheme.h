#ifndef GRAVIK_UI_COMPACTTHEME_H
#define GRAVIK_UI_COMPACTTHEME_H

class wxStaticText;
class wxString;
class wxWindow;

// Makes the toolkit's widgets in `window` as compact as the fixed pixel layout was drawn
// for. Only GTK needs it; elsewhere it does nothing.
void ApplyCompactTheme(wxWindow* window);

// Sizes a label to its text in its own font. Under GTK a label measured before its window
// is realised has the size of the toolkit's default font, larger than the layout's.
void FitLabel(wxStaticText* label);

// Makes a status line say `text`, sized as FitLabel sizes it, and hides it while it says nothing:
// a label without text would have no height.
void ShowStatusLine(wxStaticText* line, const wxString& text);

// Sizes a window laid out by its sizer again once it is shown, about its centre. GTK styles a
// window's widgets only then: what they measured before is too small for a larger desktop font,
// and a text field would cut its text.
void FitWhenShown(wxWindow* window);

// Lays a window laid out by its sizer out again after a text changed, widening it when the texts
// need more room than it has: a reason or a result is never cut, and a window the user made
// larger keeps its size.
void WidenToFit(wxWindow* window);

#endif
