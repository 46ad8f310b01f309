/*
 * Copies a standard's four values unchecked, with the expanded uncertainty ahead of the coverage
 * factor.
 */
#include "calc/Weight.h"

void CWeight::SetParams(double nominalMass, double error, double extUncertainity,
                        double extCoefficient)
{
    this->nominalMass = nominalMass;
    this->error = error;
    this->extUncertainity = extUncertainity;
    this->extCoefficient = extCoefficient;
}
