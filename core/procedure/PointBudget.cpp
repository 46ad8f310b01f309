/*
 * Works out a point's uncertainty budget from its readings, the tests of the scale, the standards
 * and the lab's own components. BudgetOfPoint takes the mean and deviation of the readings once
 * and passes them to the row builders, which return either a figure or a gap. Only when the rows
 * are complete does it combine them, fill in their shares and derive the effective degrees, the
 * coverage factor and the expanded uncertainty, each step resting on the one before.
 */
#include "core/procedure/PointBudget.h"

#include "core/procedure/BudgetTexts.h"
#include "core/procedure/CoverageFactor.h"

#include <algorithm>
#include <cmath>

namespace
{

const double kSqrt3 = std::sqrt(3.0);

// The share stays 0 here, because it needs the sum over all rows; BudgetOfPoint fills it in at the
// end.
BudgetRow Row(const wxString& name, const wxString& source, double uncertainty,
              double degrees = kInfiniteDegrees)
{
    return {name, source, uncertainty, degrees, 0.0, BudgetGap::None};
}

// With u = 0 and infinite degrees the row adds nothing to the combined uncertainty or to the
// effective degrees, yet still appears in the budget.
BudgetRow Gap(const wxString& name, const wxString& source, BudgetGap gap)
{
    return {name, source, 0.0, kInfiniteDegrees, 0.0, gap};
}

BudgetRow RepeatabilityRow(const BudgetInput& input, const ReadingSpread& point)
{
    const wxString name = BudgetText::RepeatabilityName();
    // A point without readings has no n to divide by: it counts as one reading, whose spread is
    // the whole s, rather than shrink s by a count it does not have.
    const double readings = double(std::max<std::size_t>(input.readings.size(), 1));
    // The deviation comes from the test but is divided by the root of the point's own count: s =
    // 0.3 from 10 test readings, with 4 readings at the point, gives 0.15 with 9 degrees of
    // freedom.
    if (input.repeatability && input.repeatability->deviation)
        return Row(name, BudgetText::FromRepeatabilityTest(long(input.repeatability->count)),
                   *input.repeatability->deviation / std::sqrt(readings),
                   double(input.repeatability->count - 1));
    if (point.deviation)
        return Row(name, BudgetText::FromPointReadings(long(input.readings.size())),
                   *point.deviation / std::sqrt(readings), readings - 1);
    return Gap(name, BudgetText::WithoutRepeatability(), BudgetGap::NoData);
}

BudgetRow EccentricityRow(const BudgetInput& input, const ReadingSpread& point)
{
    const wxString name = BudgetText::EccentricityName();
    if (!input.eccentricity)
        return Gap(name, BudgetText::EccentricityNotTested(), BudgetGap::NotTested);
    const EccentricityResult& test = input.eccentricity->result;
    const double load = input.eccentricity->load;
    if (!test.largest)
        return Gap(name, BudgetText::EccentricityWithoutPosition(), BudgetGap::NoData);
    // Written as a negation so that a load that is not a number is turned away too, along with
    // zero, before it is divided by.
    if (!(load > 0))
        return Gap(name, BudgetText::EccentricityWithoutLoad(), BudgetGap::NoData);
    if (!point.mean)
        return Gap(name, BudgetText::WithoutPointReadings(), BudgetGap::NoData);
    const wxString source = test.Complete()
                                ? BudgetText::FromEccentricityTest(test.largestPosition)
                                : BudgetText::FromIncompleteEccentricityTest(test.missing);
    // The largest difference is taken relative to the test load, then scaled to the point's mean:
    // 0.2 at a load of 100 and a mean of 200 gives 0.2 / (200·√3)·200, about 0.115.
    return Row(name, source, *test.largest / (2 * load * kSqrt3) * std::abs(*point.mean));
}

BudgetRow StandardsRow(const std::vector<BudgetStandard>& standards)
{
    const wxString name = BudgetText::StandardsName();
    if (standards.empty())
        return Gap(name, BudgetText::WithoutStandards(), BudgetGap::NoData);
    double sum = 0.0;
    // A plain sum, not a root of squares: two standards with U = 0.2 and k = 2 give 0.1 + 0.1 =
    // 0.2, not 0.14.
    for (const BudgetStandard& standard : standards)
        sum += standard.expanded / standard.coverage;
    return Row(name, BudgetText::FromCertificates(), sum);
}

std::optional<BudgetRow> DriftRow(const std::vector<BudgetStandard>& standards)
{
    // Kept apart from the sum, so that a drift given as 0 still gets its row, while standards with
    // no drift given get none.
    bool any = false;
    double sum = 0.0;
    for (const BudgetStandard& standard : standards)
        if (standard.drift)
        {
            any = true;
            sum += *standard.drift / kSqrt3;
        }
    if (!any)
        return std::nullopt;
    return Row(BudgetText::StandardsDriftName(), BudgetText::FromDrifts(), sum);
}

BudgetRow FurtherRow(const FurtherComponent& component, const ReadingSpread& point)
{
    if (component.kind == ComponentKind::Absolute)
        return Row(component.name, BudgetText::FurtherAbsolute(), component.value,
                   component.degrees);
    // The source is built before the mean is checked, so a gap row still shows the entered mg/kg
    // figure.
    const wxString source = BudgetText::FurtherRelative(component.value);
    if (!point.mean)
        return Gap(component.name, source, BudgetGap::NoData);
    // The factor 1e-6 turns mg/kg into a fraction of the mean: 5 mg/kg at a mean of 200 gives
    // 0.001 in the calibration's unit.
    return Row(component.name, source, component.value * std::abs(*point.mean) * 1e-6,
               component.degrees);
}

// x⁴ by two correctly rounded products, where std::pow's last bit differs between C libraries: a
// budget must be written the same on every system.
double Fourth(double x)
{
    const double square = x * x;
    return square * square;
}

// Welch–Satterthwaite over the components that count: a u of 0 adds nothing whatever its ν.
double EffectiveDegrees(const std::vector<BudgetRow>& rows, double combined)
{
    double sum = 0.0;
    for (const BudgetRow& row : rows)
        if (row.uncertainty != 0 && std::isfinite(row.degrees))
            sum += Fourth(row.uncertainty) / row.degrees;
    // No row with finite degrees has counted, so the result is infinite by definition here;
    // dividing would give 0 / 0 for a budget whose uncertainties are all 0.
    if (sum == 0)
        return kInfiniteDegrees;
    // For u = 3 with 9 degrees and u = 4 with infinite ones, combined is 5 and this gives 625 /
    // (81 / 9), about 69.4.
    return Fourth(combined) / sum;
}

} // namespace

