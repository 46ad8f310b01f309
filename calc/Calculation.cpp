#include "calc/Calculation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace
{

// Readings of a scale share most of their leading digits (10000000.1, 10000000.3, ...), so a
// plain running sum drops the digits that carry the information, and the mean and its standard
// deviation drift by up to thousands of ulps over a few thousand readings. Every sum here
// therefore carries the running rounding error with it (Neumaier's compensated summation). The
// error of each addition comes from the branch-free two-sum, which is exact whichever operand is
// larger, so the loop has no data-dependent branch. Reassociating compilers (-ffast-math) would
// fold the correction away: this file must be built with IEEE semantics.
struct CompensatedSum
{
    double sum = 0.0;
    double correction = 0.0;

    void Add(double x)
    {
        const double total = sum + x;
        const double xPart = total - sum;
        correction += (sum - (total - xPart)) + (x - xPart);
        sum = total;
    }

    // Once an infinity has gone in, the correction is inf - inf = NaN while the plain sum already
    // is the IEEE answer (infinite, or NaN for opposite infinities).
    double Total() const { return std::isfinite(sum) ? sum + correction : sum; }
};

// The same sum kept in independent lanes, lane k taking every kLanes-th term. The lanes have no
// dependency on one another, so the compiler can run them in SIMD registers and the compensation
// costs little more than a plain loop; the result is the same whether it does or not, since the
// order of every operation is fixed here.
constexpr std::size_t kLanes = 4;

struct CompensatedLanes
{
    double sum[kLanes] = {};
    double correction[kLanes] = {};

    void Add(const double (&x)[kLanes])
    {
        for (std::size_t k = 0; k < kLanes; ++k)
        {
            const double total = sum[k] + x[k];
            const double xPart = total - sum[k];
            correction[k] += (sum[k] - (total - xPart)) + (x[k] - xPart);
            sum[k] = total;
        }
    }

    CompensatedSum Merge() const
    {
        CompensatedSum merged;
        for (std::size_t k = 0; k < kLanes; ++k)
        {
            merged.Add(sum[k]);
        }
        for (std::size_t k = 0; k < kLanes; ++k)
        {
            merged.correction += correction[k];
        }
        return merged;
    }
};

// Sum of term(v) over the values in lanes; the last, partial group of lanes is padded with
// zeros, which add nothing, not even rounding error.
template <typename Term>
CompensatedSum SumInLanes(const ArrayOfDoubles& values, Term term)
{
    CompensatedLanes lanes;
    const std::size_t n = values.size();
    const std::size_t whole = n - n % kLanes;
    double x[kLanes];
    for (std::size_t i = 0; i < whole; i += kLanes)
    {
        for (std::size_t k = 0; k < kLanes; ++k)
        {
            x[k] = term(values[i + k]);
        }
        lanes.Add(x);
    }
    for (std::size_t k = 0; k < kLanes; ++k)
    {
        x[k] = whole + k < n ? term(values[whole + k]) : 0.0;
    }
    lanes.Add(x);
    return lanes.Merge();
}

// Sum of term(v) over the values. Lanes gather the terms in another order than the readings',
// and a lane can overflow where the running sum in the readings' order does not (1e308,
// -1e308, 0, 0, 1e308, -1e308 puts both 1e308 into one lane): a sum that came out infinite or
// NaN is therefore taken again in order, which costs nothing on finite sums.
template <typename Term>
CompensatedSum SumOver(const ArrayOfDoubles& values, Term term)
{
    const CompensatedSum inLanes = SumInLanes(values, term);
    if (std::isfinite(inLanes.sum))
    {
        return inLanes;
    }
    CompensatedSum inOrder;
    for (const double value : values)
    {
        inOrder.Add(term(value));
    }
    return inOrder;
}

// The mean as a double-double: the rounded mean and what it misses.
struct Mean
{
    double high;
    double low;
};

Mean MeanOf(const ArrayOfDoubles& readings)
{
    const CompensatedSum readingSum = SumOver(readings, [](double r) { return r; });
    const double count = static_cast<double>(readings.size());
    // Dividing the rounded sum would round twice; the remainder of the first quotient (exact
    // through the fma) and the correction make the second rounding the only one that counts, so
    // the mean is the exact one rounded, all but always.
    double high = readingSum.sum / count;
    if (std::isfinite(high))
    {
        high += (std::fma(-high, count, readingSum.sum) + readingSum.correction) / count;
    }
    // The rounded mean can be off the true one by half an ulp, which for readings that differ
    // only in their last bits is as large as the deviations themselves (1 and the next double up
    // have the double mean 1, and the variance would come out doubled): the deviations are taken
    // from the rest of the mean as well.
    const double low = (std::fma(-count, high, readingSum.sum) + readingSum.correction) / count;
    return {high, low};
}

double StdDevOfMean(const ArrayOfDoubles& readings, Mean mean)
{
    const CompensatedSum squares = SumOver(readings, [mean](double r) {
        const double deviation = (r - mean.high) - mean.low;
        return deviation * deviation;
    });
    const double count = static_cast<double>(readings.size());
    return std::sqrt(squares.Total() / (count * (count - 1.0)));
}

double LargestMagnitude(const ArrayOfDoubles& readings)
{
    // In lanes, like the sums, so that the compiler can compare several readings at once.
    double largest[kLanes] = {};
    const std::size_t n = readings.size();
    const std::size_t whole = n - n % kLanes;
    for (std::size_t i = 0; i < whole; i += kLanes)
    {
        for (std::size_t k = 0; k < kLanes; ++k)
        {
            largest[k] = std::max(largest[k], std::fabs(readings[i + k]));
        }
    }
    for (std::size_t i = whole; i < n; ++i)
    {
        largest[0] = std::max(largest[0], std::fabs(readings[i]));
    }
    return *std::max_element(largest, largest + kLanes);
}

// The readings are taken as they are while their largest magnitude M lies in [2^-400, 2^400].
// Unless all readings are equal, some deviation is at least M * 2^-54 (two different doubles
// near M are an ulp of the smaller apart), so its square stays above 2^-908, where the digits
// that squares of smaller deviations lose to subnormals cannot reach the sum; and squares of
// deviations up to 2M, below 2^804, leave room for more readings than memory holds. Outside that
// range the squares would overflow or lose digits, so the readings are divided by the power of
// two that brings M to [1, 2) and the result multiplied back. That is exact but for readings so
// far below a large M that they turn subnormal, and what those lose is far below an ulp of M,
// the least that a deviation that counts can be.
int SpreadExponent(double largest)
{
    const bool ordinary = largest >= 0x1p-400 && largest <= 0x1p+400;
    // An infinite reading keeps the plain IEEE results; NaN readings, passed over by the
    // comparisons, spoil the results whichever way they are taken.
    return ordinary || largest == 0.0 || !std::isfinite(largest) ? 0 : std::ilogb(largest);
}

// The readings divided by 2^exponent.
ArrayOfDoubles DividedBy(const ArrayOfDoubles& readings, int exponent)
{
    ArrayOfDoubles divided(readings.size());
    for (std::size_t i = 0; i < readings.size(); ++i)
    {
        divided[i] = std::ldexp(readings[i], -exponent);
    }
    return divided;
}

// The double nearest to the square root of 3: the reading is rectangular over one division.
constexpr double kSqrt3 = 1.7320508075688772;

} // namespace

