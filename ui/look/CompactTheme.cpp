#include "ui/look/CompactTheme.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/window.h>

// GTK rounds a label's width up where the text extent rounds to nearest: one pixel more.
void FitLabel(wxStaticText* label)
{
    label->SetSize(label->GetTextExtent(label->GetLabel()) + wxSize(1, 0));
}

void ShowStatusLine(wxStaticText* line, const wxString& text)
{
    line->SetLabel(text);
    FitLabel(line);
    line->Show(!text.empty());
}

void FitWhenShown(wxWindow* window)
{
    window->Bind(wxEVT_SHOW, [window](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown())
            return;
        for (wxWindow* child : window->GetChildren())
            child->InvalidateBestSize();
        // It grows about its centre, so that a window centred on its parent stays centred.
        const wxPoint centre = window->GetPosition() + window->GetSize() / 2;
        window->GetSizer()->SetSizeHints(window);
        window->Move(centre - window->GetSize() / 2);
    });
}

void WidenToFit(wxWindow* window)
{
    wxSize size = window->GetSize();
    size.IncTo(window->GetSizer()->ComputeFittingWindowSize(window));
    window->SetSize(size);
    window->Layout();
}
