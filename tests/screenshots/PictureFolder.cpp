#include "screenshots/PictureFolder.h"

#include "gui/GuiTest.h"

#include <wx/gdicmn.h>
#include <wx/math.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

PictureFolder::PictureFolder(const wxString& path)
    : m_path(path)
{
}

void PictureFolder::Save(wxWindow* window, const wxString& name) const
{
    // A control under the pointer is drawn lit, and a field with a tooltip shows it once the
    // pointer rests there: the pointer goes to the screen's far corner, away from every window.
    const wxSize screen = wxGetDisplaySize();
    wxUIActionSimulator().MouseMove(screen.x - 1, screen.y - 1);
    DrawOnScreen(window);
    SaveAsShown(window, name);
}

void PictureFolder::SaveAsShown(wxWindow* window, const wxString& name) const
{
    const double scale = window->GetContentScaleFactor();
    const wxRect area = window->GetScreenRect();
    const wxRect rect(wxRound(area.x * scale), wxRound(area.y * scale), wxRound(area.width * scale),
                      wxRound(area.height * scale));
    const wxString file = m_path + "/" + name + ".png";
    // +repage drops the screen offset that the crop would otherwise keep in the file.
    const wxString command =
        wxString::Format("import -window root -crop %dx%d+%d+%d +repage \"%s\"", rect.width,
                         rect.height, rect.x, rect.y, file);
    // Left to itself, a synchronous wxExecute disables every window while the command runs, and
    // the toolkit may draw them greyed out before the screen is read.
    EXPECT_EQ(wxExecute(command, wxEXEC_SYNC | wxEXEC_NODISABLE), 0) << command.utf8_string();
}
