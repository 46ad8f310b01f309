// Standards imported from CSV as certificates and lab spreadsheets export them, and the library
// exported so that it reads back the same.

#include "core/library/StandardsCsv.h"
#include "LibrarySamples.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The reader takes bytes, so Polish text is written as wide literals and turned into UTF-8 here.
std::string Utf8(const wchar_t* text)
{
    return wxString(text).utf8_string();
}

// Builds a standard with its fields in the order of the structure, which leaves the drift at its
// default; a test that needs one sets it afterwards. Almost everything is a wxString, so two
// arguments in the wrong order still compile and show up just as a failed comparison.
LibraryStandard Standard(const wxString& marking, const wxString& set, const wxString& nominalMass,
                         const wxString& unit, const wxString& massClass, const wxString& error,
                         const wxString& uncertainty, const wxString& coefficient,
                         const wxString& certificate = "", const wxString& validUntil = "")
{
    return {marking, set,         nominalMass, unit,        massClass,
            error,   uncertainty, coefficient, certificate, validUntil};
}

// A row that was not taken: its number as a spreadsheet counts it, and the whole reason, every
// sentence of it.
struct Refused
{
    std::size_t row;
    const wchar_t* reason;
};

// Compares a successful reading with what is expected, in order, both the standards and the
// refused rows. Leaving out the last argument demands that no row was refused. Fields are compared
// one by one so that a failure names the field that differs.
void ExpectRead(const StandardsCsvRead& read, const std::vector<LibraryStandard>& standards,
                const std::vector<Refused>& refused = {})
{
    EXPECT_EQ(read.fault, "");
    // The sizes have to agree before the loop indexes both vectors. A failed ASSERT leaves this
    // function but not the test that called it.
    ASSERT_EQ(read.read.size(), standards.size());
    for (std::size_t i = 0; i < standards.size(); ++i)
    {
        SCOPED_TRACE("standard " + std::to_string(i + 1));
        EXPECT_EQ(read.read[i].marking, standards[i].marking);
        EXPECT_EQ(read.read[i].set, standards[i].set);
        EXPECT_EQ(read.read[i].nominalMass, standards[i].nominalMass);
        EXPECT_EQ(read.read[i].unit, standards[i].unit);
        EXPECT_EQ(read.read[i].massClass, standards[i].massClass);
        EXPECT_EQ(read.read[i].error, standards[i].error);
        EXPECT_EQ(read.read[i].uncertainty, standards[i].uncertainty);
        EXPECT_EQ(read.read[i].coefficient, standards[i].coefficient);
        EXPECT_EQ(read.read[i].certificate, standards[i].certificate);
        EXPECT_EQ(read.read[i].validUntil, standards[i].validUntil);
        // Standard() sets no drift, so this also checks that a file without that column gives
        // none.
        EXPECT_EQ(read.read[i].drift, standards[i].drift);
    }
    ASSERT_EQ(read.refused.size(), refused.size());
    for (std::size_t i = 0; i < refused.size(); ++i)
    {
        EXPECT_EQ(read.refused[i].row, refused[i].row);
        EXPECT_EQ(read.refused[i].reason, refused[i].reason);
    }
}

} // namespace

// A Polish spreadsheet's "CSV (semicolons)": decimal commas, a byte order mark, CRLF, the names
// as a person typed them, a column of notes the library has no place for.
TEST(StandardsCsv, ReadsASpreadsheetsSemicolonsAndDecimalCommas)
{
    // The byte order mark has to be dropped, or it would become part of the first column's name
    // and Oznaczenie would not be found. Numbers are kept as the text that was typed: 0,00012
    // comes back with its comma. The Uwagi column is empty in one row and filled in the other, and
    // is passed over in both.
    const std::string csv =
        "\xEF\xBB\xBF" +
        Utf8(L"Oznaczenie;Zestaw;Masa nominalna;Jednostka;Klasa;Błąd;Niepewność rozszerzona;"
             L"Współczynnik rozszerzenia;Numer świadectwa;Ważne do;Uwagi\r\n"
             L"F1-100g;F1 nr 7;100;g;F1;0,00012;0,00016;2;PL/0042/26;2027-06-30;\r\n"
             L"2*;F1 nr 7;0,002;kg;F1;-0,000002;0,000003;2;PL/0042/26;2027-06-30;po "
             L"czyszczeniu\r\n");
    ExpectRead(ReadStandardsCsv(csv), {Standard("F1-100g", "F1 nr 7", "100", "g", "F1", "0,00012",
                                                "0,00016", "2", "PL/0042/26", "2027-06-30"),
                                       Standard("2*", "F1 nr 7", "0,002", "kg", "F1", "-0,000002",
                                                "0,000003", "2", "PL/0042/26", "2027-06-30")});
}

