#ifndef GRAVIK_TESTS_GUI_GTK_WINDOWMANAGER_H
#define GRAVIK_TESTS_GUI_GTK_WINDOWMANAGER_H

// What GTK tells of the window manager, for tests that the suite runs again under one.

class wxWindow;

// Whether a window manager runs on the display: bare Xvfb has none.
bool WindowManagerRuns();

// Whether the X server shows a top-level window yet. A window manager maps a window only once it
// has framed and placed it, so from then on the window stands where it will stay.
bool MappedOnScreen(wxWindow* window);

#endif
