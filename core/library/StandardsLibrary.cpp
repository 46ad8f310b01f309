/*
 * Holds mass standards in one list sorted by set, nominal mass and marking, with set and marking
 * together unique, and carries it to and from a versioned JSON file. A single change is checked in
 * full before the list is touched, then goes straight to its sorted place; a bulk import works by
 * position and sorts once at the end. Reading brings an older file up to date, checks its entries
 * and hands them to that import, so their order in the file does not matter. Loading sets aside a
 * file it cannot use.
 */
#include "core/library/StandardsLibrary.h"

#include "calc/Numbers.h"
#include "core/files/DurableFile.h"
#include "core/files/FileAside.h"
#include "core/files/FileFaults.h"
#include "core/files/FileText.h"
#include "core/files/JsonEnvelope.h"
#include "core/files/JsonWriter.h"
#include "core/text/DecimalMass.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace
{

using Json = nlohmann::json;

const char kFormat[] = "gravik-standards";
// Raising this needs a new step in kSteps, or the static_assert below fails to compile.
constexpr int kVersion = 2;

// A standard's fields as the file names them.
struct FieldKey
{
    const char* key;
    wxString LibraryStandard::*field;
};

// Both the writer and the reader walk this table, and the reader refuses an entry that lacks one
// of these keys. A field added here therefore needs a step that fills it in older files, and a
// renamed key makes existing files unreadable without one.
const FieldKey kFieldKeys[] = {
    {"marking", &LibraryStandard::marking},
    {"set", &LibraryStandard::set},
    {"nominalMass", &LibraryStandard::nominalMass},
    {"unit", &LibraryStandard::unit},
    {"class", &LibraryStandard::massClass},
    {"error", &LibraryStandard::error},
    {"uncertainty", &LibraryStandard::uncertainty},
    {"coefficient", &LibraryStandard::coefficient},
    {"certificate", &LibraryStandard::certificate},
    {"validUntil", &LibraryStandard::validUntil},
    {"drift", &LibraryStandard::drift},
};

// Enough values for any library (each standard an object of its fields), and far deeper than a
// library goes, so that a file made to exhaust the memory or the stack is refused as it is read.
constexpr std::size_t kMaxValues =
    (std::size(kFieldKeys) + 2) * StandardsLibrary::kMostStandards + 16;
constexpr int kMaxDepth = 8;
const JsonEnvelope kEnvelope = {kMaxStandardsLibraryBytes, kMaxValues, kMaxDepth,
                                L"biblioteką wzorców",     kFormat,    kVersion};

// The steps that bring an older version up to the next, filling what the next added with what
// the older meant; what they cannot fill (a list that is no list, an entry that is no object)
// they leave, for the reader to refuse.

// Before the drift: a standard's drift unknown.
void AddDrift(Json& root)
{
    // Runs before the reader has checked anything, so each type is tested here first.
    const auto standards = root.find("standards");
    if (standards == root.end() || !standards->is_array())
        return;
    for (Json& standard : *standards)
        if (standard.is_object())
            standard["drift"] = "";
}

// What each version from 2 up added, oldest first.
using Step = void (*)(Json& root);
// The step at position n takes version n + 1 to n + 2: AddDrift, at 0, takes 1 to 2.
const Step kSteps[] = {AddDrift};
static_assert(std::size(kSteps) == kVersion - 1);

// Standards with no set count as a group of their own, in which a marking may also occur only
// once.
wxString Duplicate(const LibraryStandard& standard)
{
    return (standard.set.empty() ? wxString(L"Poza zestawami")
                                 : L"Zestaw „" + standard.set + L"”") +
           L" ma już wzorzec o oznaczeniu „" + standard.marking + L"”.";
}

// The standard's place in a fault: its number in the file.
wxString Which(std::size_t index)
{
    return L"wzorzec nr " + FormatInt(long(index + 1));
}

// A refusal's sentence as a phrase to follow a colon: from a small letter, without its stop.
wxString AsPhrase(wxString sentence)
{
    if (sentence.EndsWith("."))
        sentence.RemoveLast();
    // "Zestaw „A” ma już wzorzec." comes out as "zestaw „A” ma już wzorzec", ready to stand after
    // "wzorzec nr 3: ".
    if (!sentence.empty())
        sentence[0] = wxString(sentence[0]).Lower()[0];
    return sentence;
}

// A standard's nominal mass for the order: exactly, in one unit, so that 0.5 kg goes after
// 200 g and 0.1 + 0.2 never meets binary rounding.
std::optional<Decimal> Mass(const LibraryStandard& standard)
{
    return MassIn(standard.nominalMass, standard.unit, "mg");
}

// Whether `a`, of nominal mass `massA`, goes before `b`, of `massB`.
bool Before(const LibraryStandard& a, const std::optional<Decimal>& massA, const LibraryStandard& b,
            const std::optional<Decimal>& massB)
{
    // An empty set name compares lowest, so standards outside any set come first.
    if (a.set != b.set)
        return a.set < b.set;
    // A mass that cannot be read (never one a library accepted) goes last.
    if (!massA || !massB)
        return massA && !massB;
    // Zero means equal masses, as for 1 kg and 1000 g, and leaves the decision to the marking.
    if (const int mass = CompareDecimal(*massA, *massB))
        return mass < 0;
    // A marking goes before a longer one that begins with it: "2" before "2*".
    return a.marking < b.marking;
}

} // namespace