CCalculation::CCalculation()
{
    Initialize();
}

// Deliberately no recalculation: the scale's uncertainty and the two sums keep the previous
// point's values until the caller's next mutator recomputes them.
void CCalculation::Initialize()
{
    resultCount = 0;
    resultAverage = 0.0;
    resultAverStdDev = 0.0;
    verCurrentLoad = 0.0;
    verResultError = 0.0;
    verExtUncertainity = 0.0;
    verExtCoefficient = 0.0;
    results.clear();
    weights.clear();
}

void CCalculation::Recalculate()
{
    scaleStdUncertainity = (0.5 * scaleReadingUnit) / kSqrt3;

    CompensatedSum nominalSum;
    CompensatedSum errorSum;
    CompensatedSum varianceSum;
    for (SWeight& weight : weights)
    {
        // No guard: a coverage factor of 0 is meant to show up as an infinite uncertainty.
        weight.stdUncertainity = weight.extUncertainity / weight.extCoefficient;
        nominalSum.Add(weight.nominalMass);
        errorSum.Add(weight.error);
        varianceSum.Add(weight.stdUncertainity * weight.stdUncertainity);
    }
    weightNominalMassSum = nominalSum.Total();
    weightErrorSum = errorSum.Total();
    const double weightsVariance = varianceSum.Total();

    resultAverage = 0.0;
    resultAverStdDev = 0.0;
    resultCount = static_cast<int>(results.size());

    const std::size_t n = results.size();
    if (n >= 1)
    {
        const Mean mean = MeanOf(results);
        resultAverage = mean.high;
        const double largest = LargestMagnitude(results);
        if (std::isinf(resultAverage) && std::isfinite(largest))
        {
            // The sum overflowed. The readings are divided only as far as keeps the sum of their
            // magnitudes, at most n * M, under 2^1023, so that the small readings that large
            // ones cancelling each other leave to the mean keep their digits.
            const int meanExponent =
                std::ilogb(static_cast<double>(n)) + std::ilogb(largest) - 1021;
            resultAverage = std::ldexp(MeanOf(DividedBy(results, meanExponent)).high, meanExponent);
        }

        const int spreadExponent = SpreadExponent(largest);
        if (n >= 2 && spreadExponent == 0)
        {
            resultAverStdDev = StdDevOfMean(results, mean);
        }
        else if (n >= 2)
        {
            const ArrayOfDoubles divided = DividedBy(results, spreadExponent);
            resultAverStdDev = std::ldexp(StdDevOfMean(divided, MeanOf(divided)), spreadExponent);
        }
    }

    verResultError = resultAverage - (weightNominalMassSum + weightErrorSum);
    verExtUncertainity =
        verExtCoefficient * std::sqrt(scaleStdUncertainity * scaleStdUncertainity +
                                      (resultAverStdDev * resultAverStdDev + weightsVariance));
}

