#include "core/library/StandardsCsv.h"

#include "calc/Numbers.h"
#include "calc/TextChars.h"
#include "core/files/FileFaults.h"
#include "core/text/Windows1250.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace
{

// The columns, in the order the export writes them.
enum Column
{
    Marking,
    Set,
    NominalMass,
    Unit,
    Class,
    Error,
    Uncertainty,
    Coefficient,
    Certificate,
    ValidUntil,
    Drift,
    ColumnCount
};

struct ColumnName
{
    const wchar_t* polish;
    const char* english;
    wxString LibraryStandard::*field;
    bool required;
    bool number; // the others are text, which a spreadsheet must not take for a formula
};

const ColumnName kColumns[ColumnCount] = {
    {kMarkingName, "marking", &LibraryStandard::marking, true, false},
    {kSetName, "set", &LibraryStandard::set, false, false},
    {kNominalMassName, "nominal", &LibraryStandard::nominalMass, true, true},
    {kUnitName, "unit", &LibraryStandard::unit, true, false},
    {kClassName, "class", &LibraryStandard::massClass, false, false},
    {kErrorName, "error", &LibraryStandard::error, true, true},
    {kUncertaintyName, "uncertainty", &LibraryStandard::uncertainty, true, true},
    {kCoefficientName, "k", &LibraryStandard::coefficient, true, true},
    {kCertificateName, "certificate", &LibraryStandard::certificate, false, false},
    {kValidUntilName, "valid until", &LibraryStandard::validUntil, false, false},
    {kDriftName, "drift", &LibraryStandard::drift, false, true},
};

const wchar_t kSeparators[] = {L';', L'\t', L','};

// A column's name as it is compared: lower case, Polish letters without their marks, no blanks,
// so that "Niepewnosc  rozszerzona" and "NIEPEWNOŚĆ ROZSZERZONA" are one name.
std::wstring Folded(const std::wstring& name)
{
    static const std::wstring polish = L"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    static const std::wstring plain = L"acelnoszzacelnoszz";
    std::wstring folded;
    for (wchar_t c : name)
    {
        if (IsCsvBlank(c) || c == L'_')
            continue;
        const std::size_t at = polish.find(c);
        if (at != std::wstring::npos)
            c = plain[at];
        else if (c >= L'A' && c <= L'Z')
            c = wchar_t(c - L'A' + L'a');
        folded += c;
    }
    return folded;
}

// The column a header's name names, if it names one.
std::optional<Column> ColumnNamed(const std::wstring& name)
{
    const std::wstring folded = Folded(name);
    for (int column = 0; column < ColumnCount; ++column)
        if (folded == Folded(kColumns[column].polish) ||
            folded == Folded(wxString(kColumns[column].english).ToStdWstring()))
            return Column(column);
    return std::nullopt;
}

// One record of the file: its fields, and whether a quote was left open to the end.
struct Record
{
    std::vector<std::wstring> fields;
    bool quoteOpen = false;
};

// Reads the record starting at `at` (RFC 4180; blanks around a field, outside its quotes, are
// dropped) and moves `at` past its line end.
Record ReadRecord(const std::wstring& text, std::size_t& at, wchar_t separator)
{
    Record record;
    for (;;)
    {
        std::wstring field;
        while (at < text.size() && IsCsvBlank(text[at]) && text[at] != separator)
            ++at;
        if (at < text.size() && text[at] == L'"')
        {
            for (++at;; ++at)
            {
                if (at >= text.size())
                {
                    record.quoteOpen = true;
                    record.fields.push_back(field);
                    return record;
                }
                if (text[at] == L'"' && (at + 1 >= text.size() || text[at + 1] != L'"'))
                    break;
                if (text[at] == L'"')
                    ++at;
                field += text[at];
            }
            ++at;
        }
        // An unquoted field, or whatever a careless writer put after the closing quote; blanks
        // after it are dropped, those inside the quotes kept.
        const std::size_t from = at;
        while (at < text.size() && text[at] != separator && text[at] != L'\n' && text[at] != L'\r')
            ++at;
        std::size_t to = at;
        while (to > from && IsCsvBlank(text[to - 1]))
            --to;
        field.append(text, from, to - from);
        record.fields.push_back(std::move(field));
        if (at < text.size() && text[at] == separator)
        {
            ++at;
            continue;
        }
        if (at < text.size() && text[at] == L'\r')
            ++at;
        if (at < text.size() && text[at] == L'\n')
            ++at;
        return record;
    }
}

// Whether a record holds nothing: a spreadsheet's empty row is a line of separators.
bool IsBlankRecord(const Record& record)
{
    if (record.quoteOpen)
        return false;
    for (const std::wstring& field : record.fields)
        if (!field.empty())
            return false;
    return true;
}

// Whether the line starting at `at` holds nothing but blanks and separators of any kind, and
// where the next one starts.
bool IsBlankLine(const std::wstring& text, std::size_t& at)
{
    bool blank = true;
    for (; at < text.size() && text[at] != L'\n' && text[at] != L'\r'; ++at)
        blank &= IsCsvBlank(text[at]) ||
                 std::wstring_view(kSeparators, 3).find(text[at]) != std::wstring_view::npos;
    if (at < text.size() && text[at] == L'\r')
        ++at;
    if (at < text.size() && text[at] == L'\n')
        ++at;
    return blank;
}

// The file's text: UTF-8 (its byte order mark dropped), or else Windows-1250, the code page a
// Polish spreadsheet saves "CSV" in.
std::optional<std::wstring> Decode(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (bytes.empty())
        return std::wstring();
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (!text.empty())
        return text.ToStdWstring();
    const std::optional<wxString> windows1250 = DecodeWindows1250(bytes);
    if (!windows1250)
        return std::nullopt;
    return windows1250->ToStdWstring();
}

// Where each column is in the header, or nothing for a column it lacks.
using Layout = std::array<std::optional<std::size_t>, ColumnCount>;

std::size_t Known(const Layout& layout)
{
    std::size_t known = 0;
    for (const auto& at : layout)
        known += at.has_value();
    return known;
}

Layout LayoutOf(const Record& header)
{
    Layout layout;
    for (std::size_t i = 0; i < header.fields.size(); ++i)
        if (const std::optional<Column> column = ColumnNamed(header.fields[i]))
            if (!layout[*column])
                layout[*column] = i;
    return layout;
}

// "DD.MM.YYYY", which a Polish spreadsheet makes of a date, as "YYYY-MM-DD"; anything else as it
// is, for the check to judge.
wxString IsoDate(const wxString& date)
{
    if (date.length() != 10 || date[2] != '.' || date[5] != '.')
        return date;
    return date.Mid(6, 4) + "-" + date.Mid(3, 2) + "-" + date.Mid(0, 2);
}

// Whether a spreadsheet opening a cell of `text` would take it for a formula.
bool StartsAFormula(const wxString& text)
{
    return !text.empty() && wxString("=+-@").Find(text[0]) != wxNOT_FOUND;
}

// A cell of a text column as the export writes it: one a spreadsheet would take for a formula
// is kept text by an apostrophe before it.
wxString GuardedText(const wxString& text)
{
    return StartsAFormula(text) ? "'" + text : text;
}

// A cell of a text column as it is read: the apostrophe GuardedText put before it dropped.
wxString UnguardedText(const wxString& cell)
{
    return cell.StartsWith("'") && StartsAFormula(cell.Mid(1)) ? cell.Mid(1) : cell;
}

LibraryStandard StandardOf(const Record& record, const Layout& layout)
{
    LibraryStandard standard;
    for (int column = 0; column < ColumnCount; ++column)
        if (layout[column] && *layout[column] < record.fields.size())
        {
            const wxString cell(record.fields[*layout[column]]);
            standard.*kColumns[column].field = kColumns[column].number ? cell : UnguardedText(cell);
        }
    standard.unit.MakeLower();
    standard.massClass.MakeUpper();
    standard.validUntil = IsoDate(standard.validUntil);
    return standard;
}

wxString JoinedSentences(const std::vector<wxString>& sentences)
{
    wxString joined;
    for (const wxString& sentence : sentences)
        joined << (joined.empty() ? "" : " ") << sentence;
    return joined;
}

wxString Row(std::size_t row)
{
    return FormatInt(long(row));
}

// A field as the export writes it: quoted when it holds what would end it or what the reader
// would drop.
std::string CsvField(const wxString& value)
{
    const std::string text = value.utf8_string();
    const bool quote = text.find_first_of(";\"\r\n") != std::string::npos ||
                       (!text.empty() &&
                        (IsCsvBlank(wchar_t(text.front())) || IsCsvBlank(wchar_t(text.back())))) ||
                       text.find("\xC2\xA0") != std::string::npos;
    if (!quote)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

StandardsCsvRead ReadStandardsCsv(std::string_view bytes)
{
    StandardsCsvRead read;
    if (bytes.size() > kMaxStandardsCsvBytes)
    {
        read.fault = kFileTooLarge;
        return read;
    }
    const std::optional<std::wstring> text = Decode(bytes);
    if (!text)
    {
        read.fault = L"plik nie jest tekstem w UTF-8 ani w Windows-1250";
        return read;
    }

    // The header is the first line that is not blank; its separator is the one that makes the
    // most of its fields names of columns.
    std::size_t row = 0;
    std::size_t at = 0;
    std::size_t headerAt = 0;
    for (std::size_t next = 0; headerAt < text->size() && IsBlankLine(*text, next); headerAt = next)
        ++row;
    ++row;
    wchar_t separator = 0;
    Layout layout;
    for (const wchar_t candidate : kSeparators)
    {
        std::size_t next = headerAt;
        const Layout found = LayoutOf(ReadRecord(*text, next, candidate));
        if (Known(found) > Known(layout))
        {
            layout = found;
            separator = candidate;
            at = next;
        }
    }
    if (headerAt >= text->size())
    {
        read.fault = L"plik jest pusty";
        return read;
    }
    if (Known(layout) == 0)
    {
        read.fault = L"w pierwszym wierszu nie ma nazw kolumn wzorców";
        return read;
    }
    for (int column = 0; column < ColumnCount; ++column)
        if (kColumns[column].required && !layout[column])
        {
            read.fault = wxString(L"brak kolumny „") + kColumns[column].polish + L"”";
            return read;
        }

    std::map<std::pair<wxString, wxString>, std::size_t> rowOf;
    while (at < text->size())
    {
        ++row;
        const Record record = ReadRecord(*text, at, separator);
        if (IsBlankRecord(record))
            continue;
        if (read.read.size() + read.refused.size() >= kMaxStandardsCsvRows)
        {
            read = StandardsCsvRead();
            read.fault = L"plik ma zbyt wiele wierszy";
            return read;
        }
        if (record.quoteOpen)
        {
            read.refused.push_back({row, L"Cudzysłów otwarty w tym wierszu nie został zamknięty."});
            break;
        }
        const LibraryStandard standard = StandardOf(record, layout);
        if (const std::vector<wxString> faults = LibraryStandardFaults(standard); !faults.empty())
        {
            read.refused.push_back({row, JoinedSentences(faults)});
            continue;
        }
        const auto [earlier, added] =
            rowOf.emplace(std::make_pair(standard.set, standard.marking), row);
        if (!added)
        {
            read.refused.push_back({row, L"Ten sam wzorzec (zestaw „" + standard.set +
                                             L"”, oznaczenie „" + standard.marking +
                                             L"”) jest już w wierszu " + Row(earlier->second) +
                                             L"."});
            continue;
        }
        read.read.push_back(standard);
    }
    return read;
}

std::string StandardsCsv(const StandardsLibrary& library)
{
    std::string csv = "\xEF\xBB\xBF";
    for (int column = 0; column < ColumnCount; ++column)
        csv += (column > 0 ? ";" : "") + CsvField(kColumns[column].polish);
    csv += "\r\n";
    for (const LibraryStandard& standard : library.Standards())
    {
        for (int column = 0; column < ColumnCount; ++column)
        {
            const wxString& value = standard.*kColumns[column].field;
            csv += (column > 0 ? ";" : "") +
                   CsvField(kColumns[column].number ? value : GuardedText(value));
        }
        csv += "\r\n";
    }
    return csv;
}
