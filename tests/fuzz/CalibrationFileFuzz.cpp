// The calibration file's reader, held to what any reader of a calibration's JSON must hold to.

#include "CalibrationReadCheck.h"

#include "core/record/CalibrationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckCalibrationRead(data, size, ReadCalibrationFileText, [](const CalibrationRead& read) {
        return CalibrationFileText(*read.calibration, read.changed);
    });
    return 0;
}
