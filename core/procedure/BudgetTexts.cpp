/*
 * Supplies the Polish wording for a budget's rows and for the eccentricity test, as functions that
 * keep no state and build a new string at each call. Numbers are put in through FormatInt and
 * FormatShortest, and lists of positions through PositionList, so they look alike in every text.
 * BudgetOfPoint pairs a name with a source for its rows; the wording of a source therefore has to
 * match the formula used there.
 */
#include "core/procedure/BudgetTexts.h"

#include "calc/Numbers.h"

namespace
{

// "2, 4".
wxString PositionList(const std::vector<int>& positions)
{
    // The separator goes before a number and only once the list has text, so one position gives
    // "2" and none gives an empty string.
    wxString list;
    for (const int position : positions)
        list << (list.empty() ? "" : ", ") << FormatInt(position);
    return list;
}

} // namespace

namespace BudgetText
{

wxString RoundingAtZeroName()
{
    return L"Rozdzielczość przy zerze";
}

wxString RoundingAtLoadName()
{
    return L"Rozdzielczość przy obciążeniu";
}

wxString RepeatabilityName()
{
    return L"Powtarzalność";
}

wxString EccentricityName()
{
    return L"Mimośrodowość";
}

wxString StandardsName()
{
    return L"Wzorce masy";
}

wxString StandardsDriftName()
{
    return L"Dryft wzorców";
}

wxString FromDivision()
{
    return L"działka odczytowa, rozkład prostokątny";
}

wxString FromRepeatabilityTest(long readings)
{
    return L"badanie powtarzalności, n = " + FormatInt(readings);
}

wxString FromPointReadings(long readings)
{
    return L"odchylenie pomiarów punktu, n = " + FormatInt(readings);
}

wxString WithoutRepeatability()
{
    // Names both conditions at once, because RepeatabilityRow comes here only after the test and
    // the point's own readings have each failed to give a deviation.
    return L"bez badania powtarzalności i mniej niż 2 pomiary";
}

wxString FromEccentricityTest(int largestPosition)
{
    return L"badanie mimośrodowości, największa różnica w pozycji " + FormatInt(largestPosition);
}

wxString FromIncompleteEccentricityTest(const std::vector<int>& missing)
{
    // Expects at least one missing position; with none the phrase would break off after "pozycji".
    // EccentricityRow calls it only when the test is not Complete().
    return L"badanie mimośrodowości bez pozycji " + PositionList(missing);
}

wxString EccentricityWithoutPosition()
{
    return L"badanie mimośrodowości bez środka lub bez pozostałych pozycji";
}

wxString EccentricityWithoutLoad()
{
    return L"badanie mimośrodowości bez obciążenia";
}

wxString EccentricityNotTested()
{
    // Names just the test; that it was not made is told by the row's gap, BudgetGap::NotTested.
    return L"badanie mimośrodowości";
}

wxString WithoutPointReadings()
{
    return L"bez pomiarów punktu";
}

wxString FromCertificates()
{
    return L"świadectwa wzorców, suma U/k";
}

wxString WithoutStandards()
{
    return L"bez wzorców";
}

wxString FromDrifts()
{
    return L"dryft wzorców, suma D/√3";
}

wxString FurtherAbsolute()
{
    return L"składnik laboratorium";
}

wxString FurtherRelative(double partsPerMillion)
{
    return L"składnik laboratorium, " + FormatShortest(partsPerMillion) + L" mg/kg";
}

wxString NotTested()
{
    return L"nie badano";
}

wxString NoData()
{
    return L"brak danych";
}

wxString TooFewDegrees()
{
    return L"Za mało stopni swobody – dodaj pomiary.";
}

wxString FewRepeatabilityReadings()
{
    return L"Zalecane jest co najmniej 5 pomiarów.";
}

wxString EccentricityPosition(int position)
{
    switch (position)
    {
    case 1:
        return L"środek";
    case 2:
        return L"przód, lewa strona";
    case 3:
        return L"tył, lewa strona";
    case 4:
        return L"tył, prawa strona";
    case 5:
        return L"przód, prawa strona";
    // A number outside 1 to 5 gives an empty string.
    default:
        return {};
    }
}

wxString MissingEccentricityReadings(const std::vector<int>& missing)
{
    // Polish needs a singular and a plural sentence: {3} gives "Brak odczytu w pozycji 3." and {2,
    // 4} gives "Brak odczytów w pozycjach: 2, 4."
    if (missing.empty())
        return {};
    if (missing.size() == 1)
        return L"Brak odczytu w pozycji " + PositionList(missing) + L".";
    return L"Brak odczytów w pozycjach: " + PositionList(missing) + L".";
}

} // namespace BudgetText
