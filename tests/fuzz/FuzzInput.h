#ifndef GRAVIK_TESTS_FUZZ_FUZZINPUT_H
#define GRAVIK_TESTS_FUZZ_FUZZINPUT_H

#include "core/calibration/PointRows.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes as text a user could have typed or pasted: UTF-8 when they are valid
// UTF-8, else Windows-1250, else Latin-1, so that every input gives some text.
wxString DecodeLeniently(const std::string& bytes);

// The fuzzer's bytes taken four at a time as raw wide characters, code point or not.
wxString DecodeWide(const std::uint8_t* data, std::size_t size);

// The next text of a multi-field input. A field ends at a backslash followed by any other
// character ("\\" stands for one backslash), so a seed file reads "100\|0.5\|2".
wxString NextField(FuzzedDataProvider& input);

// Rows of three fields each until the input runs out.
PointRows NextRows(FuzzedDataProvider& input);

// Prints what broke, with the text concerned as code points, and aborts so that the fuzzer
// keeps the input that did it.
[[noreturn]] void Fail(const char* invariant, const wxString& text);

#define FUZZ_CHECK(condition, text)                                                                \
    do                                                                                             \
    {                                                                                              \
        if (!(condition))                                                                          \
            Fail(#condition, text);                                                                \
    } while (false)

#endif
