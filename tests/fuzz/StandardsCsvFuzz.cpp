// The CSV importer: whatever the bytes, it never crashes; a file it cannot read gives no row at
// all; each row it reads is a standard the library keeps, none twice; each row it refuses is
// named once, by a number below the next; and what it read exports and reads back the same.

#include "FuzzInput.h"

#include "core/library/StandardsCsv.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const wxString input = DecodeLeniently(std::string(bytes));
    const StandardsCsvRead read = ReadStandardsCsv(bytes);
    if (!read.fault.empty())
    {
        FUZZ_CHECK(read.read.empty() && read.refused.empty(), input);
        return 0;
    }
    std::size_t lastRow = 1;
    for (const CsvRefusedRow& refused : read.refused)
    {
        FUZZ_CHECK(refused.row > lastRow, input);
        FUZZ_CHECK(!refused.reason.empty() && refused.reason.EndsWith("."), refused.reason);
        lastRow = refused.row;
    }
    FUZZ_CHECK(read.read.size() + read.refused.size() <= kMaxStandardsCsvRows, input);

    StandardsLibrary library;
    for (const LibraryStandard& standard : read.read)
    {
        const std::optional<wxString> refusal = library.Add(standard);
        FUZZ_CHECK(!refusal, refusal.value_or(wxString()) + " " + input);
    }
    const StandardsCsvRead again = ReadStandardsCsv(StandardsCsv(library));
    FUZZ_CHECK(again.fault.empty() && again.refused.empty(), again.fault + " " + input);
    FUZZ_CHECK(again.read == library.Standards(), input);
    return 0;
}
