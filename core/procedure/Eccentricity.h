#ifndef GRAVIK_CORE_PROCEDURE_ECCENTRICITY_H
#define GRAVIK_CORE_PROCEDURE_ECCENTRICITY_H

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The eccentricity test: one load read at five places on the pan, position 1 the centre, 2 front
// left, 3 back left, 4 back right, 5 front right; a reading not (yet) taken is none.
inline constexpr std::size_t kEccentricityPositions = 5;
using EccentricityReadings = std::array<std::optional<double>, kEccentricityPositions>;

// Each off-centre reading's difference from the centre's, ΔIᵢ = Iᵢ − I₁ (index 0 stands for
// position 1 and is always none, as is a difference whose reading or centre is missing); the
// largest |ΔIᵢ| and its 1-based position, the first such on a tie, from the differences there
// are; and the positions whose reading is missing, ascending. Without the centre or without any
// other reading there is no largest difference.
struct EccentricityResult
{
    std::array<std::optional<double>, kEccentricityPositions> differences;
    std::optional<double> largest;
    int largestPosition = 0;
    std::vector<int> missing;

    [[nodiscard]] bool Complete() const { return missing.empty(); }
};

[[nodiscard]] EccentricityResult Eccentricity(const EccentricityReadings& readings);

#endif // GRAVIK_CORE_PROCEDURE_ECCENTRICITY_H
