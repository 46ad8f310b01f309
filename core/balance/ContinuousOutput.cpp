#include "core/balance/ContinuousOutput.h"

#include <utility>

ContinuousOutput::Due ContinuousOutput::Heard(std::string line, Clock::time_point now)
{
    // A run that ended, or continuous output that stopped, before this line is due first; either
    // leaves nothing held, so this line cannot make continuous output begin too.
    Due due = Elapsed(now);
    m_last = now;
    if (m_continuous)
        return due;
    m_run.push_back(std::move(line));
    if (m_run.size() > mostInARun)
    {
        m_run.clear();
        m_continuous = true;
        due.began = true;
    }
    return due;
}

ContinuousOutput::Due ContinuousOutput::Elapsed(Clock::time_point now)
{
    Due due;
    if (m_continuous && now - m_last >= quiet)
    {
        m_continuous = false;
        due.ended = true;
    }
    if (!m_run.empty() && now - m_last >= runGap)
        due.lines = std::exchange(m_run, {});
    return due;
}

std::optional<ContinuousOutput::Clock::time_point> ContinuousOutput::Next() const
{
    if (m_continuous)
        return m_last + quiet;
    if (!m_run.empty())
        return m_last + runGap;
    return std::nullopt;
}
