/*
 * Checks which lines of a balance speaking MT-SICS are read as a stable or unstable weight, an
 * overload, an underload or an error, and which give no reading. One table pairs each line with
 * its expected kind, value, unit and error text, and ExpectLinesRead takes the whole table with
 * the protocol to read it under.
 */
#include "BalanceLineCases.h"

using Kind = BalanceLine::Kind;

TEST(MtSicsLine, WeightsStatusesAndErrorAnswers)
{
    // Values are expected as text, so "12.340" keeps its last zero and "+00100.0023" its plus and
    // zeros, while a sign standing apart is joined to its digits: "-   12,5" gives "-12,5".
    const BalanceLineCase cases[] = {
        {"S S     100.0023 g", Kind::Stable, "100.0023", "g"},
        {"S S      -0.0012 g", Kind::Stable, "-0.0012", "g"},
        {"S S       12.340 kg", Kind::Stable, "12.340", "kg"},
        {"S S   +00100.0023 g", Kind::Stable, "+00100.0023", "g"},
        {"S S  -   12,5 mg", Kind::Stable, "-12,5", "mg"},
        {"S S        1.250 t", Kind::Stable, "1.250", "t"},
        {"S D      99.9871 g", Kind::Unstable, "99.9871", "g"},
        {"S D     -12.3456 kg", Kind::Unstable, "-12.3456", "kg"},
        {"S +", Kind::Overload},
        {"S -", Kind::Underload},
        {"S I", Kind::Error, "", "", "S I"},
        {"ES", Kind::Error, "", "", "ES"},
        {"ET", Kind::Error, "", "", "ET"},
        {"EL", Kind::Error, "", "", "EL"},
        // A weight without its unit, or in a shape no balance prints, is no reading.
        {"S S     100.0023", Kind::NoReading},
        {"S D     100.0023", Kind::NoReading},
        {"S S", Kind::NoReading},
        {"S S          g", Kind::NoReading},
        {"S S     100.0023 g extra", Kind::NoReading},
        {"S S     1.2.3 g", Kind::NoReading},
        {"S S     1e3 g", Kind::NoReading},
        {"S S     100 0023 g", Kind::NoReading},
        {"S X     100.0023 g", Kind::NoReading},
        {"SS     100.0023 g", Kind::NoReading},
        {"S + 100 g", Kind::NoReading},
        {"S I 3", Kind::NoReading},
        {"I4 A \"0123456789\"", Kind::NoReading},
        {"EX", Kind::NoReading},
        {"S", Kind::NoReading},
        {"", Kind::NoReading},
    };
    ExpectLinesRead(BalanceProtocol::MtSics, cases);
}
