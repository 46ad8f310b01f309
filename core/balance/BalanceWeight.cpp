#include "core/balance/BalanceLineReaders.h"

#include "calc/Numbers.h"
#include "calc/TextChars.h"

namespace
{

// "ozt", "dwt", or "µg" in UTF-8; a longer word is text, not a unit.
constexpr std::size_t kLongestUnit = 4;

// Unit symbols are letters; a byte beyond ASCII lets "µg" through in any encoding.
bool IsUnitCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

BalanceLine ReadWeight(BalanceLine::Kind kind, std::string_view text)
{
    text = TrimLineBlanks(text);
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        number += text[i++];
        // Balances print the sign in a column of its own, the digits right-aligned after it.
        while (i < text.size() && IsLineBlank(text[i]))
            ++i;
    }
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (IsDigit(c))
            digits = true;
        else if ((c == '.' || c == ',') && !separator)
            separator = true;
        else
            break;
        number += c;
    }
    const std::string_view unit = TrimLineBlanks(text.substr(i));
    if (unit.size() > kLongestUnit)
        return {};
    for (const char c : unit)
        if (!IsUnitCharacter(c))
            return {};
    // Three hundred nines fit the grammar but no double.
    if (!digits || !ReadNumber(wxString::FromAscii(number.c_str())).ok)
        return {};
    BalanceLine line;
    line.kind = kind;
    line.number = std::move(number);
    line.unit = std::string(unit);
    return line;
}

BalanceLine WithUnit(BalanceLine line)
{
    if (line.unit.empty())
        return {};
    return line;
}
