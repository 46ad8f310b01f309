#include "core/calibration/PointPlausibility.h"

#include "calc/Numbers.h"
#include "core/calibration/ResultText.h"

#include <cmath>
#include <cstddef>

namespace
{

// Whether a reading lies further from the load than a balance that works can put it: 1 % of the
// load, for a wrong standard on the pan, plus 100 divisions, for a load near 0. The load divided
// by 100, not multiplied by 0.01, so that a bound a double holds is met exactly.
bool FarFromLoad(double reading, double load, double division)
{
    return std::abs(reading - load) > std::abs(load) / 100 + 100 * division;
}

} // namespace

std::vector<wxString> PointDoubts(const PointToStore& point)
{
    std::vector<wxString> doubts;
    // The sum is compared as the standards page marks it green, so that a point is doubted
    // exactly when that page shows the sum red.
    if (!MarkNominalSum(point.nominalSum, point.load).matches)
        doubts.push_back(wxString::Format(
            L"Suma mas nominalnych wzorców (%s) różni się od obciążenia punktu (%s).",
            PointCell(point.nominalSum, point.unit), point.row.load));
    if (point.readings.empty())
        doubts.push_back(L"Nie wprowadzono żadnego pomiaru.");
    else if (point.readings.size() == 1)
        doubts.push_back(
            L"Wprowadzono tylko jeden pomiar: niepewność nie obejmuje powtarzalności wagi.");
    // Only the very same row: a load met again with other results is the way back down a
    // calibration that goes up and down.
    if (point.lastStored && *point.lastStored == point.row)
        doubts.push_back(L"Ten sam punkt jest już ostatnim punktem w tabeli.");
    for (std::size_t i = 0; i < point.readings.size(); ++i)
    {
        const ReadingToStore& reading = point.readings[i];
        if (FarFromLoad(reading.value, point.load, point.readingUnit))
            doubts.push_back(wxString::Format(
                L"Pomiar nr %s (%s) odbiega od obciążenia punktu (%s) o więcej niż 1 %%.",
                FormatInt(long(i + 1)), reading.typed, point.row.load));
    }
    if (point.load > point.maxLoad)
        doubts.push_back(wxString::Format(
            L"Obciążenie punktu (%s) jest większe od maksymalnego obciążenia wagi (%s).",
            point.row.load, PointCell(point.maxLoad, point.unit)));
    // The last row stands for the table: a table already in several units has had its mix
    // accepted once, and the point continues from where the table ends.
    if (point.lastStored)
        if (const auto last = CellNumberOf(point.lastStored->load);
            last && last->unit != point.unit)
            doubts.push_back(wxString::Format(L"Punkty w tabeli są w %s, a ten punkt w %s.",
                                              last->unit, point.unit));
    return doubts;
}

wxString StoreDespiteDoubtsQuestion(const std::vector<wxString>& doubts)
{
    wxString question;
    for (const wxString& doubt : doubts)
        question << doubt << '\n';
    return question << L"\nCzy mimo to dodać punkt?";
}
