// The clipboard text: whatever the cells, a spreadsheet pasting it gets one line per point,
// ended by a carriage return, of three cells split by tabs; a cell's own tab or line break
// becomes a blank, since in the spreadsheet it would split the cell or the row.

#include "FuzzInput.h"

#include "ui/PointRows.h"

namespace
{

wxString Flattened(wxString cell)
{
    for (const wchar_t* lineBreak : {L"\t", L"\r", L"\n"})
        cell.Replace(lineBreak, L" ");
    return cell;
}

} // namespace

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
        const std::size_t lineEnd = text.find('\r', at);
        FUZZ_CHECK(lineEnd != wxString::npos, text);
        const wxString line = text.substr(at, lineEnd - at);
        at = lineEnd + 1;
        FUZZ_CHECK(line.Freq('\t') == 2, line);
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        FUZZ_CHECK(line.substr(0, first) == Flattened(row.load), line);
        FUZZ_CHECK(line.substr(first + 1, second - first - 1) == Flattened(row.error), line);
        FUZZ_CHECK(line.substr(second + 1) == Flattened(row.uncertainty), line);
    }
    FUZZ_CHECK(at == text.length(), text);
    return 0;
}
