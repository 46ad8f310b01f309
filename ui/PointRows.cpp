#include "ui/PointRows.h"

wxString ClipboardText(const PointRows& rows)
{
    wxString text;
    for (const PointRow& row : rows)
        text << row.load << '\t' << row.error << '\t' << row.uncertainty << '\r';
    return text;
}
