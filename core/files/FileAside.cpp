/*
 * Moves a file to an unused name instead of overwriting anything. SetAsideWithNotice calls
 * SetFileAside, which builds the stem and leaves the move to MoveToFreeName; an empty path coming
 * back means the move failed, and the notice then says so.
 */
#include "core/files/FileAside.h"

#include "calc/Numbers.h"

#include <wx/filefn.h>
#include <wx/filename.h>

wxString AsideStamp(const wxDateTime& when)
{
    return when.Format("%Y-%m-%d-%H%M%S");
}

wxString MoveToFreeName(const wxString& path, const wxString& folder, const wxString& stem)
{
    wxString aside;
    // `aside` starts empty, so the first pass always runs and tries the bare stem; the suffixes
    // begin at "-2".
    for (int copy = 1; aside.empty() || wxFileExists(aside); ++copy)
        aside = wxFileName(folder, stem + (copy > 1 ? "-" + FormatInt(copy) : ""), "json")
                    .GetFullPath();
    // Passing false makes the rename refuse an existing target, should one have appeared since the
    // loop's test.
    return wxRenameFile(path, aside, false) ? aside : wxString();
}

wxString SetFileAside(const wxString& path, const wxDateTime& now)
{
    const wxFileName original(path);
    return MoveToFreeName(path, original.GetPath(),
                          original.GetName() + "-broken-" + AsideStamp(now));
}

wxString SetAsideWithNotice(const wxString& path, const wxDateTime& now, const wxString& what,
                            const wxString& fault)
{
    const wxString aside = SetFileAside(path, now);
    return L"Nie można odczytać " + what + L": " + fault + L". " +
           (aside.empty() ? L"Nie można też przenieść pliku " + path + L", by go zachować."
                          : L"Plik zachowano jako " + aside + L".");
}
