#include "ui/ListRows.h"

#include <wx/listctrl.h>
#include <wx/wupdlock.h>

void FollowChange(wxListCtrl* list, const CalibrationChange& change, std::size_t count,
                  const std::function<void(long row)>& write)
{
    using Kind = CalibrationChange::Kind;
    using Part = CalibrationChange::Part;
    const long row = long(change.index);
    const bool whole = change.part == Part::NewPoint || change.part == Part::Everything ||
                       change.kind == Kind::Replaced;
    // Each row written would ask for the list to be drawn again; frozen, it is drawn once, when
    // the last row is in. A single row is left to draw itself.
    wxWindowUpdateLocker drawnOnce;
    if (whole || change.count > 1)
        drawnOnce.Lock(list);
    if (whole)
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
