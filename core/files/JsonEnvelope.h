#ifndef GRAVIK_CORE_JSONENVELOPE_H
#define GRAVIK_CORE_JSONENVELOPE_H

#include <nlohmann/json_fwd.hpp>

#include <wx/string.h>

#include <cstddef>
#include <string_view>

// What each of this program's JSON files is before what it holds: a text within its size, of no
// more values and no deeper than any such file, a JSON object naming its format and a version
// this program reads. A text that is not is refused whole, with the phrase that says why (in
// Polish, to follow a sentence's colon); the phrases are the same for every file but for what the
// file is.
struct JsonEnvelope
{
    std::size_t mostBytes;
    // Objects, arrays and the other values, keys not: counted as they are read, so that a text
    // made to exhaust the memory is given up before it is built.
    std::size_t mostValues;
    // How deep a value may lie, the root's members at 1: so that a text made to exhaust the stack
    // is given up too.
    int mostDepth;
    // What the file is, as "plik nie jest … programu Gravik" names it.
    const wchar_t* what;
    // The text of its "format" member, and the newest of its "version" read (versions are whole
    // numbers from 1 up). A file without either (nullptr and 0) is any JSON object.
    const char* format;
    int version;
};

// A text's JSON object and its version (0 for a file without one), or why it is refused.
template <class Json>
struct JsonEnvelopeRead
{
    Json root;
    int version = 0;
    wxString fault;
};

// Reads `text` as a file of `envelope`. Made for nlohmann::json and nlohmann::ordered_json.
template <class Json>
[[nodiscard]] JsonEnvelopeRead<Json> ReadJsonEnvelope(const JsonEnvelope& envelope,
                                                      std::string_view text);

#endif // GRAVIK_CORE_JSONENVELOPE_H
