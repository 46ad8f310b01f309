/*
 * Returns an empty list, whatever standards and texts it is given.
 */
#include "core/LoadMakeUp.h"

std::vector<std::size_t> MakeUpLoad(const std::vector<LibraryStandard>&, const wxString&,
                                    const wxString&)
{
    return {};
}
