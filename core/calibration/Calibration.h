#ifndef GRAVIK_CORE_CALIBRATION_H
#define GRAVIK_CORE_CALIBRATION_H

#include "core/calibration/PointRows.h"
#include "core/calibration/ScaleTests.h"
#include "core/text/Units.h"

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <optional>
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
// uncertainty U and coverage factor k, and the marking of the lab's weight whose certificate
// gave those values and its drift, in the unit of the error, as the lab's library holds it (both
// empty for values typed by hand). The engine holds the numbers read from it
// (SWeight), the standard dialog is handed them through the application's CWeight; this is the
// one shape of a standard besides those two.
struct WeightFields
{
    wxString nominalMass;
    wxString error;
    wxString uncertainty;
    wxString coefficient;
    // Given as defaults so that a standard typed by hand is written as its four values.
    wxString marking{};
    wxString drift{};
};

bool operator==(const WeightFields& a, const WeightFields& b);

// What a stored point was computed from, as typed: the standards on the pan, the readings, the
// coverage factor and the reading division. Kept with the point so that a later version can show
// or recompute it; empty for a point kept by a version that did not keep it.
struct PointBasis
{
    std::vector<WeightFields> standards;
    std::vector<wxString> readings;
    wxString coefficient;
    wxString readingUnit;
};

bool operator==(const PointBasis& a, const PointBasis& b);

// A point of the calibration points table, its results at full precision, what it was computed
// from, and its uncertainty budget with the calibration's tests and further components as they
// are now (none for a point without its basis).
struct StoredPoint
{
    PointResults results;
    PointBasis basis;
    std::optional<PointBudget> budget{};
};

// Whether the results and bases are the same: the budget follows from the basis with the
// calibration's tests and components, which the calibration compares itself.
bool operator==(const StoredPoint& a, const StoredPoint& b);

// The rows of the stored points, as the table, the report and the clipboard show them.
[[nodiscard]] PointRows RowsOf(const std::vector<StoredPoint>& points);

// Who and what was calibrated: the entries of "Dane wzorcowania", each optional and any text,
// kept as typed. kIdentification names them in the order the dialog and the report list them.
enum IdentificationEntry
{
    kCertificateNumber,
    kCustomer, // name and address, several lines
    kInstrument,
    kManufacturer,
    kModel,
    kSerialNumber,
    kPlace,
    kCalibrationDate, // YYYY-MM-DD
    kTechnician,
    kTemperature, // degrees Celsius
    kHumidity,    // relative, in percent
    kRemarks,
    kIdentificationEntries
};

struct IdentificationName
{
    const char* key;      // in the calibration file and the journal
    const wchar_t* label; // in the dialog and the report
};

extern const IdentificationName kIdentification[kIdentificationEntries];

using Identification = std::array<wxString, kIdentificationEntries>;

// Whether any entry holds text.
[[nodiscard]] bool IsFilled(const Identification& identification);

// A calibration as the user entered it: who and what was calibrated, the chosen unit, the five
// fields as typed, the standards on the pan and the readings of the current point as typed, the
// stored points, their results as computed, with what each was computed from, the scale's tests
// and the lab's further uncertainty components as typed, and how the results over the range are
// worked out. The engine holds the numbers read
// from it; this is what the window shows again when a calibration is restored or opened.
struct Calibration
{
    Identification identification;
    wxString unit = kUnits[kFirstUnit];
    PointFields fields;
    std::vector<WeightFields> standards;
    std::vector<wxString> readings;
    std::vector<StoredPoint> points;
    RepeatabilityTest repeatability;
    EccentricityTest eccentricity;
    std::vector<UncertaintyComponent> components;
    RangeChoice range;

    // Whether it holds what a close would lose: stored points, standards, readings of a point or
    // of a test, or components.
    bool HoldsData() const;
};

bool operator==(const Calibration& a, const Calibration& b);

// The coverage factor field of a new point: the default coverage factor, as text.
[[nodiscard]] wxString FirstCoefficient();

// What a new main window holds: nothing entered, and the coverage factor a new point starts with.
[[nodiscard]] Calibration UntouchedCalibration();

#endif // GRAVIK_CORE_CALIBRATION_H
