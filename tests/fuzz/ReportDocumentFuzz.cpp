// The report's bytes: whatever the cells, either no document at all, because a cell holds a
// character that Windows-1250 lacks, or a Windows-1250 page of our template holding one table
// row per point, in order, each cell's text as it was and never read as markup.

#include "FuzzInput.h"

#include "core/ReportDocument.h"

#include "support/FileBytes.h"

#include <wx/strconv.h>

#include <cstdio>
#include <cstdlib>

namespace
{

const wxCSConv& Windows1250()
{
    static const wxCSConv conversion("windows-1250");
    return conversion;
}

// The page around the rows: the empty report up to its table's end, and that end.
struct Template
{
    std::string head, tail;
};

const Template& Page()
{
    static const Template page = [] {
        const std::string bytes = FileBytes(GRAVIK_TEST_DATA_DIR "/report-empty.htm");
        const std::size_t end = bytes.rfind("</table>");
        if (end == std::string::npos)
        {
            std::fprintf(stderr, "no table in report-empty.htm\n");
            std::abort();
        }
        return Template{bytes.substr(0, end), bytes.substr(end)};
    }();
    return page;
}

bool Encodable(const wxString& cell)
{
    return Windows1250().FromWChar(nullptr, 0, cell.wc_str(), cell.length()) != wxCONV_FAILED;
}

// Takes `literal` off the front of `text` at `at`; false when the text goes on differently.
bool Take(const wxString& text, std::size_t& at, const wxString& literal)
{
    if (text.compare(at, literal.length(), literal) != 0)
        return false;
    at += literal.length();
    return true;
}

// Reads one cell up to the markup after it and undoes its escaping. Fails when the cell's
// text holds markup or an "&" that starts none of the three entities.
bool TakeCell(const wxString& text, std::size_t& at, wxString& cell)
{
    cell.clear();
    while (at < text.length() && text[at] != '<')
    {
        const wxUniChar c = text[at];
        if (c == '>')
            return false;
        if (c != '&')
        {
            cell += c;
            ++at;
            continue;
        }
        if (Take(text, at, "&amp;"))
            cell += '&';
        else if (Take(text, at, "&lt;"))
            cell += '<';
        else if (Take(text, at, "&gt;"))
            cell += '>';
        else
            return false;
    }
    return true;
}

wxString Shown(const PointRows& rows)
{
    wxString shown;
    for (const PointRow& row : rows)
        shown << row.load << " | " << row.error << " | " << row.uncertainty << " || ";
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const PointRows rows = NextRows(input);

    std::string bytes = "older";
    if (!BuildReportDocument(rows, bytes))
    {
        FUZZ_CHECK(bytes.empty(), Shown(rows));
        bool unencodable = false;
        for (const PointRow& row : rows)
            unencodable = unencodable || !Encodable(row.load) || !Encodable(row.error) ||
                          !Encodable(row.uncertainty);
        FUZZ_CHECK(unencodable, Shown(rows));
        return 0;
    }

    const Template& page = Page();
    FUZZ_CHECK(bytes.size() >= page.head.size() + page.tail.size(), Shown(rows));
    FUZZ_CHECK(bytes.compare(0, page.head.size(), page.head) == 0, Shown(rows));
    FUZZ_CHECK(bytes.compare(bytes.size() - page.tail.size(), page.tail.size(), page.tail) == 0,
               Shown(rows));

    const std::string body =
        bytes.substr(page.head.size(), bytes.size() - page.head.size() - page.tail.size());
    const wxString table(body.data(), Windows1250(), body.size());
    FUZZ_CHECK(body.empty() || !table.empty(), Shown(rows));

    const wxString rowStart = "<tr><td align=\"center\">";
    const wxString cellBreak = "</td><td align=\"center\">";
    const wxString rowEnd = "</td></tr>\n";
    std::size_t at = 0;
    wxString cell;
    for (const PointRow& row : rows)
    {
        FUZZ_CHECK(Take(table, at, rowStart), Shown(rows));
        FUZZ_CHECK(TakeCell(table, at, cell) && cell == row.load, Shown(rows));
        FUZZ_CHECK(Take(table, at, cellBreak), Shown(rows));
        FUZZ_CHECK(TakeCell(table, at, cell) && cell == row.error, Shown(rows));
        FUZZ_CHECK(Take(table, at, cellBreak), Shown(rows));
        FUZZ_CHECK(TakeCell(table, at, cell) && cell == row.uncertainty, Shown(rows));
        FUZZ_CHECK(Take(table, at, rowEnd), Shown(rows));
    }
    FUZZ_CHECK(at == table.length(), Shown(rows));
    return 0;
}
