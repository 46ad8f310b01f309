#ifndef GRAVIK_CORE_PROCEDURE_COVERAGEFACTOR_H
#define GRAVIK_CORE_PROCEDURE_COVERAGEFACTOR_H

#include <optional>

// The coverage factor k for a coverage probability of about 95.45 %: the quantile of Student's t
// distribution with ⌊ν_eff⌋ degrees of freedom at Φ(2) (the normal distribution's probability
// below 2, so that k is exactly 2 for ν_eff = ∞, which is passed as infinity). None when
// ⌊ν_eff⌋ < 1 or ν_eff is not a number: too few degrees of freedom for any k.
[[nodiscard]] std::optional<double> CoverageFactor(double effectiveDegrees);

#endif // GRAVIK_CORE_PROCEDURE_COVERAGEFACTOR_H
