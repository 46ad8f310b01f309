#ifndef GRAVIK_UI_POINTCHECK_H
#define GRAVIK_UI_POINTCHECK_H

#include <wx/string.h>

class CCalculation;

// The five fields of the main window that a calibration point is computed from, as typed.
struct PointFields
{
    wxString minLoad;
    wxString maxLoad;
    wxString readingUnit;
    wxString currentLoad;
    wxString coefficient;
};

// Whether the current point may be stored: `ok`, or the one message box that refuses it (text,
// caption and wxMessageBox style flags).
struct PointCheck
{
    bool ok;
    wxString message;
    wxString caption;
    long flags;
};

// Checks the fields and the engine's results before the point becomes a row of the table; only
// the first failing check is reported. An accepted point has every field readable, a positive
// coverage factor, and a finite error and uncertainty.
[[nodiscard]] PointCheck CheckPoint(const PointFields& fields, const CCalculation& calculation);

#endif // GRAVIK_UI_POINTCHECK_H
