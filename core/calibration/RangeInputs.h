#ifndef GRAVIK_CORE_CALIBRATION_RANGEINPUTS_H
#define GRAVIK_CORE_CALIBRATION_RANGEINPUTS_H

#include "core/calibration/Calibration.h"
#include "core/range/ErrorFit.h"
#include "core/range/WeighingUncertainty.h"

#include <vector>

// What the results over the whole range take from a calibration as typed.

// The stored points with a budget, in their order: each one's mean indication, error and the
// budget's u(E) and U(E) (k·u(E) with k = 2 where the budget has too few degrees of freedom for
// a k of its own, so that the point is still drawn and checked against the fit).
[[nodiscard]] std::vector<FitPoint> FitPointsOf(const Calibration& calibration);

// The reading division; s of the repeatability test when it has two readings or more, else the
// largest of the stored points' own; the eccentricity's |ΔI|max/(2·L·√3) when it was tested.
[[nodiscard]] WeighingInput WeighingInputOf(const Calibration& calibration);

#endif // GRAVIK_CORE_CALIBRATION_RANGEINPUTS_H
