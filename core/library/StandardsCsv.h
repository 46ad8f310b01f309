#ifndef GRAVIK_CORE_STANDARDSCSV_H
#define GRAVIK_CORE_STANDARDSCSV_H

#include "core/library/LibraryStandard.h"
#include "core/library/StandardsLibrary.h"

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Standards as CSV, the way certificates and lab spreadsheets come.
//
// Reading: the columns are found by the names in the first line that is not blank, in Polish
// ("Oznaczenie", "Zestaw", "Masa nominalna", "Jednostka", "Klasa", "Błąd", "Niepewność
// rozszerzona", "Współczynnik rozszerzenia", "Numer świadectwa", "Ważne do", "Dryft") or in
// English ("marking", "set", "nominal", "unit", "class", "error", "uncertainty", "k",
// "certificate", "valid until", "drift"), whatever their case, blanks or Polish letters; other
// columns are left alone. The marking, nominal mass, unit, error, uncertainty and k must be there;
// a missing set, class, certificate, date or drift is empty. Fields are separated by commas,
// semicolons or tabs, whichever the header line's names are separated by, and may be quoted as RFC
// 4180 quotes them (so a decimal comma in a comma-separated file is quoted). The text is UTF-8,
// with or without a byte order mark, or else Windows-1250, which a Polish spreadsheet saves CSV in;
// lines end with LF or CRLF. A unit or class is read whatever its case, and a date may also be
// written DD.MM.YYYY.

// The largest CSV file read, in bytes, and the most rows after its header.
constexpr std::size_t kMaxStandardsCsvBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxStandardsCsvRows = StandardsLibrary::kMostStandards;

// A row that was not read.
struct CsvRefusedRow
{
    std::size_t row; // its number in the file as a spreadsheet numbers it: the header is row 1
    wxString reason; // in Polish: each fault of the row, a whole sentence, in column order
};

// What a CSV file holds.
struct StandardsCsvRead
{
    std::vector<LibraryStandard> read; // each accepted by CheckLibraryStandard, in the file's order
    std::vector<CsvRefusedRow> refused;
    wxString fault; // why no row could be read at all, in Polish, a phrase to follow a colon
};

// Reads a CSV file's bytes. Each row is checked as the library checks a standard, and a refused
// row names every fault LibraryStandardFaults finds in it; a row that repeats the set and marking
// of an earlier one is refused, and so is a row with a quote left open. Blank rows are passed
// over, though they count in the numbering.
[[nodiscard]] StandardsCsvRead ReadStandardsCsv(std::string_view bytes);

// The library as a CSV file that ReadStandardsCsv reads back the same and a spreadsheet opens as
// it is: UTF-8 with a byte order mark, semicolons, the Polish column names, CRLF line ends.
[[nodiscard]] std::string StandardsCsv(const StandardsLibrary& library);

#endif // GRAVIK_CORE_STANDARDSCSV_H
