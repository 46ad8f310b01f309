#include "app/ReportsFolder.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

bool EnterReportsFolder()
{
    // The toolkit asks Windows for the known folder and reads the desktop's user-dirs.dirs on
    // Linux, so a documents folder that the user or IT moved is still found.
    const wxString folder =
        wxFileName(wxStandardPaths::Get().GetDocumentsDir(), "Gravik").GetFullPath();

    // A folder that cannot be made or entered must not greet the technician with the toolkit's
    // error box: the program then starts where it was started, as from anywhere else.
    wxLogNull quiet;
    return wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) &&
           wxSetWorkingDirectory(folder);
}
