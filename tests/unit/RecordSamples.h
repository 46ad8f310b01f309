#ifndef GRAVIK_TESTS_UNIT_RECORDSAMPLES_H
#define GRAVIK_TESTS_UNIT_RECORDSAMPLES_H

// The calibrations that the journal's and the calibration file's samples hold.

#include "core/calibration/Calibration.h"

#include <nlohmann/json.hpp>

#include <wx/string.h>

#include <string>

// A calibration as typed, nobody named and no point's basis: all that the first journal kept.
inline Calibration JournalSample()
{
    Calibration calibration = UntouchedCalibration();
    calibration.fields = {"1", "1000", "0,01", "150", "2"};
    calibration.standards = {{"100", "0,001", "0.0016", "2"}, {"50", "-0.0005", "0.0012", "2"}};
    calibration.readings = {"150.002", "150,003", "150.001", "150.002"};
    calibration.points = {{{50, 0.0015, 0.006164, "g"}, {}}, {{100, 0.0015, 0.006164, "g"}, {}}};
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
    calibration.points = {{{100, 0.00015, 0.00033, "g"},
                           {calibration.standards, calibration.readings, "2", "0,0001"}}};
    return calibration;
}

// The record with what the newest versions keep beside it: the standard's drift, the scale's
// tests and the lab's further components, Polish letters among them.
inline Calibration TestedSample()
{
    Calibration calibration = RecordSample("F1-100g");
    calibration.standards[0].drift = "0,00003";
    calibration.points[0].basis.standards = calibration.standards;
    calibration.repeatability = {"100", {"100,0001", "100.0002", "99,9999"}};
    calibration.eccentricity = {"50", {"50,0001", "", "49.9999", "50", ""}};
    calibration.components = {{L"Wypór powietrza", ComponentKind::Relative, "0,5", ""},
                              {L"Konwekcja „Δt”", ComponentKind::Absolute, "0.00002", "12"}};
    calibration.range = {FitForm::Quadratic, "0,05", "2"};
    return calibration;
}

// `calibration` as a version before the range was kept: worked out as a new calibration's is.
inline Calibration Unranged(Calibration calibration)
{
    calibration.range = {};
    return calibration;
}

// `calibration` as a version before the tests held it: no drift, no tests, no components, the
// range worked out as a new calibration's is.
inline Calibration Untested(Calibration calibration)
{
    for (WeightFields& standard : calibration.standards)
        standard.drift.clear();
    for (StoredPoint& point : calibration.points)
        for (WeightFields& standard : point.basis.standards)
            standard.drift.clear();
    calibration.repeatability = {};
    calibration.eccentricity = {};
    calibration.components.clear();
    return Unranged(calibration);
}

// `text`, of the newest version, as `version` (one that kept each point's results as the table's
// cells) would hold the same: the version named, the results written as cells.
inline std::string WithCells(const std::string& text, int version)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    json["version"] = version;
    for (nlohmann::ordered_json& point : json["points"])
    {
        const PointRow row = RowOf({point["load"].get<double>(), point["error"].get<double>(),
                                    point["uncertainty"].get<double>(),
                                    wxString::FromUTF8(point["unit"].get<std::string>())});
        point["load"] = row.load.utf8_string();
        point["error"] = row.error.utf8_string();
        point["uncertainty"] = row.uncertainty.utf8_string();
        point.erase("unit");
    }
    return json.dump(1, '\t') + "\n";
}

#endif // GRAVIK_TESTS_UNIT_RECORDSAMPLES_H
