#ifndef GRAVIK_CORE_LOADLIMITS_H
#define GRAVIK_CORE_LOADLIMITS_H

#include "core/calibration/Refusal.h"

#include <wx/string.h>

#include <optional>

// The caption of a refusal for a value that is missing or out of the scale's range.
extern const wchar_t kNoValueCaption[];

// A load limit as the checks take it: the number its field holds, or NaN when the field holds
// none (empty, or no number).
[[nodiscard]] double LoadLimit(const wxString& text);

// Refuses the scale's load limits when either is no finite number: a limit that is missing or
// unreadable is never "no limit", since every comparison with a NaN is false and would let any
// standard or point through.
[[nodiscard]] std::optional<Refusal> CheckLoadLimits(double minLoad, double maxLoad);

// What is wrong with the scale's load limits as typed: a minimum not below the maximum. Nothing
// while either field holds no number (empty, or unreadable): it is not typed yet, or it is marked
// for that already. Only a doubt: limits like these are no reason to refuse anything.
[[nodiscard]] std::optional<wxString> LoadLimitsDoubt(const wxString& minLoad,
                                                      const wxString& maxLoad);

#endif // GRAVIK_CORE_LOADLIMITS_H
