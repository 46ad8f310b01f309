/*
 * Compares, summarises and sets up the plain data of a calibration. The comparisons work on typed
 * texts, so "1" and "1.0" differ though they are the same number; the comparison of whole
 * calibrations builds on those of their parts.
 */
#include "core/calibration/Calibration.h"

#include "calc/Numbers.h"
#include "calc/Weight.h"

bool operator==(const PointFields& a, const PointFields& b)
{
    return a.minLoad == b.minLoad && a.maxLoad == b.maxLoad && a.readingUnit == b.readingUnit &&
           a.currentLoad == b.currentLoad && a.coefficient == b.coefficient;
}

bool operator==(const WeightFields& a, const WeightFields& b)
{
    return a.nominalMass == b.nominalMass && a.error == b.error && a.uncertainty == b.uncertainty &&
           a.coefficient == b.coefficient && a.marking == b.marking && a.drift == b.drift;
}

bool operator==(const PointBasis& a, const PointBasis& b)
{
    return a.standards == b.standards && a.readings == b.readings &&
           a.coefficient == b.coefficient && a.readingUnit == b.readingUnit;
}

bool operator==(const StoredPoint& a, const StoredPoint& b)
{
    // The budget is left out, so recomputing it does not make a point differ.
    return a.results == b.results && a.basis == b.basis;
}

PointRows RowsOf(const std::vector<StoredPoint>& points)
{
    // Row i belongs to point i, so an index into one serves for the other.
    PointRows rows;
    rows.reserve(points.size());
    for (const StoredPoint& point : points)
        rows.push_back(RowOf(point.results));
    return rows;
}

// The entries must stand in the order of IdentificationEntry, since they are matched by index
// alone. A new enumerator needs its line here, or the last entry is left with null pointers.
const IdentificationName kIdentification[kIdentificationEntries] = {
    {"certificateNumber", L"Numer świadectwa"},
    {"customer", L"Zleceniodawca"},
    {"instrument", L"Przyrząd"},
    {"manufacturer", L"Producent"},
    {"model", L"Model"},
    {"serialNumber", L"Numer fabryczny"},
    {"place", L"Miejsce wzorcowania"},
    {"calibrationDate", L"Data wzorcowania"},
    {"technician", L"Wykonał"},
    {"temperature", L"Temperatura otoczenia [°C]"},
    {"humidity", L"Wilgotność względna [%]"},
    {"remarks", L"Uwagi"},
};

bool IsFilled(const Identification& identification)
{
    // Blanks count as text here; nothing is trimmed.
    for (const wxString& entry : identification)
        if (!entry.empty())
            return true;
    return false;
}

bool Calibration::HoldsData() const
{
    // A test's load alone is typed like the fields, which a close does not count either.
    for (const wxString& reading : eccentricity.readings)
        if (!reading.empty())
            return true;
    // Identification, the typed fields, the unit and the range choice do not count.
    return !points.empty() || !standards.empty() || !readings.empty() ||
           !repeatability.readings.empty() || !components.empty();
}

bool operator==(const Calibration& a, const Calibration& b)
{
    return a.identification == b.identification && a.unit == b.unit && a.fields == b.fields &&
           a.standards == b.standards && a.readings == b.readings && a.points == b.points &&
           a.repeatability == b.repeatability && a.eccentricity == b.eccentricity &&
           a.components == b.components && a.range == b.range;
}

wxString FirstCoefficient()
{
    return FormatShortest(kDefaultCoverageFactor);
}

Calibration UntouchedCalibration()
{
    // Only the coverage factor needs setting; the rest comes from the members' defaults, such as
    // the first unit.
    Calibration untouched;
    untouched.fields.coefficient = FirstCoefficient();
    return untouched;
}
