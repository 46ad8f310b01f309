// The report's bytes: whatever the texts, a Windows-1250 page of our template. Without
// identification it is the page of the points table alone; with it, the filled entries and the
// typed scale come first, in order, and the coverage factors of the points last, each once. Every
// text shows as it was, never read as markup, a character the code page lacks as a reference to
// it, and an entry's line breaks as breaks of its cell.

#include "FuzzInput.h"

#include "calc/Numbers.h"
#include "core/report/ReportDocument.h"

#include "support/FileBytes.h"

#include <wx/strconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

const wxCSConv& Windows1250()
{
    static const wxCSConv conversion("windows-1250");
    return conversion;
}

// The page around the content, from the empty report: its start up to the body's content, the
// points table's head, and the page's end.
struct Template
{
    wxString start, pointsHead, end;
};

const Template& Page()
{
    static const Template page = [] {
        const std::string bytes = FileBytes(GRAVIK_TEST_DATA_DIR "/report-empty.htm");
        const wxString text(bytes.data(), Windows1250(), bytes.size());
        const std::size_t head = text.find("<p><br/></p>");
        const std::size_t end = text.rfind("</table>");
        if (bytes.empty() || head == wxString::npos || end == wxString::npos)
        {
            std::fprintf(stderr, "no table in report-empty.htm\n");
            std::abort();
        }
        return Template{text.substr(0, head), text.substr(head, end - head), text.substr(end)};
    }();
    return page;
}

bool Encodable(const wxString& text)
{
    return Windows1250().FromWChar(nullptr, 0, text.wc_str(), text.length()) != wxCONV_FAILED;
}

