// The journal reader, held to what any reader of a calibration's JSON must hold to.

#include "CalibrationReadCheck.h"

#include "core/record/Journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckCalibrationRead(data, size, ReadJournal, [](const CalibrationRead& read) {
        return JournalText(*read.calibration, read.changed, read.file);
    });
    return 0;
}
