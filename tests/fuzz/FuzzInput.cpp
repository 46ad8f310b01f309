/*
 * Turns the fuzzer's raw bytes into the texts and rows the checks run on, and stops the process
 * when a check fails. NextRows draws on NextField, which hands each string it takes to
 * DecodeLeniently; DecodeWide builds characters straight from the bytes.
 */
#include "FuzzInput.h"

#include <wx/strconv.h>

#include <cstdio>
#include <cstdlib>

wxString DecodeLeniently(const std::string& bytes)
{
    static const wxCSConv windows1250("windows-1250");
    const wxMBConv* const conversions[] = {&wxConvUTF8, &windows1250, &wxConvISO8859_1};
    // Latin-1 comes last because it has a character for every byte and would leave nothing to the
    // others.
    for (const wxMBConv* conversion : conversions)
    {
        const wxString text(bytes.data(), *conversion, bytes.size());
        // A failed conversion gives an empty string for non-empty bytes.
        if (!text.empty() || bytes.empty())
            return text;
    }
    return {};
}

wxString DecodeWide(const std::uint8_t* data, std::size_t size)
{
    wxString text;
    // Bytes at the end too few for a whole wchar_t are dropped.
    for (std::size_t i = 0; i + sizeof(wchar_t) <= size; i += sizeof(wchar_t))
    {
        std::uint32_t code = 0;
        for (std::size_t b = 0; b < sizeof(wchar_t); ++b)
            code |= std::uint32_t(data[i + b]) << (8 * b);
        text += wchar_t(code);
    }
    return text;
}

wxString NextField(FuzzedDataProvider& input)
{
    return DecodeLeniently(input.ConsumeRandomLengthString());
}

PointRows NextRows(FuzzedDataProvider& input)
{
    PointRows rows;
    // Input that ends inside a row leaves that row's remaining fields empty.
    while (input.remaining_bytes() > 0)
    {
        PointRow row;
        row.load = NextField(input);
        row.error = NextField(input);
        row.uncertainty = NextField(input);
        rows.push_back(row);
    }
    return rows;
}

void Fail(const char* invariant, const wxString& text)
{
    std::fprintf(stderr, "invariant broken: %s\ntext (%zu characters):", invariant, text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        std::fprintf(stderr, " U+%04X", unsigned(wxUniChar(*it).GetValue()));
    std::fprintf(stderr, "\n");
    std::abort();
}
