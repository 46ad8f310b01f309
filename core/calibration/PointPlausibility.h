#ifndef GRAVIK_CORE_POINTPLAUSIBILITY_H
#define GRAVIK_CORE_POINTPLAUSIBILITY_H

#include "core/calibration/PointRows.h"

#include <wx/string.h>

#include <optional>
#include <vector>

// A reading of the point: as typed, and the number the engine holds for it.
struct ReadingToStore
{
    wxString typed;
    double value = 0.0;
};

// A point about to be stored, as the plausibility check takes it: the engine's figures, the
// readings, the row it would become and the table's last row, each in the unit chosen.
struct PointToStore
{
    double load = 0.0;
    double maxLoad = 0.0;
    double readingUnit = 0.0;
    double nominalSum = 0.0;
    std::vector<ReadingToStore> readings;
    PointRow row;
    std::optional<PointRow> lastStored;
    wxString unit;
};

// What makes a point that passed the checks look like a slip of the technician's, one sentence
// each, in this order: standards on the pan that do not make up the load, no reading or a single
// one, the table's last row stored again, each reading further from the load than 1 % of it plus
// 100 reading divisions (a misplaced decimal comma), a load above the scale's maximum, and a unit
// other than that of the table's last row. None for a point that looks right.
[[nodiscard]] std::vector<wxString> PointDoubts(const PointToStore& point);

// The question that shows the doubts before the point is stored all the same: one a line, an
// empty line, then the question.
[[nodiscard]] wxString StoreDespiteDoubtsQuestion(const std::vector<wxString>& doubts);

#endif // GRAVIK_CORE_POINTPLAUSIBILITY_H
