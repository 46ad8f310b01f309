/*
 * Trims a text at both ends by narrowing it step by step; blanks inside stay, and a text of
 * nothing but blanks comes out empty.
 */
#include "calc/TextChars.h"

wxString TrimFieldBlanks(const wxString& text)
{
    size_t begin = 0;
    size_t end = text.length();
    while (begin < end && IsFieldBlank(text[begin]))
        ++begin;
    while (end > begin && IsFieldBlank(text[end - 1]))
        --end;
    return text.Mid(begin, end - begin);
}

std::string_view TrimLineBlanks(std::string_view text)
{
    while (!text.empty() && IsLineBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsLineBlank(text.back()))
        text.remove_suffix(1);
    // The view still points into the caller's characters, so it must not outlive them.
    return text;
}