bool operator==(const BudgetRow& a, const BudgetRow& b)
{
    return a.name == b.name && a.source == b.source && a.uncertainty == b.uncertainty &&
           a.degrees == b.degrees && a.share == b.share && a.gap == b.gap;
}

// Figures are compared exactly, with no tolerance, and the rows in their order.
bool operator==(const PointBudget& a, const PointBudget& b)
{
    return a.rows == b.rows && a.combined == b.combined &&
           a.effectiveDegrees == b.effectiveDegrees && a.coverage == b.coverage &&
           a.expanded == b.expanded && a.advice == b.advice;
}

PointBudget BudgetOfPoint(const BudgetInput& input)
{
    const ReadingSpread point = SpreadOf(input.readings);
    const double rounding = input.division / (2 * kSqrt3);
    PointBudget budget;
    budget.rows.push_back(
        Row(BudgetText::RoundingAtZeroName(), BudgetText::FromDivision(), rounding));
    budget.rows.push_back(
        Row(BudgetText::RoundingAtLoadName(), BudgetText::FromDivision(), rounding));
    budget.rows.push_back(RepeatabilityRow(input, point));
    budget.rows.push_back(EccentricityRow(input, point));
    budget.rows.push_back(StandardsRow(input.standards));
    if (auto drift = DriftRow(input.standards))
        budget.rows.push_back(*drift);
    for (const FurtherComponent& component : input.further)
        budget.rows.push_back(FurtherRow(component, point));

    double squares = 0.0;
    for (const BudgetRow& row : budget.rows)
        squares += row.uncertainty * row.uncertainty;
    budget.combined = std::sqrt(squares);
    // With every u at 0 there is nothing to divide by, and the shares keep their 0. Otherwise they
    // add up to 100 but for rounding: u of 3 and 4 give 36 and 64.
    if (squares > 0)
        for (BudgetRow& row : budget.rows)
            row.share = 100 * row.uncertainty * row.uncertainty / squares;
    budget.effectiveDegrees = EffectiveDegrees(budget.rows, budget.combined);
    budget.coverage = CoverageFactor(budget.effectiveDegrees);
    if (budget.coverage)
        budget.expanded = *budget.coverage * budget.combined;
    else
        budget.advice = BudgetText::TooFewDegrees();
    return budget;
}
