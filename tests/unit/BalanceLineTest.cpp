/*
 * Checks what the protocols have in common: line ends are ignored, each has its own request for a
 * stable reading, and a line that is not stored gives the user a reason in Polish. The reasons are
 * tested by reading a line and handing both the reading and the line as sent to NotStoredReason().
 */
#include "BalanceLineCases.h"
#include "support/Printers.h"

#include <string>

using Kind = BalanceLine::Kind;

TEST(BalanceLine, LineEndsLeftOnALineAreNoPartOfIt)
{
    const struct
    {
        BalanceProtocol protocol;
        const char* line;
    } cases[] = {
        {BalanceProtocol::MtSics, "S S     100.0023 g"},
        {BalanceProtocol::Sbi, "+ 100.0023 g  "},
        {BalanceProtocol::AnD, "ST,+00100.0023  g"},
        {BalanceProtocol::Generic, "100.0023 g"},
    };
    // Every line is tried with each of the three ends, twelve readings in all.
    for (const auto& c : cases)
        for (const char* end : {"\r\n", "\r", "\n"})
        {
            // The end is shown by its first character's code, so "\r\n" and "\r" both appear as 13
            // and "\n" as 10.
            SCOPED_TRACE(::testing::Message() << '"' << c.line << "\" ended by " << int(end[0]));
            const BalanceLine read = ReadBalanceLine(c.protocol, std::string(c.line) + end);
            EXPECT_EQ(read.kind, Kind::Stable);
            EXPECT_EQ(read.unit, "g");
        }
}

TEST(BalanceLine, EachProtocolAsksForAStableReadingInItsOwnWords)
{
    EXPECT_EQ(StableReadingRequest(BalanceProtocol::MtSics), "S\r\n");
    // The hexadecimal escape stops at "P", which is no hexadecimal digit: the request is byte 1B,
    // then "P".
    EXPECT_EQ(StableReadingRequest(BalanceProtocol::Sbi), "\x1bP\r\n");
    EXPECT_EQ(StableReadingRequest(BalanceProtocol::AnD), "Q\r\n");
    // It only listens.
    EXPECT_EQ(StableReadingRequest(BalanceProtocol::Generic), "");
}

TEST(BalanceLine, EveryLineNotStoredSaysWhy)
{
    // Has 46 characters, more than the message quotes: the expected text keeps the first 40, up to
    // "ABCD", and puts an ellipsis for the rest.
    const std::string longLine = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";
    const struct
    {
        BalanceProtocol protocol;
        // A std::string, so that the case with control characters can give its length, 5 bytes.
        // Its literal is split because "b" right after "\x1b" would be taken into the escape.
        std::string sent;
        wxString reason;
    } cases[] = {
        {BalanceProtocol::MtSics, "S D      99.9871 g",
         L"Wynik niestabilny – pomiar nie został dodany."},
        {BalanceProtocol::Sbi, "+ 100.0023    ", L"Wynik niestabilny – pomiar nie został dodany."},
        {BalanceProtocol::MtSics, "S +", L"Waga przeciążona – pomiar nie został dodany."},
        {BalanceProtocol::AnD, "OL,-9999999E+19",
         L"Obciążenie poniżej zakresu wagi – pomiar nie został dodany."},
        {BalanceProtocol::MtSics, "EL", L"Waga zgłosiła błąd EL – pomiar nie został dodany."},
        {BalanceProtocol::MtSics, "S I", L"Waga zgłosiła błąd S I – pomiar nie został dodany."},
        {BalanceProtocol::Sbi, "  Err 123     ",
         L"Waga zgłosiła błąd Err 123 – pomiar nie został dodany."},
        {BalanceProtocol::AnD, "QT,+0000123 PC",
         L"Waga przysłała „QT,+0000123 PC”, co nie jest wynikiem – pomiar nie został dodany."},
        {BalanceProtocol::Sbi, "    Stat      ",
         L"Waga przysłała „Stat”, co nie jest wynikiem – pomiar nie został dodany."},
        {BalanceProtocol::Generic, longLine,
         L"Waga przysłała „0123456789abcdefghijklmnopqrstuvwxyzABCD…”, co nie jest wynikiem – "
         L"pomiar nie został dodany."},
        // Control characters and bytes that are no UTF-8 still show as something.
        {BalanceProtocol::Generic,
         std::string("a\x01\x1b"
                     "b\xb5",
                     5),
         L"Waga przysłała „a??bµ”, co nie jest wynikiem – pomiar nie został dodany."},
        {BalanceProtocol::Generic, "   ",
         L"Waga przysłała pusty wiersz – pomiar nie został dodany."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << '"' << c.sent << '"');
        // The line is passed again beside its reading because some reasons quote it, without the
        // blanks around it: "    Stat      " is shown as "Stat".
        EXPECT_EQ(NotStoredReason(ReadBalanceLine(c.protocol, c.sent), c.sent), c.reason);
    }
}

// The counterpart of the table above: a stable reading must yield an empty text.
TEST(BalanceLine, AStableLineHasNoReason)
{
    EXPECT_EQ(NotStoredReason(ReadBalanceLine(BalanceProtocol::MtSics, "S S 100.0023 g"),
                              "S S 100.0023 g"),
              wxString());
}
