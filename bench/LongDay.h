#ifndef GRAVIK_BENCH_LONGDAY_H
#define GRAVIK_BENCH_LONGDAY_H

#include "core/calibration/Calibration.h"

// A long day at the bench: 1,000 stored points (each computed from two standards and five
// readings, with its budget), and 100 standards and 10,000 readings on the current point.
[[nodiscard]] Calibration LongDay();

#endif // GRAVIK_BENCH_LONGDAY_H
