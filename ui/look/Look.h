#ifndef GRAVIK_UI_LOOK_H
#define GRAVIK_UI_LOOK_H

// The look of the program's windows in one place: every colour and font they set is here.

#include <wx/colour.h>
#include <wx/font.h>

class DesignScale;

// White paper with black ink for the pages, the logo panel and the buttons: the desktop's theme
// picks the text colour of any window that sets none, and a dark theme's light text vanishes on
// white.
const wxColour kPaper(255, 255, 255);
const wxColour kInk(0, 0, 0);

// Text colours of the main window's own, all drawn on white: each keeps a contrast of at least
// 4.5:1 there (pure red would give 4:1, the grey of (128, 128, 128) 3.9:1).
const wxColour kLogoGrey(118, 118, 118);
const wxColour kDarkGreen(0, 128, 0);
const wxColour kDarkRed(192, 0, 0);
// A warning, apart from the red of a fault: 5.7:1.
const wxColour kDarkOrange(160, 82, 0);

// The background of a field whose text is no number, under kInk.
const wxColour kUnreadableField(255, 205, 205);

// The face and size the pixel layout was drawn for: Arial, or Liberation Sans, its metric twin,
// through fontconfig's aliases, narrow enough for every label of the layout, where GTK's default
// face is not.
wxFont CompactFont(const DesignScale& scale);

// A page's title.
wxFont HeadingFont(const DesignScale& scale);

// A line of the logo, at `points` of the design.
wxFont LogoFont(const DesignScale& scale, double points);

// The size in points that the report's text is printed in: the toolkit's default.
constexpr int kReportFontSize = 12;

#endif // GRAVIK_UI_LOOK_H
