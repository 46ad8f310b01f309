#ifndef GRAVIK_CORE_PROCEDURE_BUDGETTEXTS_H
#define GRAVIK_CORE_PROCEDURE_BUDGETTEXTS_H

#include <wx/string.h>

#include <vector>

// Every text that the tests of a scale and the uncertainty budget of a point show: the names of
// the components, how each was obtained, the marks of what is missing and the advice.

namespace BudgetText
{

// The components' names.
wxString RoundingAtZeroName();
wxString RoundingAtLoadName();
wxString RepeatabilityName();
wxString EccentricityName();
wxString StandardsName();
wxString StandardsDriftName();

// How a component was obtained.
wxString FromDivision();
wxString FromRepeatabilityTest(long readings);
wxString FromPointReadings(long readings);
wxString WithoutRepeatability();
wxString FromEccentricityTest(int largestPosition);
wxString FromIncompleteEccentricityTest(const std::vector<int>& missing);
wxString EccentricityWithoutPosition();
wxString EccentricityWithoutLoad();
wxString EccentricityNotTested();
wxString WithoutPointReadings();
wxString FromCertificates();
wxString WithoutStandards();
wxString FromDrifts();
wxString FurtherAbsolute();
wxString FurtherRelative(double partsPerMillion);

// What stands in place of a component's figures that could not be had.
wxString NotTested();
wxString NoData();

wxString TooFewDegrees();
wxString FewRepeatabilityReadings();

// The eccentricity test's positions (1 to 5) by name, and the sentence naming those whose
// reading is missing; empty when none is.
wxString EccentricityPosition(int position);
wxString MissingEccentricityReadings(const std::vector<int>& missing);

} // namespace BudgetText

#endif // GRAVIK_CORE_PROCEDURE_BUDGETTEXTS_H
