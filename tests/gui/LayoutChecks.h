#ifndef GRAVIK_TESTS_GUI_LAYOUTCHECKS_H
#define GRAVIK_TESTS_GUI_LAYOUTCHECKS_H

#include "gui/GuiTest.h"

class wxWindow;

// Every child of `container` lies inside it, overlaps none of its siblings and shows all it
// holds: a label its text, a field a line of its text, a button its text or picture within the
// compact theme's border and padding. `ground` is a picture that others are written on. A failure
// also names the line at `site`.
void ExpectTidy(wxWindow* container, const wxWindow* ground = nullptr, CallSite site = Here());

#endif
