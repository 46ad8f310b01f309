/*
 * Returns a value-initialised result from both functions, whatever the argument.
 */
#include "core/StandardsCsv.h"

StandardsCsvRead ReadStandardsCsv(std::string_view)
{
    return {};
}

std::string StandardsCsv(const StandardsLibrary&)
{
    return {};
}
