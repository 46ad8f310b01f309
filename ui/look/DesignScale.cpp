#include "ui/look/DesignScale.h"

#include "ui/look/Look.h"

#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

namespace
{

// The desktop font size the layout was drawn beside.
constexpr double kDesignDesktopPoints = 10;

// What the average letter is measured on, as dialog units do.
const char kReference[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The width of kReference in the compact font at 96 dpi.
constexpr int kDesignReferenceWidth = 323;

} // namespace

DesignScale::DesignScale(const wxWindow* window)
{
    const double desktopPoints =
        wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFractionalPointSize();
    m_fontRatio = std::max(1.0, desktopPoints / kDesignDesktopPoints);

    const wxFont compact = CompactFont(*this);
    int width = 0;
    int height = 0;
    window->GetTextExtent(kReference, &width, &height, nullptr, nullptr, &compact);
    // Hinting moves a glyph by a pixel here and there: steps of a twentieth keep the design's
    // own desktop exactly at the design.
    const double measured = double(width) / kDesignReferenceWidth;
    m_factor = std::max(1.0, std::round(measured * 20) / 20);
}

int DesignScale::operator()(int designPixels) const
{
    return int(std::lround(designPixels * m_factor));
}

wxPoint DesignScale::operator()(const wxPoint& design) const
{
    return wxPoint((*this)(design.x), (*this)(design.y));
}

wxSize DesignScale::operator()(const wxSize& design) const
{
    return wxSize((*this)(design.x), (*this)(design.y));
}

wxRect DesignScale::operator()(const wxRect& design) const
{
    const wxPoint topLeft = (*this)(design.GetTopLeft());
    const wxPoint farCorner = (*this)(design.GetTopLeft() + design.GetSize());
    return wxRect(topLeft, wxSize(farCorner.x - topLeft.x, farCorner.y - topLeft.y));
}

void DesignScale::Apply(wxWindow* parent) const
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->IsTopLevel())
            continue;
        if (dynamic_cast<wxStaticText*>(child))
            child->Move((*this)(child->GetPosition()));
        else
        {
            const wxRect mapped = (*this)(child->GetRect());
            // A control made at a size keeps that size as its minimum, which a sizer holds it to.
            if (child->GetMinSize() == child->GetSize())
                child->SetMinSize(mapped.GetSize());
            child->SetSize(mapped);
        }
    }
}

void DesignScale::ApplyToColumns(wxListCtrl* list) const
{
    for (int column = 0; column < list->GetColumnCount(); ++column)
        list->SetColumnWidth(column, (*this)(list->GetColumnWidth(column)));
}
