/*
 * Ties the shared calibration JSON writer and reader to one constant description, so journals are
 * written and read under the same format name, version and steps.
 */
#include "core/record/Journal.h"

#include <iterator>

namespace
{

// Position decides the version: index 2, Results, is what version 4 added, so a new step goes
// last.
const CalibrationStep kJournalSteps[] = {CalibrationStep::Record, CalibrationStep::Markings,
                                         CalibrationStep::Results, CalibrationStep::Tests,
                                         CalibrationStep::Budgets};
// Version 1 has no step, so version 6 needs five.
static_assert(std::size(kJournalSteps) == kJournalVersion - 1);

const CalibrationDocument kJournal = {"gravik-journal", kJournalVersion, kJournalSteps, true};

} // namespace

std::string JournalText(const Calibration& calibration, const wxDateTime& changed,
                        const wxString& file)
{
    return CalibrationJson(kJournal, calibration, changed, file);
}

JournalRead ReadJournal(std::string_view text)
{
    return ReadCalibrationJson(kJournal, text);
}
