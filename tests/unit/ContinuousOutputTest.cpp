// The lines a balance sends unasked, at times the test gives: a print key's line or printout is
// handed over once a fifth of a second passes without another, more than five lines a second are
// continuous output, and a second without a line ends it.

#include "core/balance/ContinuousOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// A line that came at `ms`, or, with no line, only the time reaching `ms`.
struct Step
{
    Step(int ms, std::string line = {})
        : ms(ms),
          line(std::move(line))
    {
    }
    int ms;
    std::string line;
};

// What became due at each step, as "ms: what": a line handed over, "began" or "ended".
std::vector<std::string> Transcript(const std::vector<Step>& steps)
{
    const ContinuousOutput::Clock::time_point start{std::chrono::hours(1)};
    ContinuousOutput output;
    std::vector<std::string> said;
    for (const Step& step : steps)
    {
        const auto now = start + std::chrono::milliseconds(step.ms);
        const ContinuousOutput::Due due =
            step.line.empty() ? output.Elapsed(now) : output.Heard(step.line, now);
        const std::string at = std::to_string(step.ms) + ": ";
        if (due.ended)
            said.push_back(at + "ended");
        for (const std::string& line : due.lines)
            said.push_back(at + line);
        if (due.began)
            said.push_back(at + "began");
    }
    return said;
}

// `count` lines named by their number, `every` ms apart from `from` on.
std::vector<Step> Lines(int from, int every, int count)
{
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i)
        steps.push_back({from + i * every, "line " + std::to_string(i + 1)});
    return steps;
}

std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

} // namespace

TEST(ContinuousOutput, APrintKeysLineOrPrintoutIsHandedOverAFifthOfASecondAfterItsLastLine)
{
    const struct
    {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> said;
    } cases[] = {
        {"one line", {{0, "S S 1 g"}, {199}, {200}, {5000}}, {"200: S S 1 g"}},
        {"five lines at once",
         Lines(0, 1, 5) + std::vector<Step>{{203}, {204}},
         {"204: line 1", "204: line 2", "204: line 3", "204: line 4", "204: line 5"}},
        // Nobody asked what time it was in between: the next line hands the run over first.
        {"two prints, the time not asked between",
         {{0, "a"}, {700, "b"}, {900}},
         {"700: a", "900: b"}},
        {"four lines a second, each its own print",
         Lines(0, 250, 4) + std::vector<Step>{{1000}},
         {"250: line 1", "500: line 2", "750: line 3", "1000: line 4"}},
        // Five a second exactly is still a fifth of a second apart.
        {"five lines a second",
         Lines(0, 200, 7),
         {"200: line 1", "400: line 2", "600: line 3", "800: line 4", "1000: line 5",
          "1200: line 6"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Transcript(c.steps), c.said);
    }
}

TEST(ContinuousOutput, MoreThanFiveLinesASecondAreContinuousOutputUntilASecondWithoutALine)
{
    const struct
    {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> said;
    } cases[] = {
        {"ten lines a second, then a print after a quiet second",
         Lines(0, 100, 20) + std::vector<Step>{{2899}, {2900}, {3500, "S S 2 g"}, {3700}},
         {"500: began", "2900: ended", "3700: S S 2 g"}},
        {"six lines at once",
         Lines(0, 0, 6) + std::vector<Step>{{999}, {1000}},
         {"0: began", "1000: ended"}},
        {"a little more than five a second", Lines(0, 199, 6), {"995: began"}},
        // Slower lines during it keep it going: it has not stopped until the balance is quiet.
        {"slowing down to two lines a second",
         Lines(0, 10, 6) + Lines(500, 500, 4) + std::vector<Step>{{2999}, {3000}},
         {"50: began", "3000: ended"}},
        // A print that comes after a second's quiet starts afresh, before anyone asked the time.
        {"a print after the quiet second, the time not asked between",
         Lines(0, 100, 8) + std::vector<Step>{{1700, "S S 3 g"}, {1900}},
         {"500: began", "1700: ended", "1900: S S 3 g"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Transcript(c.steps), c.said);
    }
}

// The window asks the time again when something next becomes due: never when nothing waits.
TEST(ContinuousOutput, NextIsWhenTheRunEndsOrTheQuietSecondPasses)
{
    const ContinuousOutput::Clock::time_point start{std::chrono::hours(1)};
    const auto at = [&](int ms) {
        return start + std::chrono::milliseconds(ms);
    };
    ContinuousOutput output;
    EXPECT_EQ(output.Next(), std::nullopt);
    (void)output.Heard("a", at(0));
    EXPECT_EQ(output.Next(), at(200));
    (void)output.Heard("b", at(150));
    EXPECT_EQ(output.Next(), at(350));
    EXPECT_EQ(output.Elapsed(at(350)).lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(output.Next(), std::nullopt);
    for (int i = 0; i < 6; ++i)
        (void)output.Heard("c", at(400 + i * 50));
    EXPECT_EQ(output.Next(), at(1650));
    (void)output.Heard("d", at(1600));
    EXPECT_EQ(output.Next(), at(2600));
    EXPECT_TRUE(output.Elapsed(at(2600)).ended);
    EXPECT_EQ(output.Next(), std::nullopt);
}
