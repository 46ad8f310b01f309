#ifndef GRAVIK_UI_LABEL_H
#define GRAVIK_UI_LABEL_H

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/stattext.h>

// A label of a window laid out in pixels: made at the size of its text in its font, measured
// once. The toolkit would measure a label at each step of making it (its text, the font it
// inherits, a font of its own), and under GTK each of those measurements styles it first.
class Label : public wxStaticText
{
public:
    // Without a font or a text colour of its own the label takes its parent's.
    Label(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
          const wxString& name, const wxFont& font = wxNullFont,
          const wxColour& colour = wxNullColour);

protected:
    // Takes the parent's font and colour where the label has none of its own (platform file).
    void InheritAttributes() override;
};

#endif
