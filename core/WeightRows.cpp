/*
 * Turns a standard's stored numbers into text cells; the order of the initialisers decides the
 * column each lands in.
 */
#include "core/WeightRows.h"

#include "calc/Numbers.h"
#include "calc/Weight.h"

std::array<wxString, 5> WeightRow(const SWeight& standard)
{
    return {FormatFixed(standard.nominalMass), FormatFixed(standard.error),
            FormatFixed(standard.extUncertainity), FormatFixed(standard.extCoefficient),
            FormatFixed(standard.stdUncertainity)};
}
