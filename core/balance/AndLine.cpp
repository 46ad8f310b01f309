// A&D lines are a header of two letters, a comma and the data: "ST,+00100.0023  g" a stable
// weight, "US,..." an unstable one, "QT,..." a count of pieces (no mass), "OL,..." a weight out
// of range, whose data is a placeholder ("+9999999E+19") signed by the side it is out on.

#include "core/balance/BalanceLineReaders.h"

#include "calc/TextChars.h"

BalanceLine ReadAndLine(std::string_view line)
{
    line = TrimLineBlanks(line);
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos)
        return {};
    const std::string_view header = line.substr(0, comma);
    const std::string_view data = TrimLineBlanks(line.substr(comma + 1));
    if (header == "ST")
        return WithUnit(ReadWeight(BalanceLine::Kind::Stable, data));
    if (header == "US")
        return WithUnit(ReadWeight(BalanceLine::Kind::Unstable, data));
    BalanceLine answer;
    if (header == "OL")
        answer.kind =
            data.substr(0, 1) == "-" ? BalanceLine::Kind::Underload : BalanceLine::Kind::Overload;
    return answer;
}
