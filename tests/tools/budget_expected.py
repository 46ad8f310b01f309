#!/usr/bin/env python3
"""The expected figures of the uncertainty budget's unit tests (PointBudgetTest.cpp,
CoverageFactorTest.cpp), worked apart from the program: each component from its formula with
python3's math and statistics, Student's t quantile from its density by Simpson's rule and
bisection."""
import math
import statistics

INF = math.inf
SQRT3 = math.sqrt(3)
P = 0.5 * (1 + math.erf(2 / math.sqrt(2)))  # Φ(2)


def t_cdf(x, nu):
    c = math.exp(math.lgamma((nu + 1) / 2) - math.lgamma(nu / 2)) / math.sqrt(nu * math.pi)
    f = lambda t: c * (1 + t * t / nu) ** (-(nu + 1) / 2)
    n = 20000
    h = x / n
    s = f(0) + f(x) + sum((4 if i % 2 else 2) * f(i * h) for i in range(1, n))
    return 0.5 + s * h / 3


def t_quantile(p, nu):
    lo, hi = 0.0, 100.0
    for _ in range(80):
        mid = (lo + hi) / 2
        if t_cdf(mid, nu) < p:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def budget(name, rows):
    """rows: (component, u, ν)."""
    squares = sum(u * u for _, u, _ in rows)
    combined = math.sqrt(squares)
    denominator = sum(u**4 / nu for _, u, nu in rows if u != 0 and nu != INF)
    effective = INF if denominator == 0 else combined**4 / denominator
    print("==", name)
    for component, u, nu in rows:
        print("  %-12s u=%.17g nu=%r share=%.17g" % (component, u, nu, 100 * u * u / squares))
    print("  u(E)=%.17g nu_eff=%.17g" % (combined, effective))
    if effective == INF:
        print("  k=2 U=%.17g" % (2 * combined))
    elif math.floor(effective) >= 1:
        k = t_quantile(P, math.floor(effective))
        print("  k=%.10f U=%.12g" % (k, k * combined))
    else:
        print("  no k")


def rounding(d):
    return [("zero", d / (2 * SQRT3), INF), ("load", d / (2 * SQRT3), INF)]


print("Phi(2) =", repr(P))
for nu in (1, 2, 3, 5, 10, 20):
    print("k(%d) = %.10f" % (nu, t_quantile(P, nu)))

readings = [200.001, 200.002, 200.000, 200.001, 200.003, 200.002, 200.001, 200.000, 200.002, 200.001]
mean = statistics.fmean(readings)
budget("EveryComponentWithThreeStandardsAndDrift", rounding(0.001) + [
    ("repeat", 0.0008 / math.sqrt(10), 5),
    ("eccentric", 0.003 / (2 * 100 * SQRT3) * mean, INF),
    ("standards", 0.0003 / 2 + 0.0001 / 2 + 0.00005 / 2, INF),
    ("drift", (0.0002 + 0.0001) / SQRT3, INF),
    ("air", 2 * mean * 1e-6, INF),
    ("temperature", 0.0002, 8)])

readings = [50.00, 50.02, 49.99]
budget("PointAloneTakesRepeatabilityFromItsReadings", rounding(0.01) + [
    ("repeat", statistics.stdev(readings) / math.sqrt(3), 2),
    ("eccentric", 0, INF),
    ("standards", 0.0008 / 2, INF)])

budget("RepeatabilityTestOfFourGivesThreeDegrees", rounding(0.0001) + [
    ("repeat", 0.005 / math.sqrt(1), 3),
    ("eccentric", 0, INF),
    ("standards", 0.0001 / 2, INF)])

readings = [20.000, 20.002]
budget("BelowOneDegreeHasNoCoverageFactor", rounding(0.001) + [
    ("repeat", statistics.stdev(readings) / math.sqrt(2), 1),
    ("eccentric", 0, INF),
    ("standards", 0.00002 / 2, INF),
    ("sensor", 0.01, 0.5)])

budget("OneReadingGivesInfiniteDegreesAndRepeatabilityMarkedMissing", rounding(0.0001) + [
    ("repeat", 0, INF),
    ("eccentric", 0, INF),
    ("standards", 0.00003 / 2 + 0.00002 / 2.5, INF),
    ("drift", 0.00004 / SQRT3, INF),
    ("air", 5 * 10.0 * 1e-6, INF)])

budget("PointWithoutReadingsMarksWhatNeedsThem", rounding(0.001) + [
    ("repeat", 0.002 / math.sqrt(1), 4),
    ("eccentric", 0, INF),
    ("standards", 0, INF),
    ("air", 0, INF)])

readings = [100.000, 100.001]
budget("IncompleteEccentricityTestNamesTheMissingPositions", rounding(0.001) + [
    ("repeat", statistics.stdev(readings) / math.sqrt(2), 1),
    ("eccentric", 0.002 / (2 * 50 * SQRT3) * statistics.fmean(readings), INF),
    ("standards", 0.0002 / 2, INF)])
