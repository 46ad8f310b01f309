// The clipboard's HTML: whatever the cells, a table of printable ASCII holding one row per point,
// in order, each cell showing its text as it was, never as markup. A cell carries a number for the
// spreadsheets exactly when it is a number as the table writes it, and then that number's value.

#include "FuzzInput.h"

#include "core/report/ClipboardHtml.h"

#include <charconv>
#include <iterator>
#include <string>
#include <system_error>

namespace
{

// Takes `literal` off the front of `text` at `at`; false when the text goes on differently.
bool Take(const std::string& text, std::size_t& at, const std::string& literal)
{
    if (text.compare(at, literal.length(), literal) != 0)
        return false;
    at += literal.length();
    return true;
}

// Reads a cell's content up to the markup after it and undoes its escaping. Fails at markup or
// at an "&" that starts no entity or character reference.
bool TakeContent(const std::string& text, std::size_t& at, wxString& cell)
{
    cell.clear();
    while (at < text.length() && text[at] != '<')
    {
        const char c = text[at];
        if (c == '>')
            return false;
        if (c != '&')
        {
            cell += wxUniChar(c);
            ++at;
            continue;
        }
        if (Take(text, at, "&amp;"))
            cell += '&';
        else if (Take(text, at, "&lt;"))
            cell += '<';
        else if (Take(text, at, "&gt;"))
            cell += '>';
        else if (Take(text, at, "&#"))
        {
            unsigned code = 0;
            const auto read = std::from_chars(text.data() + at, text.data() + text.length(), code);
            if (read.ec != std::errc() || *read.ptr != ';')
                return false;
            at = read.ptr + 1 - text.data();
            cell += wxUniChar(code);
        }
        else
            return false;
    }
    return true;
}

bool IsDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The number of `cell` when it is "-"?, digits, ".", six digits, a blank and a unit, written as
// the table writes a number ("%f"): "1000...0.000000" with more digits than a double holds is
// text, not a number. Read and written here without the product's reader and writer.
bool ShownNumber(const wxString& cell, double& value, std::string& unit)
{
    const std::string text = cell.utf8_string();
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos || blank < 8)
        return false;
    unit = text.substr(blank + 1);
    if (unit != "mg" && unit != "g" && unit != "kg" && unit != "t")
        return false;
    const std::string number = text.substr(0, blank);
    const std::size_t sign = number[0] == '-' ? 1 : 0;
    if (number[blank - 7] != '.' || !IsDigits(number.substr(sign, blank - 7 - sign)) ||
        !IsDigits(number.substr(blank - 6)))
        return false;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc())
        return false;
    char written[400];
    const auto end =
        std::to_chars(std::begin(written), std::end(written), value, std::chars_format::fixed, 6);
    return end.ec == std::errc() && number == std::string(written, end.ptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const PointRows rows = NextRows(input);

    const wxString built = ClipboardHtml(rows);
    for (const wxUniChar c : built)
        FUZZ_CHECK(c == '\n' || (c >= ' ' && c <= '~'), built);
    const std::string html = built.utf8_string();

    std::size_t at = 0;
    FUZZ_CHECK(Take(html, at, "<table xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"),
               built);
    wxString content;
    for (const PointRow& row : rows)
    {
        FUZZ_CHECK(Take(html, at, "<tr>"), built);
        for (const wxString& cell : {row.load, row.error, row.uncertainty})
        {
            FUZZ_CHECK(Take(html, at, "<td"), built);
            double value = 0;
            std::string unit;
            if (ShownNumber(cell, value, unit))
            {
                FUZZ_CHECK(Take(html, at, " sdval=\""), cell);
                double carried = 1;
                const auto read =
                    std::from_chars(html.data() + at, html.data() + html.length(), carried);
                FUZZ_CHECK(read.ec == std::errc() && carried == value, cell);
                const std::string shown(html.data() + at, read.ptr);
                at = read.ptr - html.data();
                FUZZ_CHECK(shown.find_first_of("eE") == std::string::npos, cell);
                FUZZ_CHECK(Take(html, at,
                                "\" sdnum=\"1033;1033;0.000000 &quot;" + unit +
                                    "&quot;\" x:num=\"" + shown +
                                    "\" style=\"mso-number-format:'0\\.000000\\ \\0022" + unit +
                                    "\\0022'\""),
                           cell);
            }
            FUZZ_CHECK(Take(html, at, ">"), cell);
            FUZZ_CHECK(TakeContent(html, at, content) && content == cell, cell);
            FUZZ_CHECK(Take(html, at, "</td>"), cell);
        }
        FUZZ_CHECK(Take(html, at, "</tr>\n"), built);
    }
    FUZZ_CHECK(Take(html, at, "</table>\n") && at == html.length(), built);
    return 0;
}