// Reads both masses on every call, which suits the few comparisons of one insertion; SortAll calls
// Before with masses it has already read.
bool StandardBefore(const LibraryStandard& a, const LibraryStandard& b)
{
    return Before(a, Mass(a), b, Mass(b));
}

std::optional<std::size_t> StandardsLibrary::Find(const wxString& set,
                                                  const wxString& marking) const
{
    // A linear search, because within a set the list is ordered by mass before marking and so
    // cannot be halved by marking.
    for (std::size_t i = 0; i < m_standards.size(); ++i)
        if (m_standards[i].set == set && m_standards[i].marking == marking)
            return i;
    return std::nullopt;
}

std::optional<wxString> StandardsLibrary::Add(const LibraryStandard& standard)
{
    if (std::optional<wxString> refusal = CheckLibraryStandard(standard))
        return refusal;
    if (Find(standard.set, standard.marking))
        return Duplicate(standard);
    // Tested after the duplicate, so a full library still names a repeated marking as the reason.
    if (m_standards.size() >= kMostStandards)
        return wxString(L"Biblioteka wzorców jest pełna.");
    Insert(standard);
    return std::nullopt;
}

// An index past the end means a new standard. The edited one may land at another position, so
// indexes held from before the call may no longer fit.
std::optional<wxString> StandardsLibrary::Edit(std::size_t index, const LibraryStandard& standard)
{
    if (index >= m_standards.size())
        return Add(standard);
    if (std::optional<wxString> refusal = CheckLibraryStandard(standard))
        return refusal;
    // Finding the standard at `index` itself is no clash: it only means that set and marking were
    // left as they were.
    const std::optional<std::size_t> same = Find(standard.set, standard.marking);
    if (same && *same != index)
        return Duplicate(standard);
    // Taken out and inserted again rather than overwritten, since a new set, mass or marking can
    // change its place. All refusals come earlier, so a refused edit leaves the list as it was.
    m_standards.erase(m_standards.begin() + std::ptrdiff_t(index));
    Insert(standard);
    return std::nullopt;
}

void StandardsLibrary::Delete(std::size_t index)
{
    if (index < m_standards.size())
        m_standards.erase(m_standards.begin() + std::ptrdiff_t(index));
}

// Adds or replaces by set and marking and returns how many standards held before the call were
// replaced. Those that fail the check, or find the library full, are skipped without a report.
std::size_t StandardsLibrary::Import(const std::vector<LibraryStandard>& standards)
{
    std::map<std::pair<wxString, wxString>, std::size_t> where;
    for (std::size_t i = 0; i < m_standards.size(); ++i)
        where.emplace(std::make_pair(m_standards[i].set, m_standards[i].marking), i);
    // One flag for each standard held before the import; those appended during it have positions
    // past the end of this vector and are not counted.
    std::vector<bool> renewed(m_standards.size());
    std::size_t replaced = 0;
    for (const LibraryStandard& standard : standards)
    {
        if (CheckLibraryStandard(standard))
            continue;
        // The size is the position a new standard will get if appended. When the library is full
        // the entry is erased again, or a later repeat would index past the end of the list.
        const auto [at, added] =
            where.emplace(std::make_pair(standard.set, standard.marking), m_standards.size());
        if (!added)
        {
            // The last of several repeats wins. If the library holds "2" and the import brings "2"
            // twice, the second overwrites the first and the count stays 1.
            m_standards[at->second] = standard;
            if (at->second < renewed.size() && !renewed[at->second])
            {
                renewed[at->second] = true;
                ++replaced;
            }
        }
        else if (m_standards.size() < kMostStandards)
            m_standards.push_back(standard);
        else
            where.erase(at);
    }
    // Only now may standards move, since the positions in `where` had to hold throughout the loop.
    SortAll();
    return replaced;
}

void StandardsLibrary::SortAll()
{
    // Each mass read once, not at each of the n log n comparisons.
    struct Keyed
    {
        std::optional<Decimal> mass;
        LibraryStandard standard;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_standards.size());
    // The mass is read before the standard is moved from: a braced list is evaluated left to
    // right.
    for (LibraryStandard& standard : m_standards)
        keyed.push_back({Mass(standard), std::move(standard)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return Before(a.standard, a.mass, b.standard, b.mass);
    });
    m_standards.clear();
    for (Keyed& each : keyed)
        m_standards.push_back(std::move(each.standard));
}

