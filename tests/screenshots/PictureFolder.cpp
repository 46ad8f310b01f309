#include "screenshots/PictureFolder.h"

#include "gui/GuiTest.h"

#include <wx/math.h>
#include <wx/utils.h>
#include <wx/window.h>

PictureFolder::PictureFolder(const wxString& path)
    : m_path(path)
{
}

void PictureFolder::Save(wxWindow* window, const wxString& name) const
{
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
    EXPECT_EQ(wxExecute(command, wxEXEC_SYNC), 0) << command.utf8_string();
}
