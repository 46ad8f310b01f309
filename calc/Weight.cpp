#include "calc/Weight.h"

// A coverage factor of 2 is what a new standard's certificate almost always states.
CWeight::CWeight()
    : nominalMass(0.0),
      error(0.0),
      extUncertainity(0.0),
      extCoefficient(2.0)
{
}

CWeight::~CWeight()
{
}

void CWeight::SetParams(double nominalMass, double error, double extUncertainity,
                        double extCoefficient)
{
    this->nominalMass = nominalMass;
    this->error = error;
    this->extUncertainity = extUncertainity;
    this->extCoefficient = extCoefficient;
}
