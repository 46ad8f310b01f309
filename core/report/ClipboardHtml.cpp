#include "core/report/ClipboardHtml.h"

#include "calc/Numbers.h"
#include "core/report/HtmlText.h"

namespace
{

// A cell's text as element content in printable ASCII.
wxString CellContent(const wxString& cell)
{
    wxString content;
    for (const wxUniChar c : HtmlText(cell))
    {
        if (c >= ' ' && c <= '~')
            content += c;
        else
            content << "&#" << c.GetValue() << ';';
    }
    return content;
}

// The attributes that give a spreadsheet the number of a cell. LibreOffice reads "sdval" in
// the language that "sdnum" names first, and a format in the language it names second: en-US
// (1033) for both, since a Polish 1045 makes it read "100.002" as 0. Excel's style is a CSS
// string in the Office convention: "\." a point, "\ " a blank, "\0022" a quote. Both formats
// are `0.000000 "g"`: six decimals, a blank and the unit, as the table shows it.
wxString NumberAttributes(const CellNumber& number)
{
    // A rounded negative zero ("-0.000000") is zero, without its sign.
    const wxString value = FormatShortest(number.value + 0.0);
    wxString attributes;
    attributes << " sdval=\"" << value << "\" sdnum=\"1033;1033;0.000000 &quot;" << number.unit
               << "&quot;\" x:num=\"" << value
               << "\" style=\"mso-number-format:'0\\.000000\\ \\0022" << number.unit << "\\0022'\"";
    return attributes;
}

wxString Cell(const wxString& cell)
{
    const std::optional<CellNumber> number = CellNumberOf(cell);
    return "<td" + (number ? NumberAttributes(*number) : wxString()) + ">" + CellContent(cell) +
           "</td>";
}

} // namespace

wxString ClipboardHtml(const PointRows& rows)
{
    // Excel reads "x:num" in its own namespace; a fragment has no <html> to declare it on.
    wxString html = "<table xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n";
    for (const PointRow& row : rows)
        html << "<tr>" << Cell(row.load) << Cell(row.error) << Cell(row.uncertainty) << "</tr>\n";
    html << "</table>\n";
    return html;
}
