#ifndef GRAVIK_APP_STARTARGUMENTS_H
#define GRAVIK_APP_STARTARGUMENTS_H

#include <wx/string.h>

#include <vector>

// What the program is started with: `--documents` (reports gather in the user's documents) and
// at most one calibration file to open, as the desktop hands it over. Any other option, or a
// second file, is left alone. A relative path is taken from the folder the program started in.
struct StartArguments
{
    bool reportsInDocuments = false;
    wxString file; // absolute, or empty
};

[[nodiscard]] StartArguments ReadStartArguments(const std::vector<wxString>& arguments,
                                                const wxString& startFolder);

#endif // GRAVIK_APP_STARTARGUMENTS_H
