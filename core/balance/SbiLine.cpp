// SBI lines are 16 characters with their CR LF: a sign (or a blank), a blank, the digits
// right-aligned with their point, a blank, the unit in three characters and CR LF. A balance set
// to tell what it sends puts an identification of 6 characters before them ("N     ", "G#    "),
// 22 characters in all. An empty unit field means the weight is not stable. In place of a weight
// the line may say "Stat" (the display shows no weight, e.g. while taring), "H" and "L" (above
// and below the weighing range) or "Err" with the balance's error number.

#include "core/balance/BalanceLineReaders.h"

#include "calc/TextChars.h"

namespace
{

constexpr std::size_t kData = 14;
constexpr std::size_t kIdentification = 6;

bool IsStatusWord(std::string_view data)
{
    return data.substr(0, 3) == "Err" || data.substr(0, 4) == "Stat" || data == "H" || data == "L";
}

BalanceLine Answer(BalanceLine::Kind kind, std::string_view code = {})
{
    BalanceLine line;
    line.kind = kind;
    line.code = std::string(code);
    return line;
}

} // namespace

BalanceLine ReadSbiLine(std::string_view line)
{
    // Trailing blanks may be lost on the way, so an identification is told by the line being
    // longer than one without could be; a status word may fill the whole line.
    if (line.size() > kData && !IsStatusWord(TrimLineBlanks(line)))
        line.remove_prefix(kIdentification);
    const std::string_view data = TrimLineBlanks(line);
    if (data.substr(0, 3) == "Err")
        return Answer(BalanceLine::Kind::Error, data);
    if (data == "H")
        return Answer(BalanceLine::Kind::Overload);
    if (data == "L")
        return Answer(BalanceLine::Kind::Underload);
    BalanceLine weight = ReadWeight(BalanceLine::Kind::Stable, data);
    if (weight.kind == BalanceLine::Kind::Stable && weight.unit.empty())
        weight.kind = BalanceLine::Kind::Unstable;
    return weight;
}
