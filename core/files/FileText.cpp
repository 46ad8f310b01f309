/*
 * Loads a file into memory in one go, judging it by its length before room is made for its bytes.
 */
#include "core/files/FileText.h"

#include "core/files/FileFaults.h"

#include <wx/ffile.h>
#include <wx/log.h>

bool ReadFileText(const wxString& path, std::size_t mostBytes, std::string& text, wxString& fault)
{
    // The caller tells the user in words of its own.
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
    {
        fault = L"nie można otworzyć pliku";
        return false;
    }
    const wxFileOffset length = file.Length();
    // Length() gives -1 when it fails, so the sign is tested before the cast to an unsigned size.
    if (length < 0 || std::size_t(length) > mostBytes)
    {
        fault = kFileTooLarge;
        return false;
    }
    text.assign(std::size_t(length), '\0');
    if (file.Read(text.data(), text.size()) != text.size())
    {
        fault = L"nie można odczytać pliku";
        return false;
    }
    return true;
}
