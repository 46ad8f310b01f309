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
        for (long added = row; added < row + long(change.count); ++added)
        {
            list->InsertItem(added, wxEmptyString);
            write(added);
        }
    else if (change.kind == Kind::Edited)
        write(row);
    else
        list->DeleteItem(row);
}
