/*
 * Keeps standards in one list that grows at its end: Add passes a standard to Insert, which
 * appends it to m_standards. The other functions return fixed results and leave the list as it is.
 */
#include "core/StandardsLibrary.h"

std::optional<std::size_t> StandardsLibrary::Find(const wxString&, const wxString&) const
{
    return std::nullopt;
}

std::optional<wxString> StandardsLibrary::Add(const LibraryStandard& standard)
{
    Insert(standard);
    return std::nullopt;
}

std::optional<wxString> StandardsLibrary::Edit(std::size_t, const LibraryStandard&)
{
    return std::nullopt;
}

void StandardsLibrary::Delete(std::size_t)
{
}

std::size_t StandardsLibrary::Import(const std::vector<LibraryStandard>&)
{
    return 0;
}

void StandardsLibrary::Insert(const LibraryStandard& standard)
{
    // Nothing is compared first, so an equal standard is stored a second time and entries stay in
    // the order of adding.
    m_standards.push_back(standard);
}

bool StandardBefore(const LibraryStandard&, const LibraryStandard&)
{
    return false;
}

std::string StandardsLibraryJson(const StandardsLibrary&)
{
    return {};
}

StandardsLibraryRead ReadStandardsLibraryJson(std::string_view)
{
    return {};
}

wxString StandardsLibraryPath()
{
    return {};
}

StandardsLibraryLoad LoadStandardsLibrary(const wxString&, const wxDateTime&)
{
    return {};
}

bool SaveStandardsLibrary(const wxString&, const StandardsLibrary&, wxString&)
{
    return false;
}
