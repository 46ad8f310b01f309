#ifndef GRAVIK_CORE_LOADMAKEUP_H
#define GRAVIK_CORE_LOADMAKEUP_H

#include "core/library/LibraryStandard.h"

#include <wx/string.h>

#include <cstddef>
#include <vector>

// The positions in `library` of the fewest standards of one set whose nominal masses, each moved
// exactly into `unit`, add up exactly to `load` in `unit`; empty when no set makes it up, when
// the load is no number above 0, or when its unit is not one of kUnits. Duplicates ("2" and "2*")
// are weights of their own. Among sets that need as few, the one met first in `library` wins;
// within a set, among as few weights, the earliest positions win (in a sorted library the
// unstarred marking comes first). The positions come in ascending order.
//
// A set whose masses, scaled to whole numbers of their finest decimal place, would overflow, or
// that is too large to search, is passed over.
[[nodiscard]] std::vector<std::size_t> MakeUpLoad(const std::vector<LibraryStandard>& library,
                                                  const wxString& load, const wxString& unit);

#endif // GRAVIK_CORE_LOADMAKEUP_H
