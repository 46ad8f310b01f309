#ifndef GRAVIK_CORE_ASKER_H
#define GRAVIK_CORE_ASKER_H

#include "core/calibration/Refusal.h"

#include <wx/string.h>

#include <functional>

// How a procedure of the core speaks to the user while it works: the window gives what shows a
// refusal, and what asks a question to be answered yes or no in the one message box of that text,
// caption and wxMessageBox style flags (the buttons, the one Enter takes, the icon), returning
// true for yes. What is said, and when, is the procedure's; the window only shows and answers.
struct Asker
{
    std::function<void(const Refusal&)> refuse;
    std::function<bool(const wxString& message, const wxString& caption, long flags)> ask;
};

#endif // GRAVIK_CORE_ASKER_H
