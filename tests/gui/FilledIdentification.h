#ifndef GRAVIK_TESTS_GUI_FILLEDIDENTIFICATION_H
#define GRAVIK_TESTS_GUI_FILLEDIDENTIFICATION_H

#include "core/calibration/Calibration.h"

// A calibration's identification with what the fields must keep exactly: Polish letters,
// quotation marks, spaces around the text, several lines. The calibration data dialog's tests
// type it, and its picture shows it.
inline Identification FilledIdentification()
{
    Identification filled;
    filled[kCertificateNumber] = " 17/W/2024 ";
    filled[kCustomer] = L"Zakład Mięsny „Żuraw” Sp. z o.o.\nul. Źródlana 7\n90-001 Łódź";
    filled[kInstrument] = L"Waga nieautomatyczna, elektroniczna";
    filled[kManufacturer] = L"Zakłady Wag Świdnik";
    filled[kModel] = "WPT 6/15";
    filled[kSerialNumber] = "SN 0042-A";
    filled[kPlace] = L"Laboratorium klienta, pomieszczenie 2.14";
    filled[kCalibrationDate] = "2024-03-05";
    filled[kTechnician] = L"Grzegorz Brzęczyszczykiewicz";
    filled[kTemperature] = "20,5";
    filled[kHumidity] = "45";
    filled[kRemarks] = L"Waga przed wzorcowaniem wypoziomowana.\nPomiar po 30 min nagrzewania.";
    return filled;
}

#endif
