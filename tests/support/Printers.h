#ifndef GRAVIK_TESTS_SUPPORT_PRINTERS_H
#define GRAVIK_TESTS_SUPPORT_PRINTERS_H

// What a failing expectation prints of the toolkit's strings: the text, quoted, where GoogleTest
// would print a wxString as a list of code points. Found by GoogleTest through the argument's
// namespace, so it must be declared before the expectations that compare such strings.

#include <wx/string.h>

#include <ostream>

inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}

#endif
