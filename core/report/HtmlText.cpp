/*
 * Escapes in one pass over the input, so the "&" of an entity just written is never escaped again.
 */
#include "core/report/HtmlText.h"

wxString HtmlText(const wxString& text)
{
    wxString html;
    html.reserve(text.length());
    for (const wxUniChar c : text)
    {
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else
            html += c;
    }
    return html;
}