TEST(StandardsCsv, FindsColumnsByTheirNamesInAnyOrderCaseOrSpelling)
{
    // Names are matched without regard to case, blanks, underscores or Polish letters, so
    // VALID_UNTIL, "valid until" and Waznedo all lead to the same field. The separator is found
    // from the file too: commas, tabs and semicolons each have a case. All the rows describe one
    // standard, which lets a single set of checks serve them.
    const struct
    {
        const char* what;
        std::string csv;
    } cases[] = {
        {"English, commas, LF",
         "marking,set,nominal,unit,class,error,uncertainty,k,certificate,valid until\n"
         "M1-20kg,M1,20,kg,M1,0.0004,0.0012,2,C-17,2027-01-31\n"},
        {"English in capitals, blanks and underscores",
         "  MARKING ,Set, Nominal,UNIT,Class,Error,Uncertainty,K,Certificate,VALID_UNTIL\n"
         "M1-20kg,M1,20,kg,M1,0.0004,0.0012,2,C-17,2027-01-31\n"},
        {"Polish without its letters, tabs",
         "Waznedo\tNUMER SWIADECTWA\tWspolczynnik rozszerzenia\tNiepewnosc rozszerzona\tBlad\t"
         "klasa\tjednostka\tmasa  nominalna\tzestaw\toznaczenie\n"
         "2027-01-31\tC-17\t2\t0.0004\t0.0004\tM1\tkg\t20\tM1\tM1-20kg\n"},
        {"Polish in capitals, semicolons, columns shuffled",
         Utf8(L"ZESTAW;OZNACZENIE;JEDNOSTKA;MASA NOMINALNA;BŁĄD;NIEPEWNOŚĆ ROZSZERZONA;"
              L"WSPÓŁCZYNNIK ROZSZERZENIA;KLASA;NUMER ŚWIADECTWA;WAŻNE DO\r\n"
              L"M1;M1-20kg;kg;20;0.0004;0.0012;2;M1;C-17;2027-01-31\r\n")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const StandardsCsvRead read = ReadStandardsCsv(c.csv);
        EXPECT_EQ(read.fault, "");
        ASSERT_EQ(read.read.size(), 1u);
        EXPECT_TRUE(read.refused.empty());
        EXPECT_EQ(read.read[0].marking, "M1-20kg");
        EXPECT_EQ(read.read[0].set, "M1");
        EXPECT_EQ(read.read[0].nominalMass, "20");
        EXPECT_EQ(read.read[0].unit, "kg");
        EXPECT_EQ(read.read[0].massClass, "M1");
        EXPECT_EQ(read.read[0].coefficient, "2");
        EXPECT_EQ(read.read[0].certificate, "C-17");
        EXPECT_EQ(read.read[0].validUntil, "2027-01-31");
    }
}

// RFC 4180 quotes: separators, quotes and line breaks inside a field; a decimal comma in a
// comma-separated file; blanks around fields and outside quotes dropped.
TEST(StandardsCsv, ReadsQuotedFields)
{
    // In the last row the unquoted comma splits the set, so "nr 1" lands in the nominal mass, "1"
    // in the unit and "g" in the error, which are the three faults expected. The row is number 3,
    // although it starts on the fourth line of the text: a line break inside quotes belongs to its
    // field and does not start a new row.
    const std::string csv =
        "marking,set,nominal,unit,error,uncertainty,k,certificate\r\n"
        "\"F1-1kg \"\"A\"\"\",\"Zestaw, nr 1\",\"0,5\",kg,\"-0,0002\",\"0,0008\",2,\"nr 5;\r\n"
        "z aneksem\"\r\n"
        "  \"2*\"  ,  Zestaw, nr 1  ,1, g ,0,0.00002,2,\r\n";
    // The second row's set is not quoted: its comma moves every column after it.
    ExpectRead(ReadStandardsCsv(csv),
               {Standard("F1-1kg \"A\"", "Zestaw, nr 1", "0,5", "kg", "", "-0,0002", "0,0008", "2",
                         "nr 5;\r\nz aneksem")},
               {{3, L"Masa nominalna nie jest liczbą. Jednostka masy wzorca powinna być jedną z: "
                    L"mg, g, kg, t. Błąd nie jest liczbą."}});
}

TEST(StandardsCsv, MissingOptionalColumnsAreEmptyAndExtraOnesLeftAlone)
{
    // The second row ends before the Producent column and is still read, so a row may be shorter
    // than the header where nothing required is missing. The columns for set, class, certificate
    // and validity are not there at all and give empty fields.
    const std::string csv = "Uwagi;Oznaczenie;Masa nominalna;Jednostka;Błąd;Niepewność "
                            "rozszerzona;Współczynnik rozszerzenia;Producent\n"
                            "nowy;5;5;mg;0;0,002;2;Radwag\n"
                            "stary;10;10;mg;0,001;0,002;2\n";
    ExpectRead(ReadStandardsCsv(csv), {Standard("5", "", "5", "mg", "", "0", "0,002", "2"),
                                       Standard("10", "", "10", "mg", "", "0,001", "0,002", "2")});
}

TEST(StandardsCsv, AMissingRequiredColumnOrNoHeaderReadsNothing)
{
    // A byte order mark and rows of blanks and separators count as an empty file. A first row of
    // values is told apart from a header that lacks one column, because none of its cells is a
    // known name. The missing column is named in Polish even when the header is in English, as
    // that is the name the program uses.
    const struct
    {
        std::string csv;
        const wchar_t* fault;
    } cases[] = {
        {"", L"plik jest pusty"},
        {"\xEF\xBB\xBF\r\n ; ;\r\n", L"plik jest pusty"},
        {"100;g;0;0,001;2\n", L"w pierwszym wierszu nie ma nazw kolumn wzorców"},
        {"marking;nominal;unit;error;uncertainty\n1;1;g;0;0\n",
         L"brak kolumny „Współczynnik rozszerzenia”"},
        {"marking;set;unit;error;uncertainty;k\n", L"brak kolumny „Masa nominalna”"},
        {"Nominal,Unit,Error,Uncertainty,k\n", L"brak kolumny „Oznaczenie”"},
        {"marking;nominal;unit;error;uncertainty;k\n" + std::string(kMaxStandardsCsvBytes, ' '),
         L"plik jest zbyt duży"},
        // Bytes that are neither UTF-8 nor Windows-1250 (0x98 is no character there).
        {"marking;nominal;unit;error;uncertainty;k\n\x98;1;g;0;0;2\n",
         L"plik nie jest tekstem w UTF-8 ani w Windows-1250"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.csv.substr(0, 60));
        const StandardsCsvRead read = ReadStandardsCsv(c.csv);
        EXPECT_EQ(read.fault, c.fault);
        // A fault concerns the whole file, so nothing is read and no single row is blamed.
        EXPECT_TRUE(read.read.empty());
        EXPECT_TRUE(read.refused.empty());
    }
}

// Each row that cannot be read is named by its number as the spreadsheet shows it (the header
// is row 1, blank rows count), with the reason; the others are read.
TEST(StandardsCsv, BadRowsAreListedByNumberWithTheirReason)
{
    // A blank first line puts the header in row 2 here and the first standard in row 3; the row of
    // bare separators is row 5 and is skipped without a word. Row 6 is read and tidied: G becomes
    // g, f2 becomes F2 and 31.12.2026 becomes 2026-12-31. Row 7 repeats the set and marking of row
    // 3 and is refused, pointing back to it. The quote opened in row 13 is never closed and takes
    // in the rest of the text, so the standard marked 1000 is neither read nor listed.
    const std::string csv =
        Utf8(L"\r\n"
             L"Oznaczenie;Zestaw;Masa nominalna;Jednostka;Klasa;Błąd;Niepewność rozszerzona;"
             L"Współczynnik rozszerzenia;Ważne do\r\n"
             L"1;A;1;g;F1;0;0,00002;2;2027-06-30\r\n"
             L"2;A;2;g;F1;0;-0,00002;2;\r\n"
             L";;;;;;;;\r\n"
             L"5;A;5;G;f2;0;0,00002;2;31.12.2026\r\n"
             L"1;A;1;g;F1;0;0,00002;2;2027-06-30\r\n"
             L"10;A;10;lb;F1;0;0,00002;2;\r\n"
             L"20;A;20;g;F1;0;0,00002;0;\r\n"
             L"50;A;50;g;F3;0;0,00002;2;\r\n"
             L"100;A;100;g;F1;0;0,00002;2;30.02.2027\r\n"
             L";A;200;g;F1;0;0,00002;2;\r\n"
             L"500;A;\"500;g;F1;0;0,00002;2;\r\n"
             L"1000;A;1000;g;F1;0;0,00002;2;\r\n");
    ExpectRead(ReadStandardsCsv(csv),
               {Standard("1", "A", "1", "g", "F1", "0", "0,00002", "2", "", "2027-06-30"),
                Standard("5", "A", "5", "g", "F2", "0", "0,00002", "2", "", "2026-12-31")},
               {{4, L"Niepewność rozszerzona wzorca nie może być ujemna."},
                {7, L"Ten sam wzorzec (zestaw „A”, oznaczenie „1”) jest już w wierszu 3."},
                {8, L"Jednostka masy wzorca powinna być jedną z: mg, g, kg, t."},
                {9, L"Współczynnik rozszerzenia powinien być większy od zera."},
                {10, L"Klasa wzorca powinna być jedną z: E1, E2, F1, F2, M1, M2, M3."},
                {11, L"Data ważności nie jest poprawną datą."},
                {12, L"Oznaczenie wzorca nie może być puste."},
                {13, L"Cudzysłów otwarty w tym wierszu nie został zamknięty."}});
}

// A refused row names each of its faults, in the order of the columns: a value that is no number
// and a date that is no day in words of their own, any other fault as the library words it.
TEST(StandardsCsv, ARefusedRowNamesEveryFault)
{
    struct Case
    {
        const wchar_t* row;
        const wchar_t* reason;
    };
    // A number has to fill its cell: "5 g", inf and an empty error are all no number. Zero and
    // negative nominal masses are numbers, so they get the other sentence. The last row is wrong
    // in six columns and gives six sentences from left to right: mass, class, error, uncertainty,
    // coefficient and date. One bad cell therefore does not hide the next.
    const Case cases[] = {
        {L"1;A;abc;g;F1;0;0,00002;2;2027-06-30", L"Masa nominalna nie jest liczbą."},
        {L"1;A;5 g;g;F1;0;0,00002;2;2027-06-30", L"Masa nominalna nie jest liczbą."},
        {L"1;A;0;g;F1;0;0,00002;2;2027-06-30", L"Masa nominalna powinna być większa od zera."},
        {L"1;A;-1;g;F1;0;0,00002;2;2027-06-30", L"Masa nominalna powinna być większa od zera."},
        {L"1;A;1;g;F1;x;0,00002;2;2027-06-30", L"Błąd nie jest liczbą."},
        {L"1;A;1;g;F1;;0,00002;2;2027-06-30", L"Błąd nie jest liczbą."},
        {L"1;A;1;g;F1;0;inf;2;2027-06-30", L"Niepewność rozszerzona nie jest liczbą."},
        {L"1;A;1;g;F1;0;-0,00002;2;2027-06-30",
         L"Niepewność rozszerzona wzorca nie może być ujemna."},
        {L"1;A;1;g;F1;0;0,00002;dwa;2027-06-30", L"Współczynnik rozszerzenia nie jest liczbą."},
        {L"1;A;1;g;F1;0;0,00002;0;2027-06-30",
         L"Współczynnik rozszerzenia powinien być większy od zera."},
        {L"1;A;1;g;F1;0;0,00002;2;2027-13-45", L"Data ważności nie jest poprawną datą."},
        {L"1;A;1;g;F1;0;0,00002;2;wczoraj", L"Data ważności nie jest poprawną datą."},
        {L";A;1;g;F1;0;0,00002;2;2027-06-30", L"Oznaczenie wzorca nie może być puste."},
        {L"1;A;1;lb;F1;0;0,00002;2;2027-06-30",
         L"Jednostka masy wzorca powinna być jedną z: mg, g, kg, t."},
        {L"1;A;1;g;F3;0;0,00002;2;2027-06-30",
         L"Klasa wzorca powinna być jedną z: E1, E2, F1, F2, M1, M2, M3."},
        {L"1;A;abc;g;F1;0;0,00002;2;2027-13-45",
         L"Masa nominalna nie jest liczbą. Data ważności nie jest poprawną datą."},
        {L"1;A;0;g;F1;0;0,00002;abc;2027-06-30",
         L"Masa nominalna powinna być większa od zera. Współczynnik rozszerzenia nie jest "
         L"liczbą."},
        {L";A;1;lb;F1;0;-1;2;2027-06-30",
         L"Oznaczenie wzorca nie może być puste. Jednostka masy wzorca powinna być jedną z: mg, g, "
         L"kg, t. Niepewność rozszerzona wzorca nie może być ujemna."},
        {L"1;A;x;g;F9;y;z;0;31.02.2027",
         L"Masa nominalna nie jest liczbą. Klasa wzorca powinna być jedną z: E1, E2, F1, F2, M1, "
         L"M2, M3. Błąd nie jest liczbą. Niepewność rozszerzona nie jest liczbą. Współczynnik "
         L"rozszerzenia powinien być większy od zera. Data ważności nie jest poprawną datą."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(c.row));
        const std::string csv =
            Utf8(L"Oznaczenie;Zestaw;Masa nominalna;Jednostka;Klasa;Błąd;Niepewność rozszerzona;"
                 L"Współczynnik rozszerzenia;Ważne do\n") +
            Utf8(c.row) + "\n";
        // The header is row 1, so the one row of data is number 2, and nothing may be read from
        // it.
        ExpectRead(ReadStandardsCsv(csv), {}, {{2, c.reason}});
    }
}

// The drift is a column of its own, "Dryft" or "drift", that a file may lack; a drift given is a
// number that is not negative, and an empty one is no drift known.
TEST(StandardsCsv, ADriftIsReadWhereItsColumnIsAndCheckedAsANumber)
{
    // A null reason marks a row that has to be read. "DRYFT " with its trailing blank shows that
    // this column's name is matched as loosely as the others, and 1e-6 that an exponent is
    // accepted as a number.
    const struct
    {
        const char* header;
        const wchar_t* drift;
        const wchar_t* reason; // nullptr: read
    } cases[] = {
        {"Dryft", L"0,00001", nullptr},
        {"DRYFT ", L"1e-6", nullptr},
        {"drift", L"0", nullptr},
        {"Drift", L"", nullptr},
        {"Dryft", L"x", L"Dryft nie jest liczbą."},
        {"drift", L"0,00001 g", L"Dryft nie jest liczbą."},
        {"Dryft", L"-0,00001", L"Dryft wzorca nie może być ujemny."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.header) + " " + Utf8(c.drift));
        // The drift goes in as the last column of an otherwise good row, so a refusal can come
        // from nothing but the drift.
        const std::string csv = Utf8(L"Oznaczenie;Masa nominalna;Jednostka;Błąd;Niepewność "
                                     L"rozszerzona;Współczynnik rozszerzenia;") +
                                c.header + "\n1;1;g;0;0,00002;2;" + Utf8(c.drift) + "\n";
        if (c.reason)
        {
            ExpectRead(ReadStandardsCsv(csv), {}, {{2, c.reason}});
            continue;
        }
        LibraryStandard standard = Standard("1", "", "1", "g", "", "0", "0,00002", "2");
        // The drift is expected as the text that was typed, not as a number written anew: 1e-6
        // stays 1e-6, and an empty cell stays empty rather than turning into zero.
        standard.drift = c.drift;
        ExpectRead(ReadStandardsCsv(csv), {standard});
    }
}

