#!/usr/bin/env python3
"""The expected figures of the range unit tests (RangeTest.cpp), worked apart from the program:
the weighted least squares by Cramer's rule in python3's floats, the minimum weight by bisection
of SF·U_gl(W) = T·R over the load."""
import math


def fit(points, quadratic):
    """points: (R, E, u). Returns coefficients and their covariance matrix."""
    if not quadratic:
        n = sum(r * r / (u * u) for r, e, u in points)
        b = sum(r * e / (u * u) for r, e, u in points)
        return [b / n], [[1 / n]]
    n11 = sum(r**2 / u**2 for r, e, u in points)
    n12 = sum(r**3 / u**2 for r, e, u in points)
    n22 = sum(r**4 / u**2 for r, e, u in points)
    b1 = sum(r * e / u**2 for r, e, u in points)
    b2 = sum(r * r * e / u**2 for r, e, u in points)
    det = n11 * n22 - n12 * n12
    cov = [[n22 / det, -n12 / det], [-n12 / det, n11 / det]]
    return [(b1 * n22 - b2 * n12) / det, (n11 * b2 - n12 * b1) / det], cov


def weighing(a, cov, d, s, ecc, r):
    terms = [r] if len(a) == 1 else [r, r * r]
    e = sum(c * t for c, t in zip(a, terms))
    var = sum(terms[i] * cov[i][j] * terms[j] for i in range(len(a)) for j in range(len(a)))
    u = math.sqrt(var + d * d / 6 + s * s + (ecc * r) ** 2)
    return e, u, 2 * u, 2 * u + abs(e)


def minimum(a, cov, d, s, ecc, t, sf, top):
    margin = lambda r: t * r - sf * weighing(a, cov, d, s, ecc, r)[3]
    lo, hi = 1e-12, top
    if margin(hi) < 0:
        return None
    for _ in range(200):
        mid = (lo + hi) / 2
        if margin(mid) < 0:
            lo = mid
        else:
            hi = mid
    return hi


print("exact line", fit([(50, 1e-3, 1e-4), (100, 2e-3, 1e-4), (200, 4e-3, 1e-4)], False))
print("quadratic", fit([(r, 1e-5 * r + 2e-8 * r * r, 1e-4) for r in (50, 100, 150, 200)], True))
w = [(100, 0.001, 0.0001), (200, 0.004, 0.001)]
print("weights", fit(w, False), "unweighted", (100 * 0.001 + 200 * 0.004) / (100**2 + 200**2))
a, cov = fit([(50, 1e-3, 1e-4), (100, 2e-3, 1e-4), (200, 4e-3, 1e-4)], False)
d, s, ecc = 0.0001, 0.00015, 1e-6
print("weighing at 100", weighing(a, cov, d, s, ecc, 100.0))
alpha = math.sqrt(d * d / 6 + s * s)
beta = math.sqrt(cov[0][0] + ecc * ecc)
print("alpha beta", alpha, beta)
t, sf = 0.001, 1
c = t / sf - abs(a[0])
print("closed", 2 * alpha / math.sqrt(c * c - 4 * beta * beta), "bisection",
      minimum(a, cov, d, s, ecc, t, sf, 220))
print("sf 3", minimum(a, cov, d, s, ecc, t, 3, 220))
q, qcov = fit([(r, 1e-5 * r + 2e-8 * r * r, 1e-4) for r in (50, 100, 150, 200)], True)
print("quadratic minimum", minimum(q, qcov, d, s, ecc, t, 2, 220))
print("usp", 2000 * max(0.00015, 0.41 * 0.0001), 2000 * max(0.00003, 0.41 * 0.0001))
