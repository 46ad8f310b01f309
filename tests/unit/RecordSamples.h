#ifndef GRAVIK_TESTS_UNIT_RECORDSAMPLES_H
#define GRAVIK_TESTS_UNIT_RECORDSAMPLES_H

// The calibrations that the journal's and the calibration file's samples hold.

#include "core/calibration/Calibration.h"

#include <wx/string.h>

// A calibration as typed, nobody named and no point's basis: all that the first journal kept.
inline Calibration JournalSample()
{
    Calibration calibration = UntouchedCalibration();
    calibration.fields = {"1", "1000", "0,01", "150", "2"};
    calibration.standards = {{"100", "0,001", "0.0016", "2"}, {"50", "-0.0005", "0.0012", "2"}};
    calibration.readings = {"150.002", "150,003", "150.001", "150.002"};
    calibration.points = {{{"50.000000 g", "0.001500 g", "0.006164 g"}, {}},
                          {{"100.000000 g", "0.001500 g", "0.006164 g"}, {}}};
    return calibration;
}

// A record: who and what was calibrated, and the point's basis; `marking` on the standard where
// the version keeps one.
inline Calibration RecordSample(const wxString& marking = wxString())
{
    Calibration calibration = UntouchedCalibration();
    calibration.identification[kCustomer] = L"Zakład „Żubr”\nul. Łąkowa 7";
    calibration.identification[kCalibrationDate] = "2026-12-17";
    calibration.fields = {"0,01", "220", "0,0001", "100", "2"};
    calibration.standards = {{"100", "0,00005", "0.00016", "2", marking}};
    calibration.readings = {"100,0001", "100.0002"};
    calibration.points = {{{"100.000000 g", "0.000150 g", "0.000330 g"},
                           {calibration.standards, calibration.readings, "2", "0,0001"}}};
    return calibration;
}

#endif // GRAVIK_TESTS_UNIT_RECORDSAMPLES_H
