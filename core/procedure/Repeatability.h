#ifndef GRAVIK_CORE_PROCEDURE_REPEATABILITY_H
#define GRAVIK_CORE_PROCEDURE_REPEATABILITY_H

#include <cstddef>
#include <optional>
#include <vector>

// The repeatability test: the same load read n times, each reading in the calibration's unit.
// `deviation` is one reading's experimental standard deviation s = sqrt(Σ(Iᵢ − Ī)² / (n − 1)), and
// `deviationInDivisions` s / d; neither exists for fewer than 2 readings, nor the latter for a
// division that is not positive. `mean` exists from one reading on. Fewer than 5 readings are
// accepted but advised against (BudgetText::FewRepeatabilityReadings).
struct RepeatabilityResult
{
    std::size_t count = 0;
    std::optional<double> mean;
    std::optional<double> deviation;
    std::optional<double> deviationInDivisions;
    bool fewerThanAdvised = false;
};

// The readings' number at and above which a repeatability test is not advised against.
inline constexpr std::size_t kAdvisedRepeatabilityReadings = 5;

[[nodiscard]] RepeatabilityResult Repeatability(const std::vector<double>& readings,
                                                double division);

// The mean and one reading's standard deviation of `readings`, the latter none below 2 readings;
// a point's own readings are summed up in the same way.
struct ReadingSpread
{
    std::optional<double> mean;
    std::optional<double> deviation;
};

[[nodiscard]] ReadingSpread SpreadOf(const std::vector<double>& readings);

#endif // GRAVIK_CORE_PROCEDURE_REPEATABILITY_H
