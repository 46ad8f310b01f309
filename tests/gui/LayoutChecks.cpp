/*
 * Measures each shown child of a container against the container's client area, against what its
 * own content needs, and against its siblings. The checks are non-fatal, so one run reports all
 * the faults it finds.
 */
#include "gui/LayoutChecks.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <iterator>

void ExpectTidy(wxWindow* container, const wxWindow* ground, CallSite site)
{
    const testing::ScopedTrace trace(site.file, site.line, "ExpectTidy");
    // Let GTK apply the fonts it applies lazily, then measure afresh.
    wxYield();
    // Child positions are relative to the client area, so the room starts at 0, 0.
    const wxRect room(wxPoint(0, 0), container->GetClientSize());
    const wxWindowList& children = container->GetChildren();
    for (auto a = children.begin(); a != children.end(); ++a)
    {
        wxWindow* first = *a;
        if (first == ground || first->IsTopLevel() || !first->IsShown())
            continue;
        SCOPED_TRACE(first->GetName().utf8_string());
        EXPECT_TRUE(room.Contains(first->GetRect())) << "outside its page";
        if (auto* label = dynamic_cast<wxStaticText*>(first))
        {
            // wxWidgets caches the best size; dropping it makes the label measure its text in the
            // present font.
            label->InvalidateBestSize();
            const wxSize needed = label->GetBestSize();
            EXPECT_GE(label->GetSize().GetWidth(), needed.GetWidth());
            EXPECT_GE(label->GetSize().GetHeight(), needed.GetHeight());
        }
        if (auto* button = dynamic_cast<wxButton*>(first))
        {
            const wxSize content = button->GetLabelText().empty()
                                       ? button->GetBitmap().GetLogicalSize()
                                       : button->GetTextExtent(button->GetLabelText());
            // Two pixels on each side: a text of 60 by 16 needs a button of 64 by 20.
            const wxSize needed = content + wxSize(4, 4);
            EXPECT_GE(button->GetSize().GetWidth(), needed.GetWidth());
            EXPECT_GE(button->GetSize().GetHeight(), needed.GetHeight());
        }
        if (auto* field = dynamic_cast<wxTextCtrl*>(first))
        {
            EXPECT_EQ(CutOffTextPixels(field), 0) << "cuts its text";
        }
        // Starting after the current child compares each pair once: A with B and C, then B with C.
        for (auto b = std::next(a); b != children.end(); ++b)
        {
            if (*b == ground || (*b)->IsTopLevel() || !(*b)->IsShown())
                continue;
            EXPECT_FALSE(first->GetRect().Intersects((*b)->GetRect()))
                << "overlaps " << (*b)->GetName().utf8_string();
        }
    }
}
