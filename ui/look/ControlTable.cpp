/*
 * Turns the rows of a control table into real controls. MakeControls walks the table, and the
 * pointer type held in a row's member picks the Make overload. That overload creates the control
 * as a child of the parent and writes its address through the pointer into the caller's own
 * member. Positions and sizes go in as design pixels, so DesignScale::Apply has to run after the
 * whole table is made.
 */
#include "ui/look/ControlTable.h"

#include "core/text/Units.h"
#include "ui/look/DesignScale.h"
#include "ui/look/Label.h"
#include "ui/look/Look.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <iterator>

namespace
{

// The row's size and style are not used here: Label measures its own text and sets its own style.
// This is the one overload that reads the scale, for the heading's font.
void Make(wxStaticText** label, wxWindow* parent, const Control& c, const DesignScale& scale)
{
    // A null colour or font leaves the label to inherit its parent's. So Look::Green gives
    // kDarkGreen in the inherited font, while Look::Heading gives HeadingFont in the inherited
    // colour.
    const wxColour colour = c.look == Look::Green     ? kDarkGreen
                            : c.look == Look::Warning ? kDarkOrange
                                                      : wxNullColour;
    *label = new Label(parent, c.id, c.text, c.pos, c.name,
                       c.look == Look::Heading ? HeadingFont(scale) : wxNullFont, colour);
}

// The field starts empty: a text in the row is not used.
void Make(wxTextCtrl** field, wxWindow* parent, const Control& c, const DesignScale&)
{
    *field = new wxTextCtrl(parent, c.id, wxEmptyString, c.pos, c.size, c.style, wxDefaultValidator,
                            c.name);
    // A result is read-only, so that its number keeps the colours of any input (a disabled field
    // greys it out), and out of the Tab order as a disabled one was.
    if (c.look == Look::Result)
    {
        (*field)->SetEditable(false);
        (*field)->DisableFocusFromKeyboard();
    }
}

// The one choice is the unit.
void Make(wxChoice** choice, wxWindow* parent, const Control& c, const DesignScale&)
{
    *choice = new wxChoice(parent, c.id, c.pos, c.size, int(std::size(kUnits)), kUnits, c.style,
                           wxDefaultValidator, c.name);
    (*choice)->SetSelection(kFirstUnit);
}

void Make(wxButton** button, wxWindow* parent, const Control& c, const DesignScale&)
{
    *button =
        new wxButton(parent, c.id, c.text, c.pos, c.size, c.style, wxDefaultValidator, c.name);
    // A button takes its colours only after it has been constructed.
    if (c.look == Look::White)
        MakeWhite(*button);
}

// A wxBitmapButton** does not convert to a wxButton**, although the class derives from wxButton,
// so picture buttons need this overload. The row's text becomes the tooltip, since the face shows
// only the picture.
void Make(wxBitmapButton** button, wxWindow* parent, const Control& c, const DesignScale&)
{
    *button = new wxBitmapButton(parent, c.id, c.picture, c.pos, c.size, wxBU_AUTODRAW | c.style,
                                 wxDefaultValidator, c.name);
    (*button)->SetToolTip(c.text);
    if (c.look == Look::White)
        MakeWhite(*button);
}

// The row's style is added to report mode and single selection, so a row can add flags but not
// take these two away. The list has no columns yet: they must be inserted before ApplyToColumns
// can scale them.
void Make(wxListCtrl** list, wxWindow* parent, const Control& c, const DesignScale&)
{
    *list = new wxListCtrl(parent, c.id, c.pos, c.size, wxLC_REPORT | wxLC_SINGLE_SEL | c.style,
                           wxDefaultValidator, c.name);
}

} // namespace

wxString LabelOf(const wchar_t* name)
{
    // The name becomes a wxString first, because a wide pointer and a narrow literal cannot be
    // added. L"Min" gives "Min:".
    return wxString(name) + ":";
}

// The order of the rows matters beyond drawing: the toolkit's default tab order is the order of
// creation. The parent owns the controls, so the members written here must not delete them while
// it lives.
void MakeControls(wxWindow* parent, const DesignScale& scale,
                  std::initializer_list<Control> controls)
{
    // The lambda is compiled for each type in Member, so a type added there without a matching
    // Make stops the build.
    for (const Control& control : controls)
        std::visit([&](auto member) { Make(member, parent, control, scale); }, control.member);
}

void MakeWhite(wxWindow* window)
{
    window->SetBackgroundColour(kPaper);
    window->SetForegroundColour(kInk);
}
