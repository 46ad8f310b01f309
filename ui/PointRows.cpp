#include "ui/PointRows.h"

namespace
{

// The cell with each tab and line break made a blank: in a spreadsheet they would split the
// cell or its row in two.
wxString OneCell(wxString cell)
{
    for (const char* separator : {"\t", "\r", "\n"})
        cell.Replace(separator, " ");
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
