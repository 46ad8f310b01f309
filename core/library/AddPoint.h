#ifndef GRAVIK_CORE_ADDPOINT_H
#define GRAVIK_CORE_ADDPOINT_H

#include "core/calibration/Asker.h"
#include "core/calibration/CalibrationModel.h"
#include "core/library/StandardsLibrary.h"

#include <wx/datetime.h>
#include <wx/string.h>

#include <set>

// Stores the model's current point as a row of the table, once the user has been asked what must
// be asked; the certificates of the standards on the pan are the library's, hence its room. In
// this order: a point the checks refuse (CheckPoint) is refused; each standard on the pan whose
// certificate has passed on `today` (ExpiredOnPan) is asked about unless its marking is among
// `agreedExpired`, one declined stopping it all and one agreed to joining `agreedExpired`; a point
// with doubts (PointDoubts) is asked about; then the model stores it. Returns whether it did.
bool AddPoint(CalibrationModel& model, const StandardsLibrary& library, const wxDateTime& today,
              std::set<wxString>& agreedExpired, const Asker& asker);

#endif // GRAVIK_CORE_ADDPOINT_H
