/*
 * Hands a received line to the reader of its protocol and turns a parsed line that was not stored
 * into a sentence for the user. Readers get the line without its line end; the sentence also takes
 * the raw line, to quote it. Nothing is kept between calls, so the caller passes both together.
 */
#include "core/balance/BalanceLine.h"

#include "calc/TextChars.h"
#include "core/balance/BalanceLineReaders.h"

#include <wx/strconv.h>

namespace
{

// Enough of a line to recognise it by in a status line.
constexpr std::size_t kQuoted = 40;

// What a balance sent, as it can be shown: UTF-8 when it is, else Latin-1, control characters
// as "?", shortened with "…".
wxString Quoted(std::string_view sent)
{
    const std::string bytes(TrimLineBlanks(sent));
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, while Latin-1 has a
    // character for every byte. Blank input stays empty, which NotStoredReason tests for.
    if (text.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    for (auto it = text.begin(); it != text.end(); ++it)
        if (*it < 0x20 || *it == 0x7f)
            *it = '?';
    // The mark comes on top of the limit: 41 characters become 40 and the ellipsis.
    if (text.length() > kQuoted)
        text = text.Left(kQuoted) + L"…";
    return text;
}

} // namespace

BalanceLine ReadBalanceLine(BalanceProtocol protocol, std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    switch (protocol)
    {
    case BalanceProtocol::MtSics:
        return ReadMtSicsLine(line);
    case BalanceProtocol::Sbi:
        return ReadSbiLine(line);
    case BalanceProtocol::AnD:
        return ReadAndLine(line);
    case BalanceProtocol::Generic:
        return ReadGenericLine(line);
    }
    return {};
}

std::string_view StableReadingRequest(BalanceProtocol protocol)
{
    switch (protocol)
    {
    case BalanceProtocol::MtSics:
        return "S\r\n";
    case BalanceProtocol::Sbi:
        // The hex escape ends before P, which is no hex digit; a letter from A to F there would be
        // read into it.
        return "\x1bP\r\n";
    case BalanceProtocol::AnD:
        return "Q\r\n";
    case BalanceProtocol::Generic:
        break;
    }
    return {};
}

wxString NotStoredReason(const BalanceLine& line, std::string_view sent)
{
    const wxString notAdded = L" – pomiar nie został dodany.";
    switch (line.kind)
    {
    case BalanceLine::Kind::Stable:
        break;
    case BalanceLine::Kind::Unstable:
        return L"Wynik niestabilny" + notAdded;
    case BalanceLine::Kind::Overload:
        return L"Waga przeciążona" + notAdded;
    case BalanceLine::Kind::Underload:
        return L"Obciążenie poniżej zakresu wagi" + notAdded;
    case BalanceLine::Kind::Error:
        return L"Waga zgłosiła błąd " + Quoted(line.code) + notAdded;
    case BalanceLine::Kind::NoReading:
        // A case label after this declaration would jump past its initialisation and not compile
        // without braces.
        const wxString quoted = Quoted(sent);
        if (quoted.empty())
            return L"Waga przysłała pusty wiersz" + notAdded;
        return L"Waga przysłała „" + quoted + L"”, co nie jest wynikiem" + notAdded;
    }
    return {};
}
