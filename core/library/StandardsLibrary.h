#ifndef GRAVIK_CORE_STANDARDSLIBRARY_H
#define GRAVIK_CORE_STANDARDSLIBRARY_H

#include "core/library/LibraryStandard.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lab's library of standards: each accepted by CheckLibraryStandard, none two of one set
// with one marking, kept sorted by set, then by nominal mass (compared exactly, whatever the
// units), then by marking.
class StandardsLibrary
{
public:
    // The most standards a library holds: far beyond any lab's weights.
    static constexpr std::size_t kMostStandards = 10000;

    const std::vector<LibraryStandard>& Standards() const { return m_standards; }

    // The position of the standard of `set` marked `marking`, or nothing.
    [[nodiscard]] std::optional<std::size_t> Find(const wxString& set,
                                                  const wxString& marking) const;

    // Adds `standard` where the order puts it, or says why not (in Polish, a whole sentence):
    // the checks of a standard, another of its set with its marking, a library already full.
    [[nodiscard]] std::optional<wxString> Add(const LibraryStandard& standard);

    // Replaces the standard at `index` with `standard`, which then moves where the order puts it,
    // or says why not, as Add does; an index past the end adds it.
    [[nodiscard]] std::optional<wxString> Edit(std::size_t index, const LibraryStandard& standard);

    // Removes the standard at `index`; an index past the end removes nothing.
    void Delete(std::size_t index);

    // Adds each of `standards` that the checks accept while there is room, replacing one of its
    // set with its marking (a new certificate for the same weight); of two such in `standards`,
    // the later stays. Returns how many standards already kept it replaced.
    std::size_t Import(const std::vector<LibraryStandard>& standards);

    bool operator==(const StandardsLibrary& other) const
    {
        return m_standards == other.m_standards;
    }
    bool operator!=(const StandardsLibrary& other) const { return !(*this == other); }

private:
    void Insert(const LibraryStandard& standard);
    // Puts every standard in order at once: what a file or an import of thousands needs.
    void SortAll();

    std::vector<LibraryStandard> m_standards;
};

// Whether standard `a` goes before `b` in a library.
[[nodiscard]] bool StandardBefore(const LibraryStandard& a, const LibraryStandard& b);

// The largest library file read back, in bytes.
constexpr std::size_t kMaxStandardsLibraryBytes = 8 * 1024 * 1024;

// The library file's text (UTF-8 JSON, format "gravik-standards", version 2: version 1 knew no
// drift, and is read as standards of no known drift).
[[nodiscard]] std::string StandardsLibraryJson(const StandardsLibrary& library);

// A library read back, or why it cannot be.
struct StandardsLibraryRead
{
    std::optional<StandardsLibrary> library;
    wxString fault; // in Polish, a phrase to follow a sentence's colon
};

// Reads a library file's text. Nothing half-read is ever returned: a text that is no library of a
// version this program reads, a field of the wrong type, a standard the checks refuse, two of one
// set with one marking, or sizes beyond any library give no library and the fault.
[[nodiscard]] StandardsLibraryRead ReadStandardsLibraryJson(std::string_view text);

// Where the library is kept: standards.json in the user's data folder, or nothing when the system
// names no such folder.
[[nodiscard]] wxString StandardsLibraryPath();

// A library loaded, and what the user is to be told about it.
struct StandardsLibraryLoad
{
    StandardsLibrary library;
    wxString notice; // in Polish, a whole message; empty when there is nothing to tell
};

// Loads the library kept at `path`; a missing file is an empty library. A file that cannot be read
// gives an empty library too, and is moved aside, beside itself, under a name of the time `now`
// (standards-broken-YYYY-MM-DD-HHMMSS.json), so that the next write cannot destroy it; the notice
// says why and where it went.
[[nodiscard]] StandardsLibraryLoad LoadStandardsLibrary(const wxString& path,
                                                        const wxDateTime& now);

// Replaces the library kept at `path` with `library`, making the folder first, with the durable
// replace. On failure the older file stays whole and `reason` says why, in Polish.
[[nodiscard]] bool SaveStandardsLibrary(const wxString& path, const StandardsLibrary& library,
                                        wxString& reason);

#endif // GRAVIK_CORE_STANDARDSLIBRARY_H
