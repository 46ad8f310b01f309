#ifndef GRAVIK_UI_HTMLCLIPBOARDDATA_H
#define GRAVIK_UI_HTMLCLIPBOARDDATA_H

#include <wx/dataobj.h>

// The toolkit's HTML data object, kept within the bytes it announces. wx 3.2's writes its HTML
// and a terminating null character into a buffer of GetDataSize() bytes, and on GTK that size
// is the HTML's alone: each paste wrote one byte past the clipboard's buffer (AddressSanitizer:
// heap-buffer-overflow in wxHTMLDataObject::GetDataHere, from gtk_selection_convert).
class HtmlClipboardData : public wxHTMLDataObject
{
public:
    using wxHTMLDataObject::GetDataHere;
    using wxHTMLDataObject::wxHTMLDataObject;

    bool GetDataHere(void* buffer) const override;
};

#endif
