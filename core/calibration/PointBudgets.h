#ifndef GRAVIK_CORE_CALIBRATION_POINTBUDGETS_H
#define GRAVIK_CORE_CALIBRATION_POINTBUDGETS_H

#include "core/calibration/Calibration.h"
#include "core/procedure/Eccentricity.h"
#include "core/procedure/PointBudget.h"
#include "core/procedure/Repeatability.h"

#include <optional>

// The scale's tests and each point's uncertainty budget worked out from a calibration as typed.
// What is typed there has passed the model's checks, so each text reads as its number; a field
// left empty counts as 0, as the main window's fields do.

// The repeatability test's results, s/d by the calibration's reading division.
[[nodiscard]] RepeatabilityResult RepeatabilityOf(const Calibration& calibration);

// The eccentricity test's results; a place not read is none.
[[nodiscard]] EccentricityResult EccentricityOf(const Calibration& calibration);

// Whether the calibration goes beyond one expanded uncertainty per point: a test has a reading,
// or the lab added a component.
[[nodiscard]] bool UsesTestsOrComponents(const Calibration& calibration);

// What the current point would be stored with.
[[nodiscard]] PointBasis CurrentBasis(const Calibration& calibration);

// The budget of a point computed from `basis`, with the calibration's tests and further
// components. None for a point kept by a version that did not keep its basis: nothing is known
// to work one out from.
[[nodiscard]] std::optional<PointBudget> BudgetOf(const Calibration& calibration,
                                                  const PointBasis& basis);

// Works out every stored point's budget anew, as a change of the tests or the components needs.
void BudgetStoredPoints(Calibration& calibration);

#endif // GRAVIK_CORE_CALIBRATION_POINTBUDGETS_H
