// The clipboard text: whatever the cells, a spreadsheet pasting it gets one line per point,
// ended by a carriage return, of three cells split by tabs, each cell as the product's cell rule
// makes it. That the rule itself leaves no separator in a cell is checked here as well.

#include "FuzzInput.h"

#include "core/calibration/PointRows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const PointRows rows = NextRows(input);

    const wxString text = ClipboardText(rows);

    FUZZ_CHECK(text.Find('\n') == wxNOT_FOUND, text);
    FUZZ_CHECK(text.empty() || text.Last() == '\r', text);
    std::size_t at = 0;
    for (const PointRow& row : rows)
    {
        for (const wxString& cell : {row.load, row.error, row.uncertainty})
        {
            const wxString shown = ClipboardCell(cell);
            FUZZ_CHECK(shown.find_first_of(L"\t\r\n") == wxString::npos, shown);
            FUZZ_CHECK(shown.length() == cell.length(), shown);
        }
        const std::size_t lineEnd = text.find('\r', at);
        FUZZ_CHECK(lineEnd != wxString::npos, text);
        const wxString line = text.substr(at, lineEnd - at);
        at = lineEnd + 1;
        FUZZ_CHECK(line.Freq('\t') == 2, line);
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        FUZZ_CHECK(line.substr(0, first) == ClipboardCell(row.load), line);
        FUZZ_CHECK(line.substr(first + 1, second - first - 1) == ClipboardCell(row.error), line);
        FUZZ_CHECK(line.substr(second + 1) == ClipboardCell(row.uncertainty), line);
    }
    FUZZ_CHECK(at == text.length(), text);
    return 0;
}