// The binary search relies on the list being sorted already. Checking the standard and its
// uniqueness is left to the caller.
void StandardsLibrary::Insert(const LibraryStandard& standard)
{
    m_standards.insert(
        std::upper_bound(m_standards.begin(), m_standards.end(), standard, StandardBefore),
        standard);
}

std::string StandardsLibraryJson(const StandardsLibrary& library)
{
    JsonWriter json;
    json.BeginObject();
    json.Member("format", kFormat);
    json.Member("version", kVersion);
    json.Key("standards");
    json.BeginArray();
    for (const LibraryStandard& standard : library.Standards())
    {
        json.BeginObject();
        // Empty fields are written too, because the reader takes a missing key for a fault.
        for (const FieldKey& field : kFieldKeys)
            json.Member(field.key, standard.*field.field);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Finish();
}

// All or nothing: the first fault ends the reading with `library` unset, and the fault names the
// entry by its number.
StandardsLibraryRead ReadStandardsLibraryJson(std::string_view text)
{
    StandardsLibraryRead read;
    JsonEnvelopeRead<Json> file = ReadJsonEnvelope<Json>(kEnvelope, text);
    if (!file.fault.empty())
    {
        read.fault = file.fault;
        return read;
    }
    // A version 1 file runs kSteps[0]; a file of the current version runs none.
    for (int version = file.version; version < kVersion; ++version)
        kSteps[version - 1](file.root);
    const Json& root = file.root;
    const auto standards = root.find("standards");
    if (standards == root.end() || !standards->is_array())
    {
        read.fault = FieldOfWrongTypeOrMissing("standards");
        return read;
    }
    // Import would silently leave out whatever exceeds the limit, so a longer list is refused
    // here.
    if (standards->size() > StandardsLibrary::kMostStandards)
    {
        read.fault = kFileTooLarge;
        return read;
    }

    std::vector<LibraryStandard> all(standards->size());
    std::map<std::pair<wxString, wxString>, std::size_t> where;
    for (std::size_t i = 0; i < standards->size(); ++i)
    {
        const Json& entry = (*standards)[i];
        if (!entry.is_object())
        {
            read.fault = Which(i) + L" ma niewłaściwy typ";
            return read;
        }
        LibraryStandard& standard = all[i];
        for (const FieldKey& field : kFieldKeys)
        {
            const auto found = entry.find(field.key);
            if (found == entry.end() || !found->is_string())
            {
                read.fault = Which(i) + L": " + FieldOfWrongTypeOrMissing(field.key);
                return read;
            }
            // get_ref throws on a value of another type, which the is_string test above rules out.
            standard.*field.field = wxString::FromUTF8(found->get_ref<const std::string&>());
        }
        std::optional<wxString> refusal = CheckLibraryStandard(standard);
        // Import would let the later of two equal entries replace the earlier, so a repeat must be
        // caught before it.
        if (!refusal && !where.emplace(std::make_pair(standard.set, standard.marking), i).second)
            refusal = Duplicate(standard);
        if (refusal)
        {
            read.fault = Which(i) + L": " + AsPhrase(*refusal);
            return read;
        }
    }
    StandardsLibrary library;
    // Every entry is checked and unique by now, so this drops and replaces nothing; it puts them
    // in order.
    library.Import(all);
    read.library = std::move(library);
    return read;
}

// With no data folder the path is empty, which loading takes for no saved library and saving
// refuses.
wxString StandardsLibraryPath()
{
    const wxString folder = DataFolder();
    return folder.empty() ? folder : wxFileName(folder, "standards", "json").GetFullPath();
}

StandardsLibraryLoad LoadStandardsLibrary(const wxString& path, const wxDateTime& now)
{
    StandardsLibraryLoad load;
    // Keeps wxWidgets from showing its own messages until the function returns; a failure is told
    // through `notice`.
    wxLogNull quiet;
    // No file yet is no fault, so there is no notice.
    if (path.empty() || !wxFileExists(path))
        return load;
    std::string text;
    wxString fault;
    if (ReadFileText(path, kMaxStandardsLibraryBytes, text, fault))
    {
        StandardsLibraryRead read = ReadStandardsLibraryJson(text);
        if (read.library)
        {
            load.library = std::move(*read.library);
            return load;
        }
        fault = read.fault;
    }
    // Reached both when the file cannot be read and when its content is refused, with `fault`
    // saying which.
    load.notice = SetAsideWithNotice(path, now, L"biblioteki wzorców", fault);
    return load;
}

bool SaveStandardsLibrary(const wxString& path, const StandardsLibrary& library, wxString& reason)
{
    if (path.empty())
    {
        reason = L"nie znaleziono folderu danych użytkownika";
        return false;
    }
    // The folder must exist before the file can be written into it; if making it fails, the &&
    // skips the write.
    return MakePrivateFolder(wxFileName(path).GetPath(), reason) &&
           ReplaceFileAtomically(path, StandardsLibraryJson(library), FileReaders::OwnerOnly,
                                 reason);
}
