#include "core/balance/LineSplitter.h"

std::vector<std::string> LineSplitter::Feed(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (const char c : bytes)
    {
        // The LF of a CR LF, though it came in the next piece, ends nothing more.
        if (c == '\n' && m_afterCr)
        {
            m_afterCr = false;
            continue;
        }
        m_afterCr = c == '\r';
        if (c == '\r' || c == '\n')
        {
            if (!m_overlong && !m_partial.empty())
                lines.push_back(m_partial);
            m_partial.clear();
            m_overlong = false;
        }
        else if (m_overlong)
            continue;
        else if (m_partial.size() == maxLine)
        {
            m_overlong = true;
            m_partial.clear();
        }
        else
            m_partial += c;
    }
    return lines;
}
