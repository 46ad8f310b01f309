#ifndef GRAVIK_UI_COLOURS_H
#define GRAVIK_UI_COLOURS_H

#include <wx/colour.h>

// Text colours of the main window's own, all drawn on white: each keeps a contrast of at least
// 4.5:1 there (pure red would give 4:1, the grey of (128, 128, 128) 3.9:1).
const wxColour kLogoGrey(118, 118, 118);
const wxColour kDarkGreen(0, 128, 0);
const wxColour kDarkRed(192, 0, 0);

// The background of a field whose text is no number, under black text.
const wxColour kUnreadableField(255, 205, 205);

#endif
