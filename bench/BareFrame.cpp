// The floor that Gravik's start-up is measured against: the toolkit's plain frame with the
// main window's title, style and client size, and nothing in it.
#include <wx/app.h>
#include <wx/frame.h>

#include <cstdio>
#include <cstdlib>

class BareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (argc != 4)
        {
            std::fputs("usage: gravik_bare_frame TITLE WIDTH HEIGHT\n", stderr);
            return false;
        }
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, argv[1], wxDefaultPosition, wxDefaultSize,
                                     wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
        frame->SetClientSize(std::atoi(argv[2].c_str()), std::atoi(argv[3].c_str()));
        frame->Centre(wxBOTH);
        frame->Show(true);
        return true;
    }
};

wxIMPLEMENT_APP(BareFrameApp);
