#ifndef GRAVIK_UI_CONTROLTABLE_H
#define GRAVIK_UI_CONTROLTABLE_H

// The windows are laid out in the design's pixels, each from a table of its controls: one row
// per control, in the order the controls are made.

#include <wx/bmpbndl.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <initializer_list>
#include <variant>

class DesignScale;
class wxBitmapButton;
class wxButton;
class wxChoice;
class wxListCtrl;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// What a row makes is told by the member that keeps it.
using Member = std::variant<wxStaticText**, wxTextCtrl**, wxChoice**, wxButton**, wxBitmapButton**,
                            wxListCtrl**>;

enum class Look
{
    Plain,
    Heading, // a label: the page's title
    Green,   // a label: the scale's own uncertainty
    Warning, // a label: what the user should know of what was just done
    Result,  // a field: shows a result
    White,   // a button: white like its page
};

// A control at the design's pixels.
struct Control
{
    Member member;
    wxWindowID id;
    const char* name;
    wxPoint pos;
    wxSize size;        // a label takes the size of its text
    wxString text = {}; // a label's or a button's text, a picture button's tooltip
    Look look = Look::Plain;
    long style = 0;
    wxBitmapBundle picture = {};
};

// The label of a field that asks for the value `name`: the name and a colon.
[[nodiscard]] wxString LabelOf(const wchar_t* name);

// Makes the controls of `parent` in the order of the table; their positions and sizes are the
// design's until DesignScale::Apply maps them.
void MakeControls(wxWindow* parent, const DesignScale& scale,
                  std::initializer_list<Control> controls);

// White paper with black ink, given before the window is made where it can be: GTK then styles
// it once with both colours, where each colour set later is a style of its own (a button or the
// notebook only takes colours once it exists).
void MakeWhite(wxWindow* window);

#endif // GRAVIK_UI_CONTROLTABLE_H
