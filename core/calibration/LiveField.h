#ifndef GRAVIK_CORE_LIVEFIELD_H
#define GRAVIK_CORE_LIVEFIELD_H

#include <wx/string.h>

// What a live field of the main window (the scale's parameters, the load of the point, the
// coverage factor) hands to the engine at each keystroke. An empty field counts as 0 while the
// user is still typing; any other text that is no number is `unreadable` and counts as NaN, so
// that every result built on it is no number either and shows empty, and the field says why.
struct LiveValue
{
    double value = 0.0;
    bool unreadable = false;
};

[[nodiscard]] LiveValue ReadLiveField(const wxString& text);

#endif // GRAVIK_CORE_LIVEFIELD_H
