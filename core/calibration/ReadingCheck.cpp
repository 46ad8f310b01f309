/*
 * Decides whether typed or pasted text is a reading in the chosen unit. CheckPastedReadings cuts
 * the text into lines and gives each one that is not blank to CheckReading, stopping at the first
 * refusal.
 */
#include "core/calibration/ReadingCheck.h"

#include "calc/Numbers.h"
#include "calc/TextChars.h"
#include "core/text/Units.h"

namespace
{

bool IsNumber(const wxString& text)
{
    return ReadNumber(text).ok;
}

} // namespace

ReadingCheck CheckReading(const wxString& text, const wxString& unit)
{
    const wxString reading = TrimFieldBlanks(text);
    if (IsNumber(reading))
        return {reading, {}};
    // A symbol that ends another ("g" of "mg") leaves a letter before it, never a number.
    for (const wxString& symbol : kUnits)
    {
        wxString number;
        // On a match, EndsWith puts the text before the symbol into `number`.
        if (!reading.EndsWith(symbol, &number))
            continue;
        number = TrimFieldBlanks(number);
        if (!IsNumber(number))
            continue;
        if (symbol == unit)
            return {number, {}};
        return {{}, L"Waga podaje wynik w " + symbol + L", a wybrana jednostka to " + unit + L"."};
    }
    return {{}, L"Niepoprawna wartość pomiaru."};
}

PastedReadings CheckPastedReadings(const wxString& text, const wxString& unit)
{
    PastedReadings pasted;
    long line = 1;
    size_t begin = 0;
    // With <= the text after the last line end gets its turn too, even when it is empty; `begin`
    // then passes the length and the loop ends.
    while (begin <= text.length())
    {
        size_t end = begin;
        while (end < text.length() && text[end] != L'\r' && text[end] != L'\n')
            ++end;
        const wxString typed = text.Mid(begin, end - begin);
        if (!TrimFieldBlanks(typed).empty())
        {
            ReadingCheck reading = CheckReading(typed, unit);
            // A fresh result is returned, so the numbers gathered from earlier lines are dropped.
            if (!reading)
                return {{}, L"Wiersz " + FormatInt(line) + L": " + reading.refusal};
            pasted.numbers.push_back(std::move(reading.number));
        }
        if (end + 1 < text.length() && text[end] == L'\r' && text[end + 1] == L'\n')
            ++end;
        begin = end + 1;
        ++line;
    }
    return pasted;
}
