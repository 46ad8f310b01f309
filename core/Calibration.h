#ifndef GRAVIK_CORE_CALIBRATION_H
#define GRAVIK_CORE_CALIBRATION_H

#include "core/PointRows.h"
#include "core/Units.h"

#include <wx/string.h>

#include <vector>

// The five fields of the main window that a calibration point is computed from, as typed.
struct PointFields
{
    wxString minLoad;
    wxString maxLoad;
    wxString readingUnit;
    wxString currentLoad;
    wxString coefficient;
};

bool operator==(const PointFields& a, const PointFields& b);

// A mass standard as the user typed it into the standard dialog: nominal mass, error, expanded
// uncertainty U and coverage factor k. The engine holds the numbers read from it (SWeight), the
// standard dialog is handed them through the application's CWeight; this is the one shape of a
// standard besides those two.
struct WeightFields
{
    wxString nominalMass;
    wxString error;
    wxString uncertainty;
    wxString coefficient;
};

bool operator==(const WeightFields& a, const WeightFields& b);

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

// The coverage factor field of a new point: the default coverage factor, as text.
[[nodiscard]] wxString FirstCoefficient();

// What a new main window holds: nothing entered, and the coverage factor a new point starts with.
[[nodiscard]] Calibration UntouchedCalibration();

#endif // GRAVIK_CORE_CALIBRATION_H
