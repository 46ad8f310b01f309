#include "core/balance/BalanceLineReaders.h"

#include "calc/Numbers.h"

namespace
{

// "ozt", "dwt", or "µg" in UTF-8; a longer word is text, not a unit.
constexpr std::size_t kLongestUnit = 4;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Unit symbols are letters; a byte beyond ASCII lets "µg" through in any encoding.
bool IsUnitCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

BalanceLine ReadWeight(BalanceLine::Kind kind, std::string_view text)
{
    text = TrimBlanks(text);
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        number += text[i++];
        // Balances print the sign in a column of its own, the digits right-aligned after it.
        while (i < text.size() && IsBlank(text[i]))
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
    const std::string_view unit = TrimBlanks(text.substr(i));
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
