#ifndef GRAVIK_CORE_COMPONENTCHECK_H
#define GRAVIK_CORE_COMPONENTCHECK_H

#include "core/calibration/Refusal.h"
#include "core/calibration/ScaleTests.h"

#include <optional>

// The caption of the messages about an uncertainty component being edited.
extern const wchar_t kComponentCaption[];

// Whether `component` can be added to every point: it is named, its value is a number that is not
// negative, and its degrees of freedom are empty (infinitely many) or a number of at least 1.
// Only the first failing check is reported.
[[nodiscard]] std::optional<Refusal> CheckComponent(const UncertaintyComponent& component);

#endif // GRAVIK_CORE_COMPONENTCHECK_H
