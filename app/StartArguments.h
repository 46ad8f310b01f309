#ifndef GRAVIK_APP_STARTARGUMENTS_H
#define GRAVIK_APP_STARTARGUMENTS_H

#include <wx/string.h>

#include <vector>

// What the program is started with: `--documents` (reports gather in the user's documents) and
// at most one calibration file to open, as the desktop hands it over. Anything else is left
// alone, as is the file's path: a relative one is taken from the folder the program started in.
struct StartArguments
{
    bool reportsInDocuments = false;
    wxString file; // absolute, or empty
};

[[nodiscard]] StartArguments ReadStartArguments(const std::vector<wxString>& arguments,
                                                const wxString& startFolder);

#endif // GRAVIK_APP_STARTARGUMENTS_H
