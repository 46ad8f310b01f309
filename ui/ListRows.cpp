#include "ui/ListRows.h"

#include <wx/listctrl.h>

void FollowChange(wxListCtrl* list, const CalibrationChange& change, std::size_t count,
                  const std::function<void(long row)>& write)
{
    using Kind = CalibrationChange::Kind;
    using Part = CalibrationChange::Part;
    const long row = long(change.index);
    if (change.part == Part::NewPoint || change.part == Part::Everything ||
        change.kind == Kind::Replaced)
    {
        list->DeleteAllItems();
        for (long entry = 0; entry < long(count); ++entry)
        {
            list->InsertItem(entry, wxEmptyString);
            write(entry);
        }
    }
    else if (change.kind == Kind::Added)
    {
        list->InsertItem(row, wxEmptyString);
        write(row);
    }
    else if (change.kind == Kind::Edited)
        write(row);
    else
        list->DeleteItem(row);
}
