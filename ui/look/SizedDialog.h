#ifndef GRAVIK_UI_LOOK_SIZEDDIALOG_H
#define GRAVIK_UI_LOOK_SIZEDDIALOG_H

class wxDialog;
class wxFlexGridSizer;
class wxSizer;
class wxStaticText;

// What the windows laid out by sizers share.

// The window's frame: `content` above `buttons`, 12 pixels around, the window fitted to them and
// centred on its parent, sized again once shown (FitWhenShown), heard by a screen reader as a
// dialog, and kept out of the toolkit's record of frames while hidden.
void LayOutDialog(wxDialog* dialog, wxSizer* content, wxSizer* buttons);

// A row of a grid of results three columns wide: the label, the value, which a screen reader
// reads by that label, and the unit beside it, or nothing.
void AddResult(wxFlexGridSizer* results, wxStaticText* label, wxStaticText* value,
               wxStaticText* unit);

#endif // GRAVIK_UI_LOOK_SIZEDDIALOG_H
