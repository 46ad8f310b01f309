#ifndef GRAVIK_TESTS_SUPPORT_REPORTSAMPLES_H
#define GRAVIK_TESTS_SUPPORT_REPORTSAMPLES_H

// Calibrations whose reports the tests of the report's bytes, of its window and of the main
// window compare, the last two with the same expected files.

#include "core/calibration/Calibration.h"

// A calibration holding only these rows (each as the table writes one), as points kept without
// what they were computed from.
inline Calibration CalibrationOf(const PointRows& rows)
{
    Calibration calibration;
    for (const PointRow& row : rows)
        calibration.points.push_back({ResultsOfRow(row).value(), {}});
    return calibration;
}

// Who and what was calibrated, as typed: some entries left empty, one of several lines, and texts
// that look like markup or hold characters that Windows-1250 lacks (one beyond the first plane).
inline Identification SampleIdentification()
{
    Identification identification;
    identification[kCertificateNumber] = "W/12/2026";
    identification[kCustomer] =
        L"Zakład Mięsny „Kowalski & Syn” Sp. z o.o.\nul. Długa 5\n00-001 Łódź";
    identification[kInstrument] = "Waga laboratoryjna";
    identification[kManufacturer] = L"Søren <Nord> ApS";
    identification[kSerialNumber] = "12345";
    identification[kCalibrationDate] = "2026-03-14";
    identification[kTechnician] = L"Jan Świątek";
    identification[kTemperature] = "20,5";
    identification[kHumidity] = "45";
    identification[kRemarks] = wxString::FromUTF8("Waga sprawna \xF0\x9F\x91\x8D");
    return identification;
}

#endif // GRAVIK_TESTS_SUPPORT_REPORTSAMPLES_H
