#ifndef GRAVIK_CORE_HTMLTEXT_H
#define GRAVIK_CORE_HTMLTEXT_H

#include <wx/string.h>

// `text` as the content of an HTML element: "&", "<" and ">" made entities, so that whatever
// it holds shows as typed and never as markup. Not enough for an attribute's value.
[[nodiscard]] wxString HtmlText(const wxString& text);

#endif
