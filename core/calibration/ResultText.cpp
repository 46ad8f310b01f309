#include "core/calibration/ResultText.h"

#include "calc/Numbers.h"

#include <cmath>

wxString ResultText(double value)
{
    return std::isfinite(value) ? FormatFixed(value) : wxString();
}

wxString ResultText(const std::optional<double>& value)
{
    return value ? ResultText(*value) : wxString();
}

NominalSumMark MarkNominalSum(double nominalSum, double currentLoad)
{
    // Exact comparison on purpose: the technician must see any difference between the
    // standards on the pan and the load of the point, however small. A NaN compares neither
    // greater nor smaller, and matches nothing.
    NominalSumMark mark{ResultText(nominalSum)};
    if (nominalSum > currentLoad)
        mark.text += L" (za dużo)";
    else if (currentLoad > nominalSum)
        mark.text += L" (za mało)";
    else
        mark.matches = std::isfinite(nominalSum) && std::isfinite(currentLoad);
    return mark;
}
