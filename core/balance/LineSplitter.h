#ifndef GRAVIK_CORE_BALANCE_LINESPLITTER_H
#define GRAVIK_CORE_BALANCE_LINESPLITTER_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Splits the bytes of a port into lines: CR, LF or CR LF end a line, wherever the bytes are cut
// between calls. A line longer than any balance sends is dropped whole, so that a port sending
// noise without line ends never makes it grow without bound.
class LineSplitter
{
public:
    // The lines completed by `bytes`, without their line ends; empty lines are left out.
    std::vector<std::string> Feed(std::string_view bytes);

    // Longer lines than this are dropped.
    static constexpr std::size_t maxLine = 256;

private:
    std::string m_partial;
    bool m_afterCr = false;
    bool m_overlong = false;
};

#endif // GRAVIK_CORE_BALANCE_LINESPLITTER_H
