#include "core/record/Journal.h"

namespace
{

const CalibrationDocument kJournal = {"gravik-journal", kJournalVersion, 2, 3, true};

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
