#ifndef GRAVIK_TESTS_FUZZ_CALIBRATIONREADCHECK_H
#define GRAVIK_TESTS_FUZZ_CALIBRATIONREADCHECK_H

// What a reader of a calibration's JSON must hold to, whatever the bytes: it never crashes, and
// what it accepts is a calibration the program itself could have held (every standard and reading
// passing the checks of typed ones and each reading kept as a typed one is, in the point's basis
// too, every stored point a cell the table could show) that it writes back and reads again as it
// was.

#include "FuzzInput.h"

#include "core/calibration/ReadingCheck.h"
#include "core/calibration/WeightCheck.h"
#include "core/record/CalibrationJson.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

inline wxString ShownCalibration(const Calibration& calibration)
{
    wxString shown = calibration.unit;
    for (const StoredPoint& stored : calibration.points)
    {
        const PointRow row = RowOf(stored.results);
        shown << " | " << row.load << " " << row.error << " " << row.uncertainty;
    }
    return shown;
}

inline void CheckEntries(const std::vector<WeightFields>& standards,
                         const std::vector<wxString>& readings, const wxString& unit)
{
    for (const WeightFields& standard : standards)
        FUZZ_CHECK(!CheckStandard(standard).refusal, standard.nominalMass);
    for (const wxString& reading : readings)
    {
        const ReadingCheck check = CheckReading(reading, unit);
        FUZZ_CHECK(check && check.number == reading, reading);
    }
}

// Checks what `read` made of the bytes; `write` writes a calibration back as text.
template <class Read, class Write>
void CheckCalibrationRead(const std::uint8_t* data, std::size_t size, Read read, Write write)
{
    const CalibrationRead got = read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!got.calibration)
    {
        FUZZ_CHECK(!got.fault.empty(),
                   wxString::FromUTF8(reinterpret_cast<const char*>(data), size));
        return;
    }
    const Calibration& calibration = *got.calibration;
    FUZZ_CHECK(got.fault.empty(), got.fault);
    FUZZ_CHECK(got.changed.IsValid(), ShownCalibration(calibration));
    FUZZ_CHECK(std::find(std::begin(kUnits), std::end(kUnits), calibration.unit) !=
                   std::end(kUnits),
               calibration.unit);
    CheckEntries(calibration.standards, calibration.readings, calibration.unit);
    for (const StoredPoint& stored : calibration.points)
    {
        FUZZ_CHECK(ResultsOfRow(RowOf(stored.results)), ShownCalibration(calibration));
        CheckEntries(stored.basis.standards, stored.basis.readings, calibration.unit);
    }

    const CalibrationRead again = read(write(got));
    FUZZ_CHECK(again.calibration && *again.calibration == calibration,
               ShownCalibration(calibration));
    FUZZ_CHECK(again.changed.IsEqualTo(got.changed), ShownCalibration(calibration));
    FUZZ_CHECK(again.file == got.file, got.file);
}

#endif // GRAVIK_TESTS_FUZZ_CALIBRATIONREADCHECK_H
