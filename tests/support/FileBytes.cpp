/*
 * Reads a whole file in binary mode, trimming the buffer to the bytes actually read.
 */
#include "support/FileBytes.h"

#include <wx/ffile.h>

std::string FileBytes(const wxString& name)
{
    wxFFile file(name, "rb");
    std::string bytes;
    if (file.IsOpened())
    {
        bytes.resize(file.Length());
        bytes.resize(file.Read(bytes.data(), bytes.size()));
    }
    return bytes;
}
