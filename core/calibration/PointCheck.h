#ifndef GRAVIK_CORE_POINTCHECK_H
#define GRAVIK_CORE_POINTCHECK_H

#include "core/calibration/Calibration.h"
#include "core/calibration/Refusal.h"

#include <wx/string.h>

#include <optional>

class CCalculation;

// The caption of every message about adding the current point to the table.
extern const wchar_t kAddingPointCaption[];

// Why a current load that is no number cannot be used, in Polish.
extern const wchar_t kCurrentLoadUnclear[];

// Checks the fields and the engine's results before the point becomes a row of the table: no
// refusal, or the first failing check's. An accepted point has every field readable, a positive
// coverage factor, and a finite error and uncertainty.
[[nodiscard]] std::optional<Refusal> CheckPoint(const PointFields& fields,
                                                const CCalculation& calculation);

#endif // GRAVIK_CORE_POINTCHECK_H
