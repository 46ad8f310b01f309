// The program's pictures read by its own reader as the toolkit's decoder reads them.

#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <cstring>

#include "images/MainFrm_WxStaticBitmap1_XPM.xpm"
#include "images/MainFrm_WxStaticBitmap1_XPM_2x.xpm"
#include "images/MainFrm_btAddMeas_XPM.xpm"
#include "images/MainFrm_btAddMeas_XPM_2x.xpm"
#include "images/MainFrm_btDeleteMeas_XPM.xpm"
#include "images/MainFrm_btDeleteMeas_XPM_2x.xpm"
#include "images/MainFrm_btDeleteWeight_XPM.xpm"
#include "images/MainFrm_btDeleteWeight_XPM_2x.xpm"
#include "images/MainFrm_btEditMeas_XPM.xpm"
#include "images/MainFrm_btEditMeas_XPM_2x.xpm"
#include "images/MainFrm_btEditWeight_XPM.xpm"
#include "images/MainFrm_btEditWeight_XPM_2x.xpm"
#include "images/MainFrm_btNewWeight_XPM.xpm"
#include "images/MainFrm_btNewWeight_XPM_2x.xpm"
#include "images/MainFrm_btVerAddPoint_XPM.xpm"
#include "images/MainFrm_btVerAddPoint_XPM_2x.xpm"
#include "images/MainFrm_btVerCopyToClipboard_XPM.xpm"
#include "images/MainFrm_btVerCopyToClipboard_XPM_2x.xpm"
#include "images/MainFrm_btVerDeletePoint_XPM.xpm"
#include "images/MainFrm_btVerDeletePoint_XPM_2x.xpm"
#include "images/Self_MainFrm_XPM.xpm"
#include "images/Self_MainFrm_XPM_2x.xpm"

namespace
{

// The same image: size, every pixel and the mask colour, which the masked pixels carry.
void ExpectSameImage(const wxImage& read, const wxImage& expected, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_TRUE(expected.IsOk());
    ASSERT_TRUE(read.IsOk());
    ASSERT_EQ(read.GetSize(), expected.GetSize());
    EXPECT_EQ(std::memcmp(read.GetData(), expected.GetData(),
                          size_t(expected.GetWidth()) * expected.GetHeight() * 3),
              0);
    ASSERT_EQ(read.HasMask(), expected.HasMask());
    if (expected.HasMask())
    {
        EXPECT_EQ(read.GetMaskRed(), expected.GetMaskRed());
        EXPECT_EQ(read.GetMaskGreen(), expected.GetMaskGreen());
        EXPECT_EQ(read.GetMaskBlue(), expected.GetMaskBlue());
    }
    EXPECT_FALSE(read.HasAlpha());
}

} // namespace

TEST(Pictures, EveryPictureReadsAsTheToolkitReadsIt)
{
    const char* const* const pictures[] = {
        MainFrm_WxStaticBitmap1_XPM,
        MainFrm_WxStaticBitmap1_XPM_2x,
        MainFrm_btAddMeas_XPM,
        MainFrm_btAddMeas_XPM_2x,
        MainFrm_btDeleteMeas_XPM,
        MainFrm_btDeleteMeas_XPM_2x,
        MainFrm_btDeleteWeight_XPM,
        MainFrm_btDeleteWeight_XPM_2x,
        MainFrm_btEditMeas_XPM,
        MainFrm_btEditMeas_XPM_2x,
        MainFrm_btEditWeight_XPM,
        MainFrm_btEditWeight_XPM_2x,
        MainFrm_btNewWeight_XPM,
        MainFrm_btNewWeight_XPM_2x,
        MainFrm_btVerAddPoint_XPM,
        MainFrm_btVerAddPoint_XPM_2x,
        MainFrm_btVerCopyToClipboard_XPM,
        MainFrm_btVerCopyToClipboard_XPM_2x,
        MainFrm_btVerDeletePoint_XPM,
        MainFrm_btVerDeletePoint_XPM_2x,
        Self_MainFrm_XPM,
        Self_MainFrm_XPM_2x,
    };
    for (const char* const* xpm : pictures)
        ExpectSameImage(ReadPicture(xpm), wxImage(xpm), xpm[0]);
}

// Pictures of other forms, and the mask colour where the lowest colours are taken: the
// transparent pixels are marked with the lowest colour that none of the picture's has, black
// counting as taken.
TEST(Pictures, OtherPicturesReadAsTheToolkitReadsThem)
{
    const char* const twoColoursNearBlack[] = {
        "2 2 3 1", "  c None", ". c #000001", "# c #000000", " .", "# ",
    };
    const char* const noTransparency[] = {
        "2 1 2 2",
        "aa c #FF0000",
        "bb c #00FF00",
        "aabb",
    };
    const char* const transparentLast[] = {
        "2 1 2 1",
        ". c #123456",
        "  c None",
        ". ",
    };
    const char* const namedColour[] = {
        "2 1 2 1",
        "  c None",
        ". c white",
        ". ",
    };
    const char* const lowerCaseHex[] = {
        "1 1 1 1",
        ". c #a0b0c0",
        ".",
    };
    // A key may be any character but the quote; the program's own are printable.
    const char* const keyBeyondPrintable[] = {
        "2 1 2 1",
        "\xb7 c #123456",
        "# c #654321",
        "\xb7#",
    };
    const char* const* const pictures[] = {twoColoursNearBlack, noTransparency, transparentLast,
                                           namedColour,         lowerCaseHex,   keyBeyondPrintable};
    for (const char* const* xpm : pictures)
        ExpectSameImage(ReadPicture(xpm), wxImage(xpm), xpm[1]);
}
