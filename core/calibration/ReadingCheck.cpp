#include "core/calibration/ReadingCheck.h"

#include "calc/Numbers.h"
#include "core/text/Units.h"

namespace
{

// The blanks ReadNumber skips before a number, so that a number is read the same after them.
bool IsBlank(wxUniChar c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

wxString WithoutBlanks(const wxString& text)
{
    size_t begin = 0;
    size_t end = text.length();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.Mid(begin, end - begin);
}

bool IsNumber(const wxString& text)
{
    return ReadNumber(text).ok;
}

} // namespace

ReadingCheck CheckReading(const wxString& text, const wxString& unit)
{
    const wxString reading = WithoutBlanks(text);
    if (IsNumber(reading))
        return {reading, {}};
    // A symbol that ends another ("g" of "mg") leaves a letter before it, never a number.
    for (const wxString& symbol : kUnits)
    {
        wxString number;
        if (!reading.EndsWith(symbol, &number))
            continue;
        number = WithoutBlanks(number);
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
    while (begin <= text.length())
    {
        size_t end = begin;
        while (end < text.length() && text[end] != L'\r' && text[end] != L'\n')
            ++end;
        const wxString typed = text.Mid(begin, end - begin);
        if (!WithoutBlanks(typed).empty())
        {
            ReadingCheck reading = CheckReading(typed, unit);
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