// The bytes for the Polish letters do not form valid UTF-8, which is what makes the reader turn to
// Windows-1250. The literals are broken before a d or a c because those letters would otherwise be
// taken as further digits of the hexadecimal escape.
TEST(StandardsCsv, AWindows1250SpreadsheetIsReadAsWell)
{
    // "Błąd" and "Łódź" as a Polish spreadsheet saves them in its own code page.
    const std::string csv = "Oznaczenie;Zestaw;Masa nominalna;Jednostka;B\xB3\xB9"
                            "d;"
                            "Niepewno\x9C\xE6 rozszerzona;Wsp\xF3\xB3"
                            "czynnik rozszerzenia\r\n"
                            "1;\xA3\xF3"
                            "d\x9F;1;g;0;0,00002;2\r\n";
    ExpectRead(ReadStandardsCsv(csv), {Standard("1", L"Łódź", "1", "g", "", "0", "0,00002", "2")});
}

TEST(StandardsCsv, TheExportReadsBackAsTheLibraryWas)
{
    StandardsLibrary library;
    // This marking holds quotes and the separator itself, and the certificate below holds a line
    // break, so the export has to quote these fields for the reader to find their ends again.
    LibraryStandard quoted = Weight(L"F1-1kg \"A\"; nowy", L" Łódź ", "1", "kg");
    quoted.certificate = "nr 5\r\nz aneksem";
    quoted.error = "-0,0002";
    quoted.drift = "0,00003";
    // "2*" and "2" of the set E2 are two different standards, as the marking is part of what tells
    // them apart. Add returns nothing when it accepts a standard and otherwise a value, hence the
    // comparison with nullopt.
    for (const LibraryStandard& standard :
         {quoted, Weight("2*", "E2", "2"), Weight("2", "E2", "0.002", "kg"),
          Standard("5", "", "5", "mg", "", "0", "0", "2")})
        ASSERT_EQ(library.Add(standard), std::nullopt);

    const std::string csv = StandardsCsv(library);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The header runs from behind the three bytes of the mark to the first line break, so the 3 is
    // taken off the length as well.
    EXPECT_EQ(csv.substr(3, csv.find("\r\n") - 3),
              Utf8(L"Oznaczenie;Zestaw;Masa nominalna;Jednostka;Klasa;Błąd;Niepewność "
                   L"rozszerzona;Współczynnik rozszerzenia;Numer świadectwa;Ważne do;Dryft"));
    // The empty set, class, certificate, validity and drift keep their places: eleven columns give
    // ten semicolons, three of them at the end of the row.
    EXPECT_NE(csv.find("\r\n5;;5;mg;;0;0;2;;;\r\n"), std::string::npos) << csv;
    // The drift comes last, right after the date, and keeps its decimal comma.
    EXPECT_NE(csv.find(";2027-06-30;0,00003\r\n"), std::string::npos) << csv;

    const StandardsCsvRead read = ReadStandardsCsv(csv);
    EXPECT_EQ(read.fault, "");
    EXPECT_TRUE(read.refused.empty());
    StandardsLibrary again;
    // The rows go into an empty library, so equality shows that the import adds every one of them
    // and changes none.
    again.Import(read.read);
    EXPECT_EQ(again, library);
    // The rows are compared before any import as well, which also holds the export to the
    // library's order.
    EXPECT_EQ(read.read, library.Standards());
}

