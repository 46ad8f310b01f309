#ifndef GRAVIK_CORE_REFUSAL_H
#define GRAVIK_CORE_REFUSAL_H

#include <wx/string.h>

// Why a check refuses what the user asked for, as the one message box that says so: its text,
// caption and wxMessageBox style flags.
struct Refusal
{
    wxString message;
    wxString caption;
    long flags = 0;
};

bool operator==(const Refusal& a, const Refusal& b);

#endif // GRAVIK_CORE_REFUSAL_H
