#ifndef GRAVIK_UI_DESIGNSCALE_H
#define GRAVIK_UI_DESIGNSCALE_H

#include <wx/gdicmn.h>

class wxListCtrl;
class wxWindow;

// The fixed pixel layout was drawn for 8 pt Arial on a 96 dpi screen whose desktop font is
// 10 pt. This maps it to the desktop in use: its fonts follow the desktop's font size, and its
// pixels grow as much as the text really does, screen text scaling included. On the desktop it
// was drawn for, everything stays exactly where it was drawn; it never shrinks below that.
class DesignScale
{
public:
    // Measures the text as `window` renders it.
    explicit DesignScale(const wxWindow* window);

    // Screen pixels per design pixel.
    double Factor() const { return m_factor; }

    int operator()(int designPixels) const;
    wxPoint operator()(const wxPoint& design) const;
    wxSize operator()(const wxSize& design) const;
    // Both edges are mapped, so that controls that touch in the design still touch.
    wxRect operator()(const wxRect& design) const;

    // A font size of the design, in points, at the size the desktop asks for.
    double Points(double designPoints) const { return designPoints * m_fontRatio; }

    // Moves and sizes the children of `parent`, placed at design pixels, to this desktop's.
    // Labels keep the size of their text, which their font already gave them.
    void Apply(wxWindow* parent) const;

    // The same for the columns of a list.
    void ApplyToColumns(wxListCtrl* list) const;

private:
    double m_fontRatio;
    double m_factor;
};

#endif
