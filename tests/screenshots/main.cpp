// gravik_screenshots FOLDER: saves a picture of each of Gravik's windows into FOLDER, for the
// README and for looking at the layout under other desktop settings. It needs an X display (Xvfb
// in scripts/screenshots.sh) and ImageMagick's import. It checks nothing; it ends in failure when
// a window could not be brought to what its picture shows or a picture could not be saved.

#include "gui/GuiSession.h"
#include "screenshots/PictureFolder.h"
#include "screenshots/Pictures.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2 || !wxDirExists(wxString::FromUTF8(argv[1])))
    {
        std::cerr << "usage: gravik_screenshots FOLDER (an existing folder)\n";
        return 2;
    }
    // The report window's picture is taken in a working directory of its own.
    wxFileName path = wxFileName::DirName(wxString::FromUTF8(argv[1]));
    path.MakeAbsolute();
    const PictureFolder folder(path.GetPath());

    return RunInGuiSession(argc, argv, [&folder] {
        TakeMainWindowPictures(folder);
        TakeWindowPictures(folder);
        // The harness reports what goes wrong as GoogleTest failures; outside any test, GoogleTest
        // prints them and keeps their count.
        return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
    });
}
