#ifndef GRAVIK_CORE_CALIBRATION_H
#define GRAVIK_CORE_CALIBRATION_H

#include "core/PointCheck.h"
#include "core/PointRows.h"
#include "core/Units.h"
#include "core/WeightCheck.h"

#include <wx/string.h>

#include <vector>

// The coverage factor a new point starts with: certificates almost always state k = 2.
inline const wxString kFirstCoefficient = "2";

// A calibration as the user entered it, all of it text: the chosen unit, the five fields as
// typed, the standards on the pan and the readings of the current point as typed, and the stored
// points as the table shows them. The engine holds the numbers read from it; this is what the
// window shows again when a calibration is restored.
struct Calibration
{
    wxString unit = kUnits[kFirstUnit];
    PointFields fields;
    std::vector<WeightFields> standards;
    std::vector<wxString> readings;
    PointRows points;

    // Whether it holds what a close would lose: stored points, standards or readings.
    bool HoldsData() const { return !points.empty() || !standards.empty() || !readings.empty(); }
};

bool operator==(const Calibration& a, const Calibration& b);

// What a new main window holds: nothing entered, and the coverage factor of 2 it starts with.
[[nodiscard]] Calibration UntouchedCalibration();

#endif // GRAVIK_CORE_CALIBRATION_H
