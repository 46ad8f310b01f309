/*
 * Checks that a Generic line gives a stable reading only when it holds one plain number and a
 * known unit, with blanks around them ignored.
 */
#include "BalanceLineCases.h"

#include <string>

using Kind = BalanceLine::Kind;

TEST(GenericLine, ANumberAndAUnitAndNothingElse)
{
    // 1 followed by 400 zeros exceeds the largest double, about 1.8e308, so this well-formed line
    // must still give no reading.
    const std::string beyondDoubles = "1" + std::string(400, '0') + " g";
    // The number stays text: "+ 100,0023" loses its inner blank but keeps sign and comma.
    const BalanceLineCase cases[] = {
        {"100.0023 g", Kind::Stable, "100.0023", "g"},
        {"  + 100,0023 g  ", Kind::Stable, "+100,0023", "g"},
        {"-5kg", Kind::Stable, "-5", "kg"},
        {"\t12.5\tmg", Kind::Stable, "12.5", "mg"},
        {"0.5 lb", Kind::Stable, "0.5", "lb"},
        {"100 \xc2\xb5g", Kind::Stable, "100", "\xc2\xb5g"},
        {".5 g", Kind::Stable, ".5", "g"},
        {"3.2 ozt", Kind::Stable, "3.2", "ozt"},
        {"100.0023", Kind::NoReading},
        {"100 grams", Kind::NoReading},
        {"g", Kind::NoReading},
        {"N 100 g", Kind::NoReading},
        {"100 g g", Kind::NoReading},
        {"1e3 g", Kind::NoReading},
        {"1,000.5 g", Kind::NoReading},
        {"+- 5 g", Kind::NoReading},
        {"100 g/m", Kind::NoReading},
        {beyondDoubles.c_str(), Kind::NoReading},
        {"", Kind::NoReading},
    };
    ExpectLinesRead(BalanceProtocol::Generic, cases);
}
