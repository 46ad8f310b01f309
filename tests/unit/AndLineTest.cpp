/*
 * Checks how lines of the A&D protocol are read, from weights and range errors to lines that must
 * give no reading, by passing one table to ExpectLinesRead().
 */
#include "BalanceLineCases.h"

using Kind = BalanceLine::Kind;

TEST(AndLine, HeaderSaysWhatTheDataIs)
{
    // Numbers stay text: sign, leading zeros and a decimal comma are kept, and only the blank
    // after the sign goes, "+ 00100.0023" giving "+00100.0023".
    const BalanceLineCase cases[] = {
        {"ST,+00100.0023  g", Kind::Stable, "+00100.0023", "g"},
        {"ST,-00012.3456  g", Kind::Stable, "-00012.3456", "g"},
        {"ST,+0001.23456 kg", Kind::Stable, "+0001.23456", "kg"},
        {"ST,+00100,0023  g", Kind::Stable, "+00100,0023", "g"},
        {"ST,+ 00100.0023  g", Kind::Stable, "+00100.0023", "g"},
        {"ST,+000100.002 mg", Kind::Stable, "+000100.002", "mg"},
        {"US,+00099.9871  g", Kind::Unstable, "+00099.9871", "g"},
        {"OL,+9999999E+19", Kind::Overload},
        {"OL,-9999999E+19", Kind::Underload},
        // Pieces counted are no mass.
        {"QT,+0000123 PC", Kind::NoReading},
        {"ST,+00100.0023", Kind::NoReading},
        {"ST,+00100.0023  %", Kind::NoReading},
        {"ST,abc g", Kind::NoReading},
        {"ST", Kind::NoReading},
        {"ST +00100.0023  g", Kind::NoReading},
        {"WT,+00100.0023  g", Kind::NoReading},
        {",+00100.0023  g", Kind::NoReading},
        {"", Kind::NoReading},
    };
    ExpectLinesRead(BalanceProtocol::AnD, cases);
}
