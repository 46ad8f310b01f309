#include "bench/LongDay.h"

#include "calc/Numbers.h"
#include "core/calibration/PointBudgets.h"

Calibration LongDay()
{
    Calibration calibration = UntouchedCalibration();
    calibration.fields = {"1", "10000", "0,01", "5000", "2"};
    for (int i = 1; i <= 100; ++i)
        calibration.standards.push_back(
            {FormatShortest(50.0 * i), "0,012", "0.025", i % 2 ? "2" : "1,96"});
    // Each point computed from two standards and five readings.
    for (int i = 1; i <= 1000; ++i)
    {
        PointBasis basis = {
            {{FormatShortest(5.0 * i), "0,012", "0.025", "2"}, {"20", "0", "0", "2"}},
            {},
            "2",
            "0,01"};
        for (int j = 0; j < 5; ++j)
            basis.readings.push_back(FormatFixed(5.0 * i + 0.01 * j));
        calibration.points.push_back(
            {{5.0 * i, -0.000002 * (i % 7), 0.000012 + 0.000001 * (i % 3), "g"}, basis});
    }
    for (int i = 0; i < 10000; ++i)
        calibration.readings.push_back(FormatFixed(5020.0 + 0.01 * (i % 5)));
    // As the model holds them, each point with its budget, which the files write out.
    BudgetStoredPoints(calibration);
    return calibration;
}