// `text` as characters: where halves of a character beyond the first plane follow each other,
// as a UTF-16 string holds it, the character they make.
wxString AsCharacters(const wxString& text)
{
    wxString characters;
    for (std::size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar::value_type high = text[i].GetValue();
        const wxUniChar::value_type low = i + 1 < text.length() ? text[i + 1].GetValue() : 0;
        if (high >= 0xD800 && high <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF)
        {
            characters += wxUniChar(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
            ++i;
        }
        else
            characters += text[i];
    }
    return characters;
}

// Takes `literal` off the front of `text` at `at`; false when the text goes on differently.
bool Take(const wxString& text, std::size_t& at, const wxString& literal)
{
    if (text.compare(at, literal.length(), literal) != 0)
        return false;
    at += literal.length();
    return true;
}

// Takes a character reference "&#N;" off the front of `text` at `at`, adding its character to
// `cell`: only one to a character that the code page lacks, which would otherwise be its byte.
bool TakeReference(const wxString& text, std::size_t& at, wxString& cell)
{
    if (!Take(text, at, "&#"))
        return false;
    unsigned long long code = 0;
    std::size_t digits = 0;
    for (; at < text.length() && text[at] >= '0' && text[at] <= '9' && digits < 11; ++digits)
        code = code * 10 + (text[at++].GetValue() - '0');
    if (digits == 0 || code > 0xFFFFFFFFull || !Take(text, at, ";"))
        return false;
    const wxString character{wxUniChar(wxUniChar::value_type(code))};
    if (character.length() != 1 || Encodable(character))
        return false;
    cell += character;
    return true;
}

// Reads one cell up to the markup after it and undoes its escaping; with `breaks`, a "<br>" is a
// line break of the text. Fails when the cell's text holds other markup, or an "&" that starts
// none of the three entities and no character reference.
bool TakeCell(const wxString& text, std::size_t& at, wxString& cell, bool breaks)
{
    cell.clear();
    while (at < text.length())
    {
        const wxUniChar c = text[at];
        if (c == '<')
        {
            if (!breaks || !Take(text, at, "<br>"))
                return true;
            cell += '\n';
        }
        else if (c == '>')
            return false;
        else if (c != '&')
        {
            cell += c;
            ++at;
        }
        else if (Take(text, at, "&amp;"))
            cell += '&';
        else if (Take(text, at, "&lt;"))
            cell += '<';
        else if (Take(text, at, "&gt;"))
            cell += '>';
        else if (!TakeReference(text, at, cell))
            return false;
    }
    return true;
}

// An entry as its cell shows it: with one kind of line break.
wxString Lines(const wxString& text)
{
    wxString lines = AsCharacters(text);
    lines.Replace("\r\n", "\n");
    lines.Replace("\r", "\n");
    return lines;
}

wxString Shown(const Calibration& calibration)
{
    wxString shown;
    for (const wxString& entry : calibration.identification)
        shown << entry << " | ";
    shown << calibration.fields.minLoad << " | " << calibration.fields.maxLoad << " | "
          << calibration.fields.readingUnit << " | " << calibration.unit << " ||| ";
    for (const StoredPoint& point : calibration.points)
        shown << RowOf(point.results).load << " | " << RowOf(point.results).error << " | "
              << RowOf(point.results).uncertainty << " | " << point.basis.coefficient << " || ";
    return shown;
}

// The record before the points table: a row for each filled entry, then for each typed field of
// the scale, each cell's text as it was.
void CheckRecord(const Calibration& calibration, const wxString& page, std::size_t& at)
{
    const wxString shown = Shown(calibration);
    FUZZ_CHECK(Take(page, at, "<table width=\"580\" border=1 cellpadding=3 cellspacing=0>\n"),
               shown);
    // A label, the text typed, and what the cell shows after it.
    struct Row
    {
        wxString label, typed, after;
    };
    std::vector<Row> rows;
    for (int entry = 0; entry < kIdentificationEntries; ++entry)
        if (!calibration.identification[entry].empty())
            rows.push_back({kIdentification[entry].label, calibration.identification[entry], ""});
    // The unit is one of a few words, never typed: its text is not read for lines.
    const wxString unit = " " + AsCharacters(calibration.unit);
    if (!calibration.fields.minLoad.empty())
        rows.push_back({L"Minimalne obciążenie", calibration.fields.minLoad, unit});
    if (!calibration.fields.maxLoad.empty())
        rows.push_back({L"Maksymalne obciążenie", calibration.fields.maxLoad, unit});
    if (!calibration.fields.readingUnit.empty())
        rows.push_back({L"Działka odczytowa", calibration.fields.readingUnit, unit});

    wxString cell;
    for (const Row& row : rows)
    {
        FUZZ_CHECK(Take(page, at, "<tr><td width=\"220\">" + row.label + "</td><td>"), shown);
        FUZZ_CHECK(TakeCell(page, at, cell, true) && cell == Lines(row.typed) + row.after, shown);
        FUZZ_CHECK(Take(page, at, "</td></tr>\n"), shown);
    }
    FUZZ_CHECK(Take(page, at, "</table>\n"), shown);
}

// The points table: one row per point, in order, each cell's text as it was.
void CheckPoints(const Calibration& calibration, const wxString& page, std::size_t& at)
{
    const wxString shown = Shown(calibration);
    FUZZ_CHECK(Take(page, at, Page().pointsHead), shown);
    wxString cell;
    for (const StoredPoint& point : calibration.points)
    {
        const PointRow row = RowOf(point.results);
        FUZZ_CHECK(Take(page, at, "<tr><td align=\"center\">"), shown);
        FUZZ_CHECK(TakeCell(page, at, cell, false) && cell == AsCharacters(row.load), shown);
        FUZZ_CHECK(Take(page, at, "</td><td align=\"center\">"), shown);
        FUZZ_CHECK(TakeCell(page, at, cell, false) && cell == AsCharacters(row.error), shown);
        FUZZ_CHECK(Take(page, at, "</td><td align=\"center\">"), shown);
        FUZZ_CHECK(TakeCell(page, at, cell, false) && cell == AsCharacters(row.uncertainty), shown);
        FUZZ_CHECK(Take(page, at, "</td></tr>\n"), shown);
    }
}

// After the points table: a line for each coverage factor of the points, each written once, as
// a number in the "C" convention that reads as the factor.
void CheckCoverageFactors(const Calibration& calibration, const wxString& page, std::size_t& at)
{
    const wxString shown = Shown(calibration);
    FUZZ_CHECK(Take(page, at, "</table>"), shown);
    std::vector<wxString> written;
    const wxString line =
        L"\n<p>Niepewność rozszerzona wyznaczona dla współczynnika rozszerzenia k = ";
    while (Take(page, at, line))
    {
        const std::size_t end = page.find(".</p>", at);
        FUZZ_CHECK(end != wxString::npos, shown);
        const wxString factor = page.substr(at, end - at);
        at = end + 5;
        FUZZ_CHECK(std::find(written.begin(), written.end(), factor) == written.end(), shown);
        FUZZ_CHECK(factor.find_first_not_of("-.0123456789") == wxString::npos, shown);
        const ParsedNumber k = ReadNumber(factor);
        FUZZ_CHECK(k.ok, shown);
        const bool fromAPoint = std::any_of(
            calibration.points.begin(), calibration.points.end(), [&](const StoredPoint& point) {
                const ParsedNumber typed = ReadNumber(point.basis.coefficient);
                return typed.ok && typed.value == k.value;
            });
        FUZZ_CHECK(fromAPoint, shown);
        written.push_back(factor);
    }
    for (const StoredPoint& point : calibration.points)
    {
        const ParsedNumber typed = ReadNumber(point.basis.coefficient);
        const bool told = std::any_of(written.begin(), written.end(), [&](const wxString& factor) {
            return ReadNumber(factor).value == typed.value;
        });
        FUZZ_CHECK(!typed.ok || told, shown);
    }
}

void CheckReport(const Calibration& calibration)
{
    const wxString shown = Shown(calibration);
    const std::string bytes = BuildReportDocument(calibration);
    const wxString page(bytes.data(), Windows1250(), bytes.size());
    FUZZ_CHECK(!page.empty(), shown);

    std::size_t at = 0;
    FUZZ_CHECK(Take(page, at, Page().start), shown);
    const bool record = IsFilled(calibration.identification);
    if (record)
        CheckRecord(calibration, page, at);
    CheckPoints(calibration, page, at);
    if (record)
        CheckCoverageFactors(calibration, page, at);
    else
        FUZZ_CHECK(Take(page, at, "</table>"), shown);
    FUZZ_CHECK(Take(page, at, "</BODY></HTML>") && at == page.length(), shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const PointRows rows = NextRows(input);

    // The points, each with its uncertainty's text for its coverage factor. The unit is the only
    // text of a cell, so it carries the load's.
    Calibration calibration;
    std::vector<wxString> texts;
    for (const PointRow& row : rows)
    {
        const double count = double(calibration.points.size());
        calibration.points.push_back(
            {{count, -count / 3, count * 1e-7, row.load}, {{}, {}, row.uncertainty, ""}});
        texts.insert(texts.end(), {row.load, row.error, row.uncertainty});
    }
    CheckReport(calibration);

    // The same texts again for who and what was calibrated, then for the scale and the unit.
    texts.resize(kIdentificationEntries + 4);
    std::copy_n(texts.begin(), kIdentificationEntries, calibration.identification.begin());
    calibration.fields = {texts[12], texts[13], texts[14], "", ""};
    calibration.unit = texts[15];
    CheckReport(calibration);
    return 0;
}
