#ifndef GRAVIK_UI_KEYBOARD_H
#define GRAVIK_UI_KEYBOARD_H

#include <initializer_list>

class wxListCtrl;
class wxWindow;

// Keyboard use of the windows: tab order, buttons pressed by keys, rows chosen by keys.

// Makes Tab visit these siblings in this order, ahead of any sibling not named, whatever
// the order in which they were created.
void SetTabOrder(std::initializer_list<wxWindow*> order);

// The first control of a page that Tab can reach, or nullptr.
wxWindow* FirstTabStop(const wxWindow* page);

// Runs a button's click handler exactly as a click on it would.
void PressButton(wxWindow* button);

// Makes a row the focused and selected one and scrolls it into view; the list reports both.
void ChooseRow(wxListCtrl* list, long row);

// The row that a key (arrows, Home, End, Page Up, Page Down, Space) should choose in a list
// where no row is selected, or -1 when the list's own move reports the row it reaches or the
// key chooses nothing.
long RowForKey(const wxListCtrl* list, int key);

#endif
