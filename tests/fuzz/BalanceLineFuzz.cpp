// Whatever bytes come from a port: the splitter gives the same lines however they are cut into
// pieces, each short and without a line end; every reader of a line gives a reading whose
// number is one the number reader takes and that stands in the line as sent, and every line
// that is not stored has its reason.

#include "FuzzInput.h"

#include "calc/Numbers.h"
#include "core/balance/BalanceLine.h"
#include "core/balance/LineSplitter.h"

#include <wx/strconv.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

wxString AsText(std::string_view bytes)
{
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

std::string WithoutBlanks(std::string_view text)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != ' ' && c != '\t'; });
    return kept;
}

bool HasBlankOrLineEnd(const std::string& text)
{
    return text.find_first_of(" \t\r\n") != std::string::npos;
}

void CheckLine(std::string_view line)
{
    const wxString text = AsText(line);
    for (const BalanceProtocol protocol : {BalanceProtocol::MtSics, BalanceProtocol::Sbi,
                                           BalanceProtocol::AnD, BalanceProtocol::Generic})
    {
        const BalanceLine read = ReadBalanceLine(protocol, line);
        const bool weight =
            read.kind == BalanceLine::Kind::Stable || read.kind == BalanceLine::Kind::Unstable;
        if (weight)
        {
            FUZZ_CHECK(ReadNumber(wxString::FromAscii(read.number.c_str())).ok, text);
            FUZZ_CHECK(WithoutBlanks(line).find(read.number + read.unit) != std::string::npos,
                       text);
            FUZZ_CHECK(!HasBlankOrLineEnd(read.number) && !HasBlankOrLineEnd(read.unit), text);
        }
        else
            FUZZ_CHECK(read.number.empty() && read.unit.empty(), text);
        FUZZ_CHECK(read.kind != BalanceLine::Kind::Stable || !read.unit.empty(), text);
        FUZZ_CHECK(read.code.empty() != (read.kind == BalanceLine::Kind::Error), text);

        const wxString reason = NotStoredReason(read, line);
        FUZZ_CHECK(reason.empty() == (read.kind == BalanceLine::Kind::Stable), text);
        FUZZ_CHECK(reason.empty() || reason.EndsWith(L" – pomiar nie został dodany."), text);
        FUZZ_CHECK(reason.length() < 200, text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckLine(bytes);

    LineSplitter whole;
    const std::vector<std::string> lines = whole.Feed(bytes);
    for (const std::string& line : lines)
    {
        FUZZ_CHECK(!line.empty() && line.size() <= LineSplitter::maxLine, AsText(line));
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, AsText(line));
        CheckLine(line);
    }

    // Pieces as a port might hand them over, their lengths taken from the bytes themselves.
    LineSplitter pieces;
    std::vector<std::string> fromPieces;
    for (std::size_t at = 0; at < size;)
    {
        const std::size_t length = std::min<std::size_t>(1 + data[at] % 17, size - at);
        for (std::string& line : pieces.Feed(bytes.substr(at, length)))
            fromPieces.push_back(std::move(line));
        at += length;
    }
    FUZZ_CHECK(fromPieces == lines, AsText(bytes));
    return 0;
}
