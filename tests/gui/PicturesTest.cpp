// The main window's pictures: each drawing at the size the layout has room for, as the window
// holds it and as the screen shows it, multiplied by the screen's scale (these tests run again on
// a screen at scale 2, see tests/CMakeLists.txt), with its colours where the drawing puts them.

#include "gui/MainFrmDrivers.h"

#include "ui/main/MainFrm.h"

#include <wx/bmpbuttn.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// A pixel of a drawing, in the drawing's own pixels, and the colour it must show there; a
// colour with no alpha is the transparent ground.
struct Probe
{
    wxPoint at;
    wxColour colour;
    const char* what;
};
using Probes = std::vector<Probe>;

const wxColour kNone = wxTransparentColour;
const wxColour kFrameGreen(0x2b, 0x8a, 0x3e);
const wxColour kLineGreen(0x40, 0xa3, 0x56);
const wxColour kPaper(0xff, 0xff, 0xff);
const wxColour kOrange(0xf0, 0x8c, 0x00);
const wxColour kPencilYellow(0xff, 0xd2, 0x1f);
const wxColour kCrossRed(0xe5, 0x39, 0x35);
const wxColour kWordGrey(0xc4, 0xc4, 0xc4);

const wxSize kButtonPicture(24, 24);

// Each button picture's probes; those of one drawing tell it from every other.
const Probe kGround{{1, 1}, kNone, "transparent ground"};
const Probe kFrame{{4, 10}, kFrameGreen, "the sheet's frame"};
const Probes kBlankSheet = {
    kGround,
    kFrame,
    {{7, 5}, kPaper, "paper where the edit picture has a line"},
    {{11, 12}, kPaper, "paper where the delete picture has its cross"},
    {{10, 13}, kPaper, "paper where the add-point picture has a bar"},
};
const Probes kEditSheet = {
    kGround,
    kFrame,
    {{7, 5}, kOrange, "first line of text"},
    {{12, 18}, kPencilYellow, "the pencil"},
};
const Probes kDeleteSheet = {
    kGround,
    kFrame,
    {{11, 12}, kCrossRed, "the cross"},
    {{7, 5}, kPaper, "paper"},
};
const Probes kBarsSheet = {
    kGround,
    kFrame,
    {{10, 13}, kOrange, "the middle bar"},
    {{7, 5}, kPaper, "paper"},
};
const Probes kTwoSheets = {
    kGround,
    {{2, 1}, kFrameGreen, "frame of the sheet behind"},
    {{12, 18}, kLineGreen, "last line of the sheet in front"},
    {{20, 20}, kPaper, "paper of the sheet in front"},
};

struct ButtonPicture
{
    wxBitmapButton* MainFrm::*button;
    const Probes& probes;
};
const ButtonPicture kButtonPictures[] = {
    {&MainFrm::btNewWeight, kBlankSheet},         {&MainFrm::btAddMeas, kBlankSheet},
    {&MainFrm::btEditWeight, kEditSheet},         {&MainFrm::btEditMeas, kEditSheet},
    {&MainFrm::btDeleteWeight, kDeleteSheet},     {&MainFrm::btDeleteMeas, kDeleteSheet},
    {&MainFrm::btVerDeletePoint, kDeleteSheet},   {&MainFrm::btVerAddPoint, kBarsSheet},
    {&MainFrm::btVerCopyToClipboard, kTwoSheets},
};

std::string Hex(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() + "/" +
           std::to_string(colour.Alpha());
}

// The colour of the image's pixel, its alpha 255 where the image has none.
wxColour PixelAt(const wxImage& image, int x, int y)
{
    const unsigned char alpha = image.HasAlpha() ? image.GetAlpha(x, y) : wxALPHA_OPAQUE;
    if (image.HasMask() && image.GetRed(x, y) == image.GetMaskRed() &&
        image.GetGreen(x, y) == image.GetMaskGreen() && image.GetBlue(x, y) == image.GetMaskBlue())
        return kNone;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y), alpha);
}

// Whether the pixel shows the colour: the transparent ground as fully transparent, any other
// colour opaque and within the renderer's rounding.
bool Shows(const wxColour& pixel, const wxColour& expected)
{
    if (expected.Alpha() == wxALPHA_TRANSPARENT)
        return pixel.Alpha() == wxALPHA_TRANSPARENT;
    return pixel.Alpha() == wxALPHA_OPAQUE && std::abs(pixel.Red() - expected.Red()) <= 3 &&
           std::abs(pixel.Green() - expected.Green()) <= 3 &&
           std::abs(pixel.Blue() - expected.Blue()) <= 3;
}

