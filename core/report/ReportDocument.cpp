#include "core/report/ReportDocument.h"

#include "calc/Numbers.h"
#include "core/calibration/PointBudgets.h"
#include "core/report/HtmlText.h"
#include "core/report/ProcedureSection.h"
#include "core/text/Windows1250.h"

#include <wx/datetime.h>

#include <algorithm>
#include <vector>

namespace
{

const wxString kDocumentStart =
    L"<HTML><HEAD>"
    L"<META http-equiv=\"content-type\" content=\"text/html; charset=windows-1250\">"
    L"<TITLE>Raport z wzorcowania</TITLE></HEAD>\n"
    L"<BODY><font face=\"Arial, Lucida Sans, Helvetica\">";

const wxString kPointsHead =
    L"<p><br/></p>\n<table width=\"580\" border=4 cellpadding=5 cellspacing=0>\n"
    L"<tr><td  align=\"center\" width=\"180\">Obciążenie wagi</td>"
    L"<td align=\"center\" width=\"200\">Błąd wskazania wagi</td>"
    L"<td align=\"center\">Niepewność rozszerzona</td></tr>";

const wxString kRowStart = L"<tr><td align=\"center\">";
const wxString kCellBreak = L"</td><td align=\"center\">";
const wxString kRowEnd = L"</td></tr>\n";

const wxString kPointsEnd = L"</table>";
const wxString kDocumentEnd = L"</BODY></HTML>";

const wxString kRecordStart = L"<table width=\"580\" border=1 cellpadding=3 cellspacing=0>\n";
const wxString kRecordRowStart = L"<tr><td width=\"220\">";
const wxString kRecordCellBreak = L"</td><td>";
const wxString kRecordEnd = L"</table>\n";

const wxString kCoverageStart =
    L"\n<p>Niepewność rozszerzona wyznaczona dla współczynnika rozszerzenia k = ";
const wxString kCoverageEnd = L".</p>";

// Appends `text` to `bytes` in Windows-1250, a character that the code page lacks as an HTML
// character reference, which any browser shows as the character itself.
void Append(std::string& bytes, const wxString& text)
{
    const std::size_t length = text.length();
    for (std::size_t i = 0; i < length; ++i)
    {
        char32_t code = text[i].GetValue();
        // Where a string holds UTF-16, a character beyond its first plane comes in two halves,
        // and a reference names the character, not its halves.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < length)
        {
            const char32_t low = text[i + 1].GetValue();
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        char byte;
        if (EncodeWindows1250(code, byte))
            bytes += byte;
        else
            bytes += "&#" + std::to_string(code) + ";";
    }
}

// An entry's text as the content of a cell: as typed, each of its line breaks a break of the
// cell, whichever system's line ends it holds.
wxString EntryHtml(const wxString& text)
{
    wxString lines = text;
    lines.Replace("\r\n", "\n");
    lines.Replace("\r", "\n");
    wxString html = HtmlText(lines);
    html.Replace("\n", "<br>");
    return html;
}

void AppendRecordRow(std::string& bytes, const wxString& label, const wxString& html)
{
    Append(bytes, kRecordRowStart + label + kRecordCellBreak + html + kRowEnd);
}

// Who and what was calibrated: the filled entries, then the scale's limits and division, those
// typed, each with the unit.
void AppendRecord(std::string& bytes, const Calibration& calibration)
{
    Append(bytes, kRecordStart);
    for (int entry = 0; entry < kIdentificationEntries; ++entry)
    {
        const wxString& text = calibration.identification[entry];
        if (!text.empty())
            AppendRecordRow(bytes, kIdentification[entry].label, EntryHtml(text));
    }
    const struct
    {
        const wchar_t* label;
        const wxString& typed;
    } scale[] = {
        {L"Minimalne obciążenie", calibration.fields.minLoad},
        {L"Maksymalne obciążenie", calibration.fields.maxLoad},
        {L"Działka odczytowa", calibration.fields.readingUnit},
    };
    for (const auto& field : scale)
    {
        if (!field.typed.empty())
            AppendRecordRow(bytes, field.label,
                            EntryHtml(field.typed) + " " + HtmlText(calibration.unit));
    }
    Append(bytes, kRecordEnd);
}

// The coverage factors that the points' uncertainties were expanded with, each once, in the
// "C" convention, in the order they first appear. A point kept without what it was computed
// from, or with a factor that reads as no number, tells none.
std::vector<wxString> CoverageFactors(const std::vector<StoredPoint>& points)
{
    std::vector<wxString> factors;
    for (const StoredPoint& point : points)
    {
        if (point.basis.coefficient.empty())
            continue;
        const ParsedNumber k = ReadNumber(point.basis.coefficient);
        if (!k.ok)
            continue;
        const wxString factor = FormatShortest(k.value);
        if (std::find(factors.begin(), factors.end(), factor) == factors.end())
            factors.push_back(factor);
    }
    return factors;
}

} // namespace

const wchar_t kReportTitle[] = L"Raport z wzorcowania";

std::string BuildReportDocument(const Calibration& calibration)
{
    const bool record = IsFilled(calibration.identification);
    std::string bytes;
    Append(bytes, kDocumentStart);
    if (record)
        AppendRecord(bytes, calibration);
    Append(bytes, kPointsHead);
    for (const StoredPoint& point : calibration.points)
    {
        const PointRow row = RowOf(point.results);
        Append(bytes, kRowStart + HtmlText(row.load) + kCellBreak + HtmlText(row.error) +
                          kCellBreak + HtmlText(row.uncertainty) + kRowEnd);
    }
    Append(bytes, kPointsEnd);
    if (record)
    {
        for (const wxString& factor : CoverageFactors(calibration.points))
            Append(bytes, kCoverageStart + factor + kCoverageEnd);
    }
    if (UsesTestsOrComponents(calibration))
        Append(bytes, ProcedureSectionHtml(calibration));
    Append(bytes, kDocumentEnd);
    return bytes;
}

bool ToWindows1250(const wxString& text, std::string& bytes)
{
    bytes.clear();
    for (const wxUniChar c : text)
    {
        char byte;
        if (!EncodeWindows1250(c.GetValue(), byte))
        {
            bytes.clear();
            return false;
        }
        bytes += byte;
    }
    return true;
}

wxString ReportHeader(const wxDateTime& date)
{
    wxString header = L"(@PAGENUM@/@PAGESCNT@)&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
    header << kReportTitle << L"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;DATA: "
           << date.Format("%Y-%m-%d") << L"<hr>";
    return header;
}
