// The library file's reader: whatever the bytes, it never crashes; what it refuses it refuses
// whole and says why; what it accepts is a library of checked standards, in order, each once,
// that it writes and reads back as it was. Each standard is offered when its mass is typed, and
// its mass is made up by one weight of that mass (unless its set's masses reach decimal places
// too far apart to count, when its set is passed over).

#include "FuzzInput.h"

#include "core/library/LoadMakeUp.h"
#include "core/library/PickList.h"
#include "core/library/StandardsLibrary.h"
#include "core/text/DecimalMass.h"

#include <algorithm>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const wxString input = DecodeLeniently(std::string(text));
    const StandardsLibraryRead read = ReadStandardsLibraryJson(text);
    FUZZ_CHECK(read.library.has_value() == read.fault.empty(), read.fault + " " + input);
    if (!read.library)
        return 0;

    const std::vector<LibraryStandard>& standards = read.library->Standards();
    for (std::size_t i = 0; i < standards.size(); ++i)
    {
        const LibraryStandard& standard = standards[i];
        FUZZ_CHECK(!CheckLibraryStandard(standard), standard.marking);
        FUZZ_CHECK(read.library->Find(standard.set, standard.marking) == i, standard.marking);
        if (i > 0)
            FUZZ_CHECK(!StandardBefore(standard, standards[i - 1]), standard.marking);

        const std::vector<std::size_t> alone =
            MakeUpLoad(standards, standard.nominalMass, standard.unit);
        FUZZ_CHECK(alone.empty() ||
                       (alone.size() == 1 &&
                        CompareMass(standards[alone[0]].nominalMass, standards[alone[0]].unit,
                                    standard.nominalMass, standard.unit) == 0),
                   standard.marking);
        const std::vector<std::size_t> offered =
            PickList(*read.library, standard.nominalMass, standard.unit);
        FUZZ_CHECK(std::find(offered.begin(), offered.end(), i) != offered.end(),
                   standard.nominalMass);
    }

    const StandardsLibraryRead again =
        ReadStandardsLibraryJson(StandardsLibraryJson(*read.library));
    FUZZ_CHECK(again.fault.empty(), again.fault);
    FUZZ_CHECK(again.library == read.library, input);
    return 0;
}