// A text cell that a spreadsheet would take for a formula is written after an apostrophe, and
// read back without it; numbers, a negative error among them, stay numbers.
TEST(StandardsCsv, TextThatLooksLikeAFormulaIsExportedAsText)
{
    StandardsLibrary library;
    // The marking, the set and the certificate below begin with =, + and @, one for each character
    // to be guarded; the minus sign is covered by the set of the next standard.
    LibraryStandard formulas = Weight("=1+1", "+E2", "1", "g");
    formulas.certificate = "@SUM(A1)";
    // This begins with a minus too, but stands in a column of numbers and has to be exported
    // without an apostrophe, or a spreadsheet would take it for text.
    formulas.error = "-0,0002";
    // This marking has an apostrophe of its own, with no formula character behind it. The export
    // must not add another, and the reader must not take this one away.
    LibraryStandard apostrophe = Weight("'ok", "-E2", "2", "g");
    for (const LibraryStandard& standard : {formulas, apostrophe})
        ASSERT_EQ(library.Add(standard), std::nullopt);

    const std::string csv = StandardsCsv(library);
    // The set becomes '+E2 and the certificate '@SUM(A1), while the error stays -0,0002 in the
    // same row.
    EXPECT_NE(csv.find("\r\n'=1+1;'+E2;1;g;F1;-0,0002;0.00006;2;'@SUM(A1);2027-06-30;\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\r\n'ok;'-E2;2;g;"), std::string::npos) << csv;

    const StandardsCsvRead read = ReadStandardsCsv(csv);
    EXPECT_TRUE(read.refused.empty());
    // Equality covers both directions at once: the added apostrophes are gone and the one in 'ok
    // is still there.
    EXPECT_EQ(read.read, library.Standards());
}