void CCalculation::AddResult(double result)
{
    results.push_back(result);
    Recalculate();
}

void CCalculation::AddResults(const ArrayOfDoubles& added)
{
    if (added.empty())
    {
        return;
    }
    results.insert(results.end(), added.begin(), added.end());
    Recalculate();
}

void CCalculation::EditResult(unsigned long index, double result)
{
    if (index >= results.size())
    {
        return;
    }
    results[index] = result;
    Recalculate();
}

void CCalculation::DeleteResult(unsigned long index)
{
    if (index >= results.size())
    {
        return;
    }
    results.erase(results.begin() + static_cast<std::ptrdiff_t>(index));
    Recalculate();
}

void CCalculation::AddWeight(double nominalMass, double error, double extCoefficient,
                             double extUncertainity)
{
    weights.push_back(SWeight{nominalMass, error, extCoefficient, extUncertainity,
                              extUncertainity / extCoefficient});
    Recalculate();
}

void CCalculation::EditWeight(unsigned long index, double nominalMass, double error,
                              double extCoefficient, double extUncertainity)
{
    if (index >= weights.size())
    {
        return;
    }
    weights[index] = SWeight{nominalMass, error, extCoefficient, extUncertainity,
                             extUncertainity / extCoefficient};
    Recalculate();
}

void CCalculation::DeleteWeight(unsigned long index)
{
    if (index >= weights.size())
    {
        return;
    }
    weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(index));
    Recalculate();
}

void CCalculation::SetScaleParams(double readingUnit, double minLoad, double maxLoad)
{
    scaleReadingUnit = readingUnit;
    scaleMinLoad = minLoad;
    scaleMaxLoad = maxLoad;
    Recalculate();
}

void CCalculation::LoadPoint(ArrayOfWeights standards, ArrayOfDoubles readings)
{
    weights = std::move(standards);
    results = std::move(readings);
    Recalculate();
}

void CCalculation::SetVerParams(double currentLoad, double extCoefficient)
{
    verCurrentLoad = currentLoad;
    verExtCoefficient = extCoefficient;
    Recalculate();
}
