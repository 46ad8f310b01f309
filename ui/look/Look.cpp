/*
 * Builds the windows' fonts from point sizes of the design. Each size goes through
 * DesignScale::Points, so it grows with the desktop's font size and never falls below the
 * design's.
 */
#include "ui/look/Look.h"

#include "ui/look/DesignScale.h"

// The constructor of DesignScale calls this to measure text before it has set its pixel factor, so
// only Points may be used on the scale here.
wxFont CompactFont(const DesignScale& scale)
{
    // With a 12 pt desktop font the ratio is 12 / 10 = 1.2, and 8 pt becomes 9.6 pt; with a 9 pt
    // one the ratio stays 1 and the size 8 pt.
    return wxFont(wxFontInfo(scale.Points(8)).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
}

wxFont HeadingFont(const DesignScale& scale)
{
    return wxFont(wxFontInfo(scale.Points(14)).Family(wxFONTFAMILY_SWISS).Bold());
}

wxFont LogoFont(const DesignScale& scale, double points)
{
    return wxFont(
        wxFontInfo(scale.Points(points)).Family(wxFONTFAMILY_SWISS).FaceName("Comic Sans MS"));
}
