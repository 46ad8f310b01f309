#ifndef GRAVIK_UI_PICTURES_H
#define GRAVIK_UI_PICTURES_H

#include <wx/image.h>

// The image of one of the program's XPM pictures, pixel for pixel and with the same mask
// colour as the toolkit's own decoder gives it. The pictures that scripts/make-images.sh writes
// (the transparent colour first, every other one as #RRGGBB) are read directly; anything else
// goes to the toolkit's decoder.
wxImage ReadPicture(const char* const* xpm);

#endif
