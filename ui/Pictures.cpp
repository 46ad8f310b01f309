#include "ui/Pictures.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// The value of a hexadecimal digit, or -1.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The colour "#RRGGBB" as 0xRRGGBB, or -1 for any other text.
long HexColour(const char* text)
{
    if (text[0] != '#' || std::strlen(text) != 7)
        return -1;
    long rgb = 0;
    for (int i = 1; i < 7; ++i)
    {
        const int digit = HexDigit(text[i]);
        if (digit < 0)
            return -1;
        rgb = rgb << 4 | digit;
    }
    return rgb;
}

constexpr long kTransparent = -1;
constexpr long kUnknown = -2;

// A pixel's characters are printable: its key numbers them among those alone, which keeps
// the table of keys small. A table of every two-byte key was half a megabyte per picture.
constexpr unsigned kFirstKeyChar = ' ';
constexpr unsigned kKeyChars = '~' - kFirstKeyChar + 1;
constexpr unsigned kNoKey = ~0u;

// The key of a pixel, or kNoKey for a character outside the printable ones.
unsigned Key(const char* pixel, unsigned charsPerPixel)
{
    unsigned key = 0;
    for (unsigned i = 0; i < charsPerPixel; ++i)
    {
        const unsigned c = static_cast<unsigned char>(pixel[i]) - kFirstKeyChar;
        if (c >= kKeyChars)
            return kNoKey;
        key = key * kKeyChars + c;
    }
    return key;
}

// The image, or an invalid one when the picture is not written as the script writes them.
// The toolkit's decoder turns each pixel's characters into a string of its own and looks it up
// in a hash map of strings: most of the main window's construction went there.
wxImage ReadOwnFormat(const char* const* xpm)
{
    unsigned width = 0;
    unsigned height = 0;
    unsigned colours = 0;
    unsigned charsPerPixel = 0;
    if (std::sscanf(xpm[0], "%u %u %u %u", &width, &height, &colours, &charsPerPixel) != 4 ||
        width == 0 || height == 0 || colours == 0 || charsPerPixel == 0 || charsPerPixel > 2)
        return wxImage();

    std::vector<long> table(charsPerPixel == 1 ? kKeyChars : kKeyChars * kKeyChars, kUnknown);
    std::vector<bool> used(colours + 2);
    bool transparent = false;
    for (unsigned i = 0; i < colours; ++i)
    {
        const char* line = xpm[1 + i];
        if (std::strlen(line) < charsPerPixel + 3 || std::strncmp(line + charsPerPixel, " c ", 3))
            return wxImage();
        const char* value = line + charsPerPixel + 3;
        long rgb = HexColour(value);
        if (i == 0 && std::strcmp(value, "None") == 0)
        {
            transparent = true;
            rgb = kTransparent;
        }
        else if (rgb < 0)
            return wxImage();
        // Only the lowest colours can be the mask's.
        if (rgb >= 0 && rgb < long(used.size()))
            used[rgb] = true;
        const unsigned key = Key(line, charsPerPixel);
        if (key == kNoKey)
            return wxImage();
        table[key] = rgb;
    }

    wxImage image(width, height, false);
    long mask = 0;
    if (transparent)
    {
        // The toolkit's decoder counts the transparent entry, when it comes first, as black,
        // and marks its pixels with the lowest colour that no entry has.
        used[0] = true;
        while (used[mask])
            ++mask;
        image.SetMaskColour(mask >> 16, mask >> 8 & 0xff, mask & 0xff);
    }

    unsigned char* rgbOut = image.GetData();
    for (unsigned y = 0; y < height; ++y)
    {
        const char* row = xpm[1 + colours + y];
        if (std::strlen(row) < width * charsPerPixel)
            return wxImage();
        for (unsigned x = 0; x < width; ++x, row += charsPerPixel)
        {
            const unsigned key = Key(row, charsPerPixel);
            long rgb = key == kNoKey ? kUnknown : table[key];
            if (rgb == kUnknown)
                return wxImage();
            if (rgb == kTransparent)
                rgb = mask;
            *rgbOut++ = rgb >> 16;
            *rgbOut++ = rgb >> 8 & 0xff;
            *rgbOut++ = rgb & 0xff;
        }
    }
    return image;
}

} // namespace

wxImage ReadPicture(const char* const* xpm)
{
    wxImage image = ReadOwnFormat(xpm);
    return image.IsOk() ? image : wxImage(xpm);
}
