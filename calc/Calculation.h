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
    ~CCalculation() override = default;

    void Initialize();
    void Recalculate();

    void AddResult(double result);
    // Appends `added` in order and recalculates once: the same results, bit for bit, as adding
    // them one at a time, without recalculating every earlier reading for each one. Nothing
    // added, nothing recalculated, as for no AddResult at all.
    void AddResults(const ArrayOfDoubles& added);
    void EditResult(unsigned long index, double result);
    void DeleteResult(unsigned long index);

    void AddWeight(double nominalMass, double error, double extCoefficient, double extUncertainity);
    void EditWeight(unsigned long index, double nominalMass, double error, double extCoefficient,
                    double extUncertainity);
    void DeleteWeight(unsigned long index);

    void SetScaleParams(double readingUnit, double minLoad, double maxLoad);
    void SetVerParams(double currentLoad, double extCoefficient);

    // Puts a whole point's standards and readings in place of the present ones and recalculates
    // once, as a restored calibration needs: a mutator per entry would recalculate each time.
    // Each standard's standard uncertainty is worked out here, whatever it held.
    void LoadPoint(ArrayOfWeights standards, ArrayOfDoubles readings);

    double scaleReadingUnit = 0.0;
    double scaleStdUncertainity = 0.0;
    double scaleMinLoad = 0.0;
    double scaleMaxLoad = 0.0;
    double weightNominalMassSum = 0.0;
    double weightErrorSum = 0.0;
    double resultAverage = 0.0;
    double resultAverStdDev = 0.0;
    int resultCount = 0;
    double verCurrentLoad = 0.0;
    double verResultError = 0.0;
    double verExtUncertainity = 0.0;
    double verExtCoefficient = 0.0;
    ArrayOfDoubles results;
    ArrayOfWeights weights;
};

#endif // GRAVIK_CALC_CALCULATION_H
