#include "core/files/FileAside.h"

#include "calc/Numbers.h"

#include <wx/filefn.h>
#include <wx/filename.h>

wxString SetFileAside(const wxString& path, const wxDateTime& now)
{
    const wxFileName original(path);
    const wxString stem = original.GetName() + "-broken-" + now.Format("%Y-%m-%d-%H%M%S");
    wxString aside;
    for (int copy = 1; aside.empty() || wxFileExists(aside); ++copy)
        aside =
            wxFileName(original.GetPath(), stem + (copy > 1 ? "-" + FormatInt(copy) : ""), "json")
                .GetFullPath();
    return wxRenameFile(path, aside, false) ? aside : wxString();
}

wxString SetAsideWithNotice(const wxString& path, const wxDateTime& now, const wxString& what,
                            const wxString& fault)
{
    const wxString aside = SetFileAside(path, now);
    return L"Nie można odczytać " + what + L": " + fault + L". " +
           (aside.empty() ? L"Nie można też przenieść pliku " + path + L", by go zachować."
                          : L"Plik zachowano jako " + aside + L".");
}
