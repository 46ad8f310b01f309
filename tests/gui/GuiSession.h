#ifndef GRAVIK_TESTS_GUI_GUISESSION_H
#define GRAVIK_TESTS_GUI_GUISESSION_H

// The toolkit session in which the GUI tests and the screenshot tool drive real windows (under
// Xvfb in the scripts): the application object without its window, scratch folders for what the
// program keeps, and a safety net for dialogs that nobody answers. What goes wrong in it (a dialog
// nobody expected, a wx assert, a toolkit warning) is reported as a GoogleTest failure.

#include <functional>

// Starts the session, runs `run` inside it and returns what `run` returns; 1 when the toolkit
// cannot start.
int RunInGuiSession(int& argc, char** argv, const std::function<int()>& run);

#endif