// The image is the drawing, `design` pixels at `scale`, and shows each probe's colour over the
// whole of the probed pixel, which at scale 2 is a square of four. On the screen, whatever lies
// behind shows through the transparent ground, which is then not probed.
void ExpectDrawing(const wxImage& image, const wxSize& design, double scale, const Probes& probes,
                   bool onScreen = false, CallSite site = Here())
{
    const wxSize size(wxRound(design.x * scale), wxRound(design.y * scale));
    ExpectEqualAt(site, "width in pixels", image.GetWidth(), size.x);
    ExpectEqualAt(site, "height in pixels", image.GetHeight(), size.y);
    if (image.GetSize() != size)
        return;
    for (const Probe& probe : probes)
    {
        if (onScreen && probe.colour.Alpha() == wxALPHA_TRANSPARENT)
            continue;
        const wxPoint first(int(probe.at.x * scale), int(probe.at.y * scale));
        const wxPoint last(int((probe.at.x + 1) * scale) - 1, int((probe.at.y + 1) * scale) - 1);
        for (const wxPoint& p : {first, last})
        {
            const wxColour pixel = PixelAt(image, p.x, p.y);
            if (!Shows(pixel, probe.colour))
                ADD_FAILURE_AT(site.file, site.line)
                    << probe.what << " at (" << probe.at.x << ", " << probe.at.y
                    << ") of the drawing, pixel (" << p.x << ", " << p.y
                    << ")\n    expected: " << Hex(probe.colour) << "\n         got: " << Hex(pixel);
        }
    }
}

} // namespace

class PicturesTest : public MainFrmTest
{
protected:
    // The scale the window is drawn at; where GTK is told the desktop's scale, it is that one.
    double Scale() const
    {
        const double scale = frame->GetContentScaleFactor();
        if (const char* asked = std::getenv("GDK_SCALE"))
        {
            EXPECT_EQ(scale, std::atof(asked)) << "the window is not at the desktop's scale";
        }
        return scale;
    }
};

// A button holds its picture at the picture's own size: the toolkit draws it afresh for a
// screen at another scale (see the next test).
TEST_F(PicturesTest, EveryButtonHoldsItsOwnDrawing)
{
    for (const ButtonPicture& picture : kButtonPictures)
    {
        wxBitmapButton* button = frame->*picture.button;
        SCOPED_TRACE(button->GetName().utf8_string());
        ExpectDrawing(button->GetBitmap().ConvertToImage(), kButtonPicture, 1, picture.probes);
    }
}

// What the screen shows of each button: its drawing in the middle, in the screen's own pixels.
TEST_F(PicturesTest, EveryButtonShowsItsDrawingAtTheScreensScale)
{
    const double scale = Scale();
    for (const ButtonPicture& picture : kButtonPictures)
    {
        wxBitmapButton* button = frame->*picture.button;
        SCOPED_TRACE(button->GetName().utf8_string());
        frame->nbWizard->ChangeSelection(frame->nbWizard->FindPage(button->GetParent()));
        const wxImage screen = ScreenImage(button);
        const wxSize size(wxRound(kButtonPicture.x * scale), wxRound(kButtonPicture.y * scale));
        // Centred; where a pixel is left over, it lies before the picture (as Windows does).
        const wxPoint middle((screen.GetWidth() - size.x + 1) / 2,
                             (screen.GetHeight() - size.y + 1) / 2);
        ExpectDrawing(screen.GetSubImage(wxRect(middle, size)), kButtonPicture, scale,
                      picture.probes, true);
    }
}

// The logo's word is drawn (the toolkit's renderer draws no text: it is outlines), in its grey,
// on the panel's white, with no pixel darker than that grey (no dark rim on soft edges).
TEST_F(PicturesTest, LogoShowsTheWordAndTheBalanceOnWhite)
{
    const wxImage logo = frame->WxStaticBitmap1->GetBitmap().ConvertToImage();
    ExpectDrawing(logo, wxSize(164, 314), Scale(),
                  {
                      {{35, 150}, kWordGrey, "the word's G"},
                      {{115, 162}, kWordGrey, "the word's i"},
                      {{82, 59}, wxColour(0xd4, 0xd4, 0xd4), "the balance's pivot"},
                      {{93, 100}, wxColour(0xdd, 0xdd, 0xdd), "the column's swirl"},
                      {{150, 20}, kPaper, "white above the beam"},
                      {{150, 300}, kPaper, "white under the base"},
                  });
    int darker = 0;
    int seeThrough = 0;
    for (int y = 0; y < logo.GetHeight(); ++y)
        for (int x = 0; x < logo.GetWidth(); ++x)
        {
            const wxColour pixel = PixelAt(logo, x, y);
            darker += std::min({pixel.Red(), pixel.Green(), pixel.Blue()}) < kWordGrey.Red() - 3;
            seeThrough += pixel.Alpha() != wxALPHA_OPAQUE;
        }
    EXPECT_EQ(darker, 0) << "pixels darker than the word's grey";
    EXPECT_EQ(seeThrough, 0) << "pixels not opaque";
}

// The window icon: the dark grey mass standard on a transparent ground, at the two sizes a
// desktop asks for most, whatever the screen's scale.
TEST_F(PicturesTest, WindowIconIsTheMassStandardAt32And64Pixels)
{
    const wxIconBundle& icons = frame->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 2u);
    for (size_t i = 0; i < icons.GetIconCount(); ++i)
    {
        wxBitmap icon;
        icon.CopyFromIcon(icons.GetIconByIndex(i));
        SCOPED_TRACE(icon.GetWidth());
        ExpectDrawing(icon.ConvertToImage(), wxSize(32, 32), double(i + 1),
                      {
                          {{0, 0}, kNone, "transparent ground"},
                          {{31, 31}, kNone, "transparent ground"},
                          {{5, 20}, wxColour(0x14, 0x14, 0x14), "the outline"},
                          {{16, 22}, wxColour(0x56, 0x56, 0x56), "the body"},
                      });
    }
}
