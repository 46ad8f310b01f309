#include "ui/HtmlClipboardData.h"

#include <cstring>
#include <vector>

bool HtmlClipboardData::GetDataHere(void* buffer) const
{
    // Room for whatever the toolkit writes; the clipboard gets the bytes it made room for.
    const size_t size = GetDataSize();
    std::vector<char> bytes(size + 1);
    if (!wxHTMLDataObject::GetDataHere(bytes.data()))
        return false;
    std::memcpy(buffer, bytes.data(), size);
    return true;
}
