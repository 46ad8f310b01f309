#ifndef GRAVIK_UI_LISTROWS_H
#define GRAVIK_UI_LISTROWS_H

#include "core/calibration/CalibrationModel.h"

#include <cstddef>
#include <functional>

class wxListCtrl;

// Makes the rows of `list` follow `change` of the `count` entries it shows, row i showing entry
// i: a row is added, rewritten or deleted as its entry was, and all rows are written anew when
// the whole list, point or calibration changed. `write` fills row i from entry i. Only the rows
// that changed are touched, so that a list of ten thousand readings takes an added one at once.
void FollowChange(wxListCtrl* list, const CalibrationChange& change, std::size_t count,
                  const std::function<void(long row)>& write);

#endif // GRAVIK_UI_LISTROWS_H
