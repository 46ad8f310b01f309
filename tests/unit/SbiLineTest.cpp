/*
 * Runs a table of balance lines through the SBI reading and compares the kind, number, unit and
 * error text found in each. ExpectLinesRead does the comparing, so a new line form needs just a
 * new row here.
 */
#include "BalanceLineCases.h"

using Kind = BalanceLine::Kind;

TEST(SbiLine, SixteenAndTwentyTwoCharacterLines)
{
    // The full lines are 14 characters, or 20 with the six of the identification; a carriage
    // return and line feed make them 16 and 22. Blanks between sign and digits go, so "-   12.345
    // kg " gives "-12.345", while a decimal comma stays as sent. A status word must fill the
    // weight's place by itself: "H" is an overload, "HH" is no reading.
    const BalanceLineCase cases[] = {
        {"+ 100.0023 g  ", Kind::Stable, "+100.0023", "g"},
        {"  100.0023 g  ", Kind::Stable, "100.0023", "g"},
        {"-   12.345 kg ", Kind::Stable, "-12.345", "kg"},
        {"+ 100,0023 g  ", Kind::Stable, "+100,0023", "g"},
        {"+     0.01 mg ", Kind::Stable, "+0.01", "mg"},
        // The blank unit field: still moving.
        {"+ 100.0023    ", Kind::Unstable, "+100.0023", ""},
        {"-   12.345", Kind::Unstable, "-12.345", ""},
        // With the identification before them, trailing blanks sent or lost.
        {"N     + 100.0023 g  ", Kind::Stable, "+100.0023", "g"},
        {"G#    +   1.2345 kg ", Kind::Stable, "+1.2345", "kg"},
        {"N     + 100.0023    ", Kind::Unstable, "+100.0023", ""},
        {"N     + 100.0023", Kind::Unstable, "+100.0023", ""},
        {"N     + 100.0023 g", Kind::Stable, "+100.0023", "g"},
        // Status words in place of a weight, with or without an identification.
        {"    H         ", Kind::Overload},
        {"    L         ", Kind::Underload},
        {"H", Kind::Overload},
        {"L", Kind::Underload},
        {"N         H         ", Kind::Overload},
        {"  Err 123     ", Kind::Error, "", "", "Err 123"},
        {"Err 54", Kind::Error, "", "", "Err 54"},
        {"Err 123             ", Kind::Error, "", "", "Err 123"},
        {"            Err 123 ", Kind::Error, "", "", "Err 123"},
        {"    Stat      ", Kind::NoReading},
        {"Stat                ", Kind::NoReading},
        {"N         Stat      ", Kind::NoReading},
        {"", Kind::NoReading},
        {"+ 1.2.3 g     ", Kind::NoReading},
        {"HH", Kind::NoReading},
        {"no weight here", Kind::NoReading},
    };
    ExpectLinesRead(BalanceProtocol::Sbi, cases);
}
