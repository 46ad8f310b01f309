#ifndef GRAVIK_CORE_LOADLIMITS_H
#define GRAVIK_CORE_LOADLIMITS_H

#include "core/Refusal.h"

#include <wx/string.h>

#include <optional>

// A load limit as the checks take it: the number its field holds, or NaN when the field holds
// none (empty, or no number).
[[nodiscard]] double LoadLimit(const wxString& text);

// Refuses the scale's load limits when either is no finite number: a limit that is missing or
// unreadable is never "no limit", since every comparison with a NaN is false and would let any
// standard or point through.
[[nodiscard]] std::optional<Refusal> CheckLoadLimits(double minLoad, double maxLoad);

#endif // GRAVIK_CORE_LOADLIMITS_H
