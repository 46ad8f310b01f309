#include "core/calibration/PointBudgets.h"

#include "calc/Numbers.h"

#include <algorithm>
#include <vector>

namespace
{

std::vector<double> Numbers(const std::vector<wxString>& texts)
{
    std::vector<double> numbers;
    numbers.reserve(texts.size());
    for (const wxString& text : texts)
        numbers.push_back(ReadNumber(text).value);
    return numbers;
}

// An empty degrees-of-freedom field means infinitely many.
double DegreesOf(const wxString& typed)
{
    return typed.empty() ? kInfiniteDegrees : ReadNumber(typed).value;
}

// A reading division that is no number counts as none: s/d and the rounding have no d to go by.
double DivisionOf(const wxString& typed)
{
    const ParsedNumber division = ReadNumber(typed);
    return division.ok ? division.value : 0.0;
}

BudgetStandard StandardOf(const WeightFields& standard)
{
    BudgetStandard budget{ReadNumber(standard.uncertainty).value,
                          ReadNumber(standard.coefficient).value, std::nullopt};
    if (!standard.drift.empty())
        budget.drift = ReadNumber(standard.drift).value;
    return budget;
}

bool EccentricityTested(const Calibration& calibration)
{
    const auto& positions = calibration.eccentricity.readings;
    return std::any_of(positions.begin(), positions.end(),
                       [](const wxString& reading) { return !reading.empty(); });
}

} // namespace

RepeatabilityResult RepeatabilityOf(const Calibration& calibration)
{
    return Repeatability(Numbers(calibration.repeatability.readings),
                         DivisionOf(calibration.fields.readingUnit));
}

EccentricityResult EccentricityOf(const Calibration& calibration)
{
    EccentricityReadings numbers;
    for (std::size_t i = 0; i < kEccentricityPositions; ++i)
        if (!calibration.eccentricity.readings[i].empty())
            numbers[i] = ReadNumber(calibration.eccentricity.readings[i]).value;
    return Eccentricity(numbers);
}

bool UsesTestsOrComponents(const Calibration& calibration)
{
    return !calibration.repeatability.readings.empty() || EccentricityTested(calibration) ||
           !calibration.components.empty();
}

PointBasis CurrentBasis(const Calibration& calibration)
{
    return {calibration.standards, calibration.readings, calibration.fields.coefficient,
            calibration.fields.readingUnit};
}

namespace
{

// What every point's budget takes from the calibration: its tests and the lab's components.
BudgetInput SharedInput(const Calibration& calibration)
{
    BudgetInput input;
    if (!calibration.repeatability.readings.empty())
        input.repeatability = RepeatabilityOf(calibration);
    if (EccentricityTested(calibration))
        input.eccentricity = TestedEccentricity{EccentricityOf(calibration),
                                                ReadNumber(calibration.eccentricity.load).value};
    for (const UncertaintyComponent& component : calibration.components)
        input.further.push_back({component.name, component.kind, ReadNumber(component.value).value,
                                 DegreesOf(component.degreesOfFreedom)});
    return input;
}

// `input`, holding what the calibration gives, completed by the point's own basis.
std::optional<PointBudget> BudgetWith(BudgetInput& input, const PointBasis& basis)
{
    if (basis == PointBasis{})
        return std::nullopt;
    input.division = DivisionOf(basis.readingUnit);
    input.readings = Numbers(basis.readings);
    input.standards.clear();
    for (const WeightFields& standard : basis.standards)
        input.standards.push_back(StandardOf(standard));
    return BudgetOfPoint(input);
}

} // namespace

std::optional<PointBudget> BudgetOf(const Calibration& calibration, const PointBasis& basis)
{
    BudgetInput input = SharedInput(calibration);
    return BudgetWith(input, basis);
}

// The calibration's part is read once for all the points: a change of a component redoes them
// all while the technician waits.
void BudgetStoredPoints(Calibration& calibration)
{
    BudgetInput input = SharedInput(calibration);
    for (StoredPoint& point : calibration.points)
        point.budget = BudgetWith(input, point.basis);
}
