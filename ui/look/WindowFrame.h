#ifndef GRAVIK_UI_WINDOWFRAME_H
#define GRAVIK_UI_WINDOWFRAME_H

class wxTopLevelWindow;

// The frame that the window manager draws around a window, as the toolkit learns it. Under GTK
// the toolkit keeps one record of that frame for all windows with a title bar, taken from
// whichever window last heard of its own, and sizes each new window from it. While the record is
// empty it holds a new window back until the window manager has said how large its frame will
// be; GTK then maps the window at the screen's top-left corner, sized from the window manager's
// guess, with its children laid out in a 2 x 1 window first (a scrolled view logs GTK criticals).
// Elsewhere the toolkit asks the system for each window's frame and these do nothing.

// Keeps what is reported about `window`'s frame while it is hidden out of that record. A window
// manager that lets go of a closed window may report an empty frame for it (openbox does), and
// the window still exists until the toolkit deletes it; shown again, it hears of its frame anew.
void IgnoreFrameReportsWhileHidden(wxTopLevelWindow* window);

// Shows `window` at once when it is first shown, even while the record is empty (at start,
// before any window has been framed): it keeps its client area, and its frame is added around
// it once reported. Called after the window's size is set.
void ShowWithoutWaitingForFrame(wxTopLevelWindow* window);

#endif
