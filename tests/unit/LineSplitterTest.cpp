#include "core/balance/LineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

TEST(LineSplitter, CrLfAndCrLfEachEndOneLine)
{
    LineSplitter splitter;
    EXPECT_EQ(splitter.Feed("S S 1 g\r\nS S 2 g\rS S 3 g\nS S 4 g\n\rS S 5 g"),
              (Lines{"S S 1 g", "S S 2 g", "S S 3 g", "S S 4 g"}));
    // The last line waits for its end.
    EXPECT_EQ(splitter.Feed("\r\n"), Lines{"S S 5 g"});
    // Empty lines carry nothing.
    EXPECT_EQ(splitter.Feed("\r\r\n\n\r\n"), Lines{});
}

TEST(LineSplitter, ALineCutBetweenPiecesComesOutWhole)
{
    LineSplitter splitter;
    EXPECT_EQ(splitter.Feed("S S   "), Lines{});
    EXPECT_EQ(splitter.Feed(""), Lines{});
    EXPECT_EQ(splitter.Feed("  100.0"), Lines{});
    EXPECT_EQ(splitter.Feed("023 g\r"), Lines{"S S     100.0023 g"});
    // The LF of that CR LF, arriving late, neither ends an empty line nor eats the next one.
    EXPECT_EQ(splitter.Feed("\nS D 1 g\r"), Lines{"S D 1 g"});
    EXPECT_EQ(splitter.Feed("\n"), Lines{});
    EXPECT_EQ(splitter.Feed("\n"), Lines{});
}

TEST(LineSplitter, ByteByByteGivesTheSameLinesAsAllAtOnce)
{
    const std::string stream = "ST,+00100.0023  g\r\nUS,+00099.9871  g\r\n\r\nOL,+9999999E+19\n"
                               "+ 100.0023 g  \rN     + 100.0023    \r\n";
    LineSplitter whole;
    const Lines expected = whole.Feed(stream);
    ASSERT_EQ(expected.size(), 5u);
    LineSplitter bytes;
    Lines got;
    for (const char c : stream)
        for (std::string& line : bytes.Feed(std::string_view(&c, 1)))
            got.push_back(std::move(line));
    EXPECT_EQ(got, expected);
}

TEST(LineSplitter, AnOverlongLineIsDroppedWholeAndTheNextOneRead)
{
    const std::string longest(LineSplitter::maxLine, 'x');
    LineSplitter splitter;
    EXPECT_EQ(splitter.Feed(longest + "\r\n"), Lines{longest});
    EXPECT_EQ(splitter.Feed(longest + "y\r\nS S 1 g\r\n"), Lines{"S S 1 g"});

    // Noise without any line end, a megabyte of it, in pieces: none of it comes out, not even
    // its tail once a line end arrives.
    for (int i = 0; i < 1024; ++i)
        EXPECT_EQ(splitter.Feed(std::string(1024, 'n')), Lines{});
    EXPECT_EQ(splitter.Feed("tail\r\nS S 2 g\r\n"), Lines{"S S 2 g"});
}
