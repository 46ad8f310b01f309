#ifndef GRAVIK_TESTS_SCREENSHOTS_PICTUREFOLDER_H
#define GRAVIK_TESTS_SCREENSHOTS_PICTUREFOLDER_H

// Pictures of windows as PNG files in one folder, read from the screen as a user sees it, in the
// screen's own pixels (which a scaled desktop multiplies). A picture that cannot be saved is
// reported as a GoogleTest failure, as the harness reports the rest.

#include <wx/string.h>

class wxWindow;

class PictureFolder
{
public:
    explicit PictureFolder(const wxString& path);

    // Waits until the window has been drawn as the window a user works in, with the pointer away
    // from it, then saves what the screen shows of it as `name`.png.
    void Save(wxWindow* window, const wxString& name) const;

    // Saves what the screen shows where `window` is as `name`.png, as it is now, whatever lies
    // over the window.
    void SaveAsShown(wxWindow* window, const wxString& name) const;

private:
    wxString m_path;
};

#endif
