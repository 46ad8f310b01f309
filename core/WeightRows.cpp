#include "core/WeightRows.h"

#include "calc/Numbers.h"
#include "calc/Weight.h"

WeightRowCells WeightRow(const StandardValues& standard)
{
    return {FormatFixed(standard.nominalMass), FormatFixed(standard.error),
            FormatFixed(standard.uncertainty), FormatFixed(standard.coefficient),
            FormatFixed(standard.uncertainty / standard.coefficient)};
}

StandardValues StandardOfRow(const WeightRowCells& cells)
{
    StandardValues standard;
    standard.nominalMass = ReadNumber(cells[0]).value;
    standard.error = ReadNumber(cells[1]).value;
    standard.uncertainty = ReadNumber(cells[2]).value;
    standard.coefficient = ReadNumber(cells[3]).value;
    return standard;
}

void SetStandard(CWeight& weight, const StandardValues& standard)
{
    weight.SetParams(standard.nominalMass, standard.error, standard.uncertainty,
                     standard.coefficient);
}

StandardValues StandardOf(const CWeight& weight)
{
    StandardValues standard;
    standard.nominalMass = weight.nominalMass;
    standard.error = weight.error;
    standard.uncertainty = weight.extUncertainity;
    standard.coefficient = weight.extCoefficient;
    return standard;
}
