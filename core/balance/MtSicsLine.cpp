// The answers of a balance to the MT-SICS weight commands: "S S     100.0023 g" stable,
// "S D ..." dynamic (unstable), "S +" / "S -" over- and underload, "S I" when the balance cannot
// carry out the command now (taring, or no stable weight within its own time limit), and "ES",
// "ET", "EL" when it did not understand it (syntax, transmission, logic). "S I" counts as an
// error answer, code "S I": the balance refused, and the code is what its manual explains.

#include "core/balance/BalanceLineReaders.h"

#include "calc/TextChars.h"

BalanceLine ReadMtSicsLine(std::string_view line)
{
    line = TrimLineBlanks(line);
    if (line == "ES" || line == "ET" || line == "EL")
    {
        BalanceLine error;
        error.kind = BalanceLine::Kind::Error;
        error.code = std::string(line);
        return error;
    }
    // The command's name, blanks, the status, and the weight after it.
    if (line.size() < 2 || line[0] != 'S')
        return {};
    const std::string_view afterName = TrimLineBlanks(line.substr(1));
    if (afterName.empty() || afterName.size() == line.size() - 1)
        return {};
    const char status = afterName[0];
    const std::string_view rest = afterName.substr(1);
    if (status == 'S')
        return WithUnit(ReadWeight(BalanceLine::Kind::Stable, rest));
    if (status == 'D')
        return WithUnit(ReadWeight(BalanceLine::Kind::Unstable, rest));
    if (!TrimLineBlanks(rest).empty())
        return {};
    BalanceLine answer;
    if (status == '+')
        answer.kind = BalanceLine::Kind::Overload;
    else if (status == '-')
        answer.kind = BalanceLine::Kind::Underload;
    else if (status == 'I')
    {
        answer.kind = BalanceLine::Kind::Error;
        answer.code = "S I";
    }
    return answer;
}
