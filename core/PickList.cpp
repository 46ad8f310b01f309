/*
 * Returns an empty list, whatever library and texts it is given.
 */
#include "core/PickList.h"

std::vector<std::size_t> PickList(const StandardsLibrary&, const wxString&, const wxString&)
{
    return {};
}
