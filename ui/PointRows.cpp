#include "ui/PointRows.h"

namespace
{

// The cell with each tab and line break made a blank: in a spreadsheet they would split the
// cell or its row in two.
wxString OneCell(wxString cell)
{
    for (const wchar_t* separator : {L"\t", L"\r", L"\n"})
        cell.Replace(separator, L" ");
    return cell;
}

} // namespace

wxString ClipboardText(const PointRows& rows)
{
    wxString text;
    for (const PointRow& row : rows)
    {
        text << OneCell(row.load) << '\t' << OneCell(row.error) << '\t' << OneCell(row.uncertainty)
             << '\r';
    }
    return text;
}
