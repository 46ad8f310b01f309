#include "core/PointPlausibility.h"

#include "core/ResultText.h"

std::vector<wxString> PointDoubts(const PointToStore& point)
{
    std::vector<wxString> doubts;
    // The sum is compared as the standards page marks it green, so that a point is doubted
    // exactly when that page shows the sum red.
    if (!MarkNominalSum(point.nominalSum, point.load).matches)
        doubts.push_back(wxString::Format(
            L"Suma mas nominalnych wzorców (%s) różni się od obciążenia punktu (%s).",
            PointCell(point.nominalSum, point.unit), point.row.load));
    if (point.readingCount == 0)
        doubts.push_back(L"Nie wprowadzono żadnego pomiaru.");
    else if (point.readingCount == 1)
        doubts.push_back(
            L"Wprowadzono tylko jeden pomiar: niepewność nie obejmuje powtarzalności wagi.");
    // Only the very same row: a load met again with other results is the way back down a
    // calibration that goes up and down.
    if (point.lastStored && *point.lastStored == point.row)
        doubts.push_back(L"Ten sam punkt jest już ostatnim punktem w tabeli.");
    return doubts;
}

wxString StoreDespiteDoubtsQuestion(const std::vector<wxString>& doubts)
{
    wxString question;
    for (const wxString& doubt : doubts)
        question << doubt << '\n';
    return question << L"\nCzy mimo to dodać punkt?";
}
