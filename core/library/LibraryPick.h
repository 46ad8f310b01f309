#ifndef GRAVIK_CORE_LIBRARYPICK_H
#define GRAVIK_CORE_LIBRARYPICK_H

#include "core/calibration/Calibration.h"
#include "core/library/LibraryStandard.h"
#include "core/library/StandardsLibrary.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <vector>

// How a standard on the pan is tied to the lab's library: through its marking, for as long as its
// four values are still those of the library's standard.

// Whether the four values of `a` and `b` are the same numbers, each compared exactly as the
// decimal written ("100" and "100.000000" are, "0,5" and "0.5" are, "0.1" and "0.10000001" are
// not); a value that is no number is the same only as the same text.
[[nodiscard]] bool SameValues(const WeightFields& a, const WeightFields& b);

// `standard` as the standard dialog takes it in the calibration's `unit`, its marking and its
// drift, moved exactly into `unit` too, with it; nothing when its masses cannot be moved into
// `unit`.
[[nodiscard]] std::optional<WeightFields> Picked(const LibraryStandard& standard,
                                                 const wxString& unit);

// The position in `library` of the standard that `standard` on the pan was taken from in `unit`:
// the first with its marking whose values in `unit` are its values. Nothing for a standard typed
// by hand, or one whose library standard has changed or gone since.
[[nodiscard]] std::optional<std::size_t>
LibrarySource(const StandardsLibrary& library, const WeightFields& standard, const wxString& unit);

// The question asked before a standard whose certificate has passed is used.
[[nodiscard]] wxString ExpiredQuestion(const LibraryStandard& standard);

// The positions in `library` of the standards of `pan` whose certificates have passed on `today`,
// each once, in the order of the pan.
[[nodiscard]] std::vector<std::size_t> ExpiredOnPan(const StandardsLibrary& library,
                                                    const std::vector<WeightFields>& pan,
                                                    const wxString& unit, const wxDateTime& today);

#endif // GRAVIK_CORE_LIBRARYPICK_H
