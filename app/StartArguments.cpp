#include "app/StartArguments.h"

#include "app/ReportsFolder.h"

#include <wx/filename.h>

StartArguments ReadStartArguments(const std::vector<wxString>& arguments,
                                  const wxString& startFolder)
{
    StartArguments start;
    for (const wxString& argument : arguments)
    {
        if (argument == kReportsInDocumentsOption)
            start.reportsInDocuments = true;
        // An option of another program's, or of a later version's, is no file.
        else if (!argument.empty() && !argument.StartsWith("-") && start.file.empty())
        {
            // Made absolute before the reports' folder may become the working directory.
            wxFileName file(argument);
            file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, startFolder);
            start.file = file.GetFullPath();
        }
    }
    return start;
}
