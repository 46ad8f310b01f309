/*
 * Lets each protocol's test state its lines as a table: ExpectLinesRead() reads every line and
 * compares all four parts of the result, naming the line when one differs.
 */
#ifndef GRAVIK_TESTS_UNIT_BALANCELINECASES_H
#define GRAVIK_TESTS_UNIT_BALANCELINECASES_H

// A line of a balance and what it must be read as, for the table of each protocol.

#include "core/balance/BalanceLine.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(BalanceLine::Kind kind, std::ostream* out)
{
    // Indexed by the enumerator's value, so the names must keep the enum's order and grow with it.
    static const char* const names[] = {"Stable",    "Unstable", "Overload",
                                        "Underload", "Error",    "NoReading"};
    *out << names[static_cast<int>(kind)];
}

struct BalanceLineCase
{
    const char* line;
    BalanceLine::Kind kind;
    // Left out in a row, these stay empty, and the reading's parts must then be empty too.
    const char* number = "";
    const char* unit = "";
    const char* code = "";
};

template <std::size_t N>
void ExpectLinesRead(BalanceProtocol protocol, const BalanceLineCase (&cases)[N])
{
    for (const BalanceLineCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << '"' << c.line << '"');
        const BalanceLine read = ReadBalanceLine(protocol, c.line);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.number, c.number);
        EXPECT_EQ(read.unit, c.unit);
        EXPECT_EQ(read.code, c.code);
    }
}

#endif // GRAVIK_TESTS_UNIT_BALANCELINECASES_H
