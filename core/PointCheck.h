#ifndef GRAVIK_CORE_POINTCHECK_H
#define GRAVIK_CORE_POINTCHECK_H

#include "core/Refusal.h"

#include <wx/string.h>

#include <optional>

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

bool operator==(const PointFields& a, const PointFields& b);

// Checks the fields and the engine's results before the point becomes a row of the table: no
// refusal, or the first failing check's. An accepted point has every field readable, a positive
// coverage factor, and a finite error and uncertainty.
[[nodiscard]] std::optional<Refusal> CheckPoint(const PointFields& fields,
                                                const CCalculation& calculation);

#endif // GRAVIK_CORE_POINTCHECK_H
