#ifndef GRAVIK_TESTS_SUPPORT_FILEBYTES_H
#define GRAVIK_TESTS_SUPPORT_FILEBYTES_H

#include <wx/string.h>

#include <string>

// The bytes of a file, empty when it cannot be read.
std::string FileBytes(const wxString& name);

#endif
