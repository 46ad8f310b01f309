// The standard dialog's check: whatever the four fields and the scale's load limits (NaN and
// infinities included), an accepted standard is four finite numbers read from the whole text
// of their fields, with a positive nominal mass and coverage factor and an uncertainty that is
// not negative, within finite limits; a refused one always has a message to show.

#include "FuzzInput.h"

#include "calc/Numbers.h"
#include "core/calibration/WeightCheck.h"

#include <wx/xlocale.h>

#include <cmath>
#include <cstring>

namespace
{

// A load limit as any double the scale page could hand over: strtod takes "nan", "inf" and
// hexadecimal as well.
double NextLimit(FuzzedDataProvider& input)
{
    const wxString text = NextField(input);
    return wxStrtod_l(text.wc_str(), nullptr, wxCLocale);
}

// The check's input, for the report of a broken invariant.
wxString Shown(const WeightFields& fields, double minLoad, double maxLoad)
{
    return fields.nominalMass + " | " + fields.error + " | " + fields.uncertainty + " | " +
           fields.coefficient + " | " + FormatFixed(minLoad) + " | " + FormatFixed(maxLoad);
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The field's whole text reads as a number, and it is the one accepted.
bool ReadsAs(const wxString& field, double accepted)
{
    const ParsedNumber read = ReadNumber(field);
    return read.ok && SameBits(read.value, accepted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    WeightFields fields;
    fields.nominalMass = NextField(input);
    fields.error = NextField(input);
    fields.uncertainty = NextField(input);
    fields.coefficient = NextField(input);
    const double minLoad = NextLimit(input);
    const double maxLoad = NextLimit(input);

    const WeightCheck check = CheckWeight(fields, minLoad, maxLoad);
    const auto shown = [&] {
        return Shown(fields, minLoad, maxLoad);
    };

    if (check.refusal)
    {
        FUZZ_CHECK(!check.refusal->message.empty(), shown());
        FUZZ_CHECK(!check.refusal->caption.empty(), shown());
        return 0;
    }
    const SWeight& accepted = check.values;
    FUZZ_CHECK(ReadsAs(fields.nominalMass, accepted.nominalMass), shown());
    FUZZ_CHECK(ReadsAs(fields.error, accepted.error), shown());
    FUZZ_CHECK(ReadsAs(fields.uncertainty, accepted.extUncertainity), shown());
    FUZZ_CHECK(ReadsAs(fields.coefficient, accepted.extCoefficient), shown());
    FUZZ_CHECK(std::isfinite(accepted.nominalMass) && std::isfinite(accepted.error) &&
                   std::isfinite(accepted.extUncertainity) &&
                   std::isfinite(accepted.extCoefficient),
               shown());
    FUZZ_CHECK(accepted.nominalMass > 0.0, shown());
    FUZZ_CHECK(accepted.extCoefficient > 0.0, shown());
    FUZZ_CHECK(!(accepted.extUncertainity < 0.0), shown());
    FUZZ_CHECK(std::isfinite(minLoad) && std::isfinite(maxLoad), shown());
    FUZZ_CHECK(minLoad <= accepted.nominalMass && accepted.nominalMass <= maxLoad, shown());
    return 0;
}
