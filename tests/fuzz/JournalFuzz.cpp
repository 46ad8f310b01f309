// The journal reader: whatever the bytes, it never crashes, and what it accepts is a calibration
// the program itself could have held (every standard and reading passing the checks of typed
// ones, every stored point a cell the table could show) that it writes back and reads again as
// it was.

#include "FuzzInput.h"

#include "calc/Numbers.h"
#include "core/Journal.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{

wxString Shown(const Calibration& calibration)
{
    wxString shown = calibration.unit;
    for (const StoredPoint& stored : calibration.points)
        shown << " | " << stored.row.load << " " << stored.row.error << " "
              << stored.row.uncertainty;
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const JournalRead read =
        ReadJournal(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.calibration)
    {
        FUZZ_CHECK(!read.fault.empty(),
                   wxString::FromUTF8(reinterpret_cast<const char*>(data), size));
        return 0;
    }
    const Calibration& calibration = *read.calibration;
    FUZZ_CHECK(read.fault.empty(), read.fault);
    FUZZ_CHECK(read.changed.IsValid(), Shown(calibration));
    FUZZ_CHECK(std::find(std::begin(kUnits), std::end(kUnits), calibration.unit) !=
                   std::end(kUnits),
               calibration.unit);
    for (const WeightFields& standard : calibration.standards)
        FUZZ_CHECK(!CheckStandard(standard).refusal, standard.nominalMass);
    for (const wxString& reading : calibration.readings)
        FUZZ_CHECK(ReadNumber(reading).ok, reading);
    for (const StoredPoint& stored : calibration.points)
        FUZZ_CHECK(CellNumberOf(stored.row.load) && CellNumberOf(stored.row.error) &&
                       CellNumberOf(stored.row.uncertainty),
                   Shown(calibration));

    const JournalRead again = ReadJournal(JournalText(calibration, read.changed));
    FUZZ_CHECK(again.calibration && *again.calibration == calibration, Shown(calibration));
    FUZZ_CHECK(again.changed.IsEqualTo(read.changed), Shown(calibration));
    return 0;
}
