#include "core/ReportDocument.h"

#include "calc/Numbers.h"
#include "core/HtmlText.h"

#include <wx/datetime.h>

#include <algorithm>
#include <iterator>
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

// The characters of the bytes 0x80 to 0xFF in Windows-1250; 0 where the code page leaves a
// byte unused. The bytes below 0x80 are ASCII.
const char32_t kUpperHalf[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8
};

// The byte of `code` in Windows-1250; false when the code page has none for it.
bool Encode(char32_t code, char& byte)
{
    if (code < 0x80)
    {
        byte = char(code);
        return true;
    }
    // Letters beyond ASCII are rare in a report: a look through the half is enough.
    const char32_t* const found = std::find(std::begin(kUpperHalf), std::end(kUpperHalf), code);
    if (found == std::end(kUpperHalf))
        return false;
    byte = char(0x80 + (found - std::begin(kUpperHalf)));
    return true;
}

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
        if (Encode(code, byte))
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
        const PointRow& row = point.row;
        Append(bytes, kRowStart + HtmlText(row.load) + kCellBreak + HtmlText(row.error) +
                          kCellBreak + HtmlText(row.uncertainty) + kRowEnd);
    }
    Append(bytes, kPointsEnd);
    if (record)
    {
        for (const wxString& factor : CoverageFactors(calibration.points))
            Append(bytes, kCoverageStart + factor + kCoverageEnd);
    }
    Append(bytes, kDocumentEnd);
    return bytes;
}

bool ToWindows1250(const wxString& text, std::string& bytes)
{
    bytes.clear();
    for (const wxUniChar c : text)
    {
        char byte;
        if (!Encode(c.GetValue(), byte))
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
