#ifndef GRAVIK_UI_ACCESSIBILITY_H
#define GRAVIK_UI_ACCESSIBILITY_H

#include <wx/string.h>

class wxDialog;
class wxListCtrl;
class wxStaticText;
class wxWindow;

// What a screen reader announces for the program's windows. The toolkit leaves picture buttons
// unnamed, ties a label to whatever control follows it in the tab order and calls a dialog a
// frame; these set it right where the platform has an accessibility interface, and do nothing
// elsewhere.

// Gives a control the name a screen reader says when it takes the focus.
void NameWindow(wxWindow* window, const wxString& name);

// Makes `label` one of the labels a screen reader reads for `field`. Called once per label, so a
// field whose label runs over two lines gets both.
void LabelField(wxWindow* field, wxStaticText* label);

// Announces a dialog as a dialog, under its title.
void MarkAsDialog(wxDialog* dialog);

// Makes the row that took the focus readable with the list: its place in the list and its cells
// (e.g. "Wiersz 2 z 5: 50.000000, -0.000500, 0.000300, 2.000000, 0.000150").
void DescribeFocusedRow(wxListCtrl* list, long row);

#endif
