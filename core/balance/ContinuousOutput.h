#ifndef GRAVIK_CORE_BALANCE_CONTINUOUSOUTPUT_H
#define GRAVIK_CORE_BALANCE_CONTINUOUSOUTPUT_H

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The lines a balance sends unasked, told apart from its continuous output. The print key sends
// one line, or a printout of a few lines at once; a balance left in continuous output sends a line
// every fraction of a second, none of them chosen by anyone. So lines less than a fifth of a second
// apart are one run, held until a fifth of a second passes without another: a run of at most five
// lines is handed over then, in order; a run of more than five (more than five lines a second) is
// continuous output. Its lines, and every line after them, are dropped until the balance has been
// quiet for a second: that is when continuous output has stopped. A line that answers a request
// is not unasked and never comes here. The time is the caller's: each call says what time it is.
class ContinuousOutput
{
public:
    using Clock = std::chrono::steady_clock;

    // Lines less than this apart are one run.
    static constexpr std::chrono::milliseconds runGap{200};
    // A run of more lines than this is continuous output.
    static constexpr std::size_t mostInARun = 5;
    // Continuous output has stopped after this long without a line.
    static constexpr std::chrono::seconds quiet{1};

    // What became due: continuous output that stopped, the lines of a run that ended, or
    // continuous output that began; at most one of them at a time.
    struct Due
    {
        bool ended = false;
        std::vector<std::string> lines;
        bool began = false;
    };

    // A line sent unasked, which came at `now`, and what became due with it.
    [[nodiscard]] Due Heard(std::string line, Clock::time_point now);

    // What became due by `now` without another line.
    [[nodiscard]] Due Elapsed(Clock::time_point now);

    // When something next becomes due (a run handed over, or continuous output ending) unless more
    // lines come first; none while nothing waits.
    [[nodiscard]] std::optional<Clock::time_point> Next() const;

private:
    std::vector<std::string> m_run;
    bool m_continuous = false;
    // When the last line came.
    Clock::time_point m_last;
};

#endif // GRAVIK_CORE_BALANCE_CONTINUOUSOUTPUT_H
