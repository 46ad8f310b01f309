#ifndef GRAVIK_CALC_CALCULATION_H
#define GRAVIK_CALC_CALCULATION_H

#include "calc/Weight.h"

#include <wx/object.h>

#include <vector>

// The containers hold their elements by value: each element is the container's own copy, kept in
// insertion order, and erasing one moves the later ones down, which is what keeps element i in
// step with row i of the matching list control.
using ArrayOfDoubles = std::vector<double>;
using ArrayOfWeights = std::vector<SWeight>;

// The current calibration point: its inputs and every result derived from them. Each mutator
// stores its input and recomputes everything, so readers may take any public field at any time.
class CCalculation : public wxObject
{
public:
    CCalculation();
    ~CCalculation() override;

    void Initialize();
    void Recalculate();

    void AddResult(double result);
    void EditResult(unsigned long index, double result);
    void DeleteResult(unsigned long index);

    void AddWeight(double nominalMass, double error, double extCoefficient, double extUncertainity);
    void EditWeight(unsigned long index, double nominalMass, double error, double extCoefficient,
                    double extUncertainity);
    void DeleteWeight(unsigned long index);

    void SetScaleParams(double readingUnit, double minLoad, double maxLoad);
    void SetVerParams(double currentLoad, double extCoefficient);

    double scaleReadingUnit;
    double scaleStdUncertainity;
    double scaleMinLoad;
    double scaleMaxLoad;
    double weightNominalMassSum;
    double weightErrorSum;
    double resultAverage;
    double resultAverStdDev;
    int resultCount;
    double verCurrentLoad;
    double verResultError;
    double verExtUncertainity;
    double verExtCoefficient;
    ArrayOfDoubles results;
    ArrayOfWeights weights;
};

#endif // GRAVIK_CALC_CALCULATION_H
