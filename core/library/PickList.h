#ifndef GRAVIK_CORE_PICKLIST_H
#define GRAVIK_CORE_PICKLIST_H

#include "core/library/StandardsLibrary.h"

#include <wx/string.h>

#include <cstddef>
#include <vector>

// The positions in `library` of the standards to offer while the nominal mass typed so far is
// `typed`, in the calibration's `unit`: sorted by nominal mass (exactly, in any unit), equal
// masses in the library's order.
//
// A standard is offered when `typed`, blanks around it dropped and "," read as ".", is the start
// of the plain text of its nominal mass moved into `unit` ("1" offers 1, 10, 100 and 1.5; "0,5"
// offers 0.5 and 0.55), or when `typed` is a whole number of exactly that mass ("100.0" offers
// 100, "1e2" offers 100). An empty `typed` offers every standard. A standard whose mass cannot
// be moved into `unit` is never offered.
[[nodiscard]] std::vector<std::size_t> PickList(const StandardsLibrary& library,
                                                const wxString& typed, const wxString& unit);

#endif // GRAVIK_CORE_PICKLIST_H
