/*
 * Turns a calibration into JSON text and back, keeping its values as the texts that were typed.
 * Writing builds the tree from one helper per part and dumps it. Reading bounds the size, depth
 * and number of values first, then checks format and version, and only then walks the tree with a
 * Reader, whose first fault ends the work. The caller's document sets the format name, the newest
 * version accepted and whether a file name is kept. A failed read hands back the fault alone.
 */
#include "core/CalibrationJson.h"

#include "calc/Numbers.h"
#include "core/WeightCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace
{

// Written in the order a reader expects: what the file is first.
using Json = nlohmann::ordered_json;

// Far beyond a real calibration, and small enough that a file built to exhaust memory cannot.
constexpr std::size_t kMaxValues = 1'000'000;
// These three limits hold for one list at a time, so every point's basis may again have as many
// standards and readings; the total is bounded by kMaxValues.
constexpr std::size_t kMaxStandards = 10'000;
constexpr std::size_t kMaxReadings = 100'000;
constexpr std::size_t kMaxPoints = 100'000;
// The values lie at most this deep: the root, the points, a point, its basis, the basis's
// standards, a standard, its texts.
constexpr int kMaxDepth = 6;

// The time of the last change as written: UTC, to the second, in ISO 8601.
const char kTimeFormat[] = "%Y-%m-%dT%H:%M:%SZ";

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

Json FieldsJson(const PointFields& fields)
{
    // A braced list made only of pairs that start with a string becomes a JSON object, not an
    // array.
    return {{"minLoad", Utf8(fields.minLoad)},
            {"maxLoad", Utf8(fields.maxLoad)},
            {"readingUnit", Utf8(fields.readingUnit)},
            {"currentLoad", Utf8(fields.currentLoad)},
            {"coefficient", Utf8(fields.coefficient)}};
}

Json StandardJson(const WeightFields& standard)
{
    return {{"nominalMass", Utf8(standard.nominalMass)},
            {"error", Utf8(standard.error)},
            {"uncertainty", Utf8(standard.uncertainty)},
            {"coefficient", Utf8(standard.coefficient)}};
}

Json StandardsJson(const std::vector<WeightFields>& standards)
{
    // Made an array explicitly: a default Json is null, and an empty list written as null would be
    // refused by Reader::List when read back.
    Json list = Json::array();
    for (const WeightFields& standard : standards)
        list.push_back(StandardJson(standard));
    return list;
}

Json ReadingsJson(const std::vector<wxString>& readings)
{
    Json list = Json::array();
    for (const wxString& reading : readings)
        list.push_back(Utf8(reading));
    return list;
}

// Without its basis a point has the shape that ReadPoints accepts only from versions before
// document.firstRecordVersion.
Json PointJson(const StoredPoint& point, bool withBasis)
{
    Json json = {{"load", Utf8(point.row.load)},
                 {"error", Utf8(point.row.error)},
                 {"uncertainty", Utf8(point.row.uncertainty)}};
    if (withBasis)
        json["basis"] = {{"standards", StandardsJson(point.basis.standards)},
                         {"readings", ReadingsJson(point.basis.readings)},
                         {"coefficient", Utf8(point.basis.coefficient)},
                         {"readingUnit", Utf8(point.basis.readingUnit)}};
    return json;
}

Json IdentificationJson(const Identification& identification)
{
    // The texts and kIdentification run in step: text i goes under the key at i, and
    // ReadIdentification pairs them the same way. The file depends on the keys, not on their
    // positions.
    Json json = Json::object();
    for (std::size_t i = 0; i < identification.size(); ++i)
        json[kIdentification[i].key] = Utf8(identification[i]);
    return json;
}

// Faults count entries from one, so index 0 is shown as "1"; field names such as standards[0] keep
// the index from zero.
wxString Ordinal(std::size_t index)
{
    return FormatInt(long(index + 1));
}

// Reads the parts of a parsed calibration; the first fault found stops it.
class Reader
{
public:
    // Empty as long as nothing has failed. ReadCalibrationJson tests it between its steps, so a
    // step that fails must set it.
    wxString fault;

    // The text under `key` of `object`, named `name` in a fault.
    bool Text(const Json& object, const char* key, const wxString& name, wxString& text)
    {
        // A missing key and a value of another type, null included, give the same fault, and
        // `text` is then left as it was.
        const auto found = object.find(key);
        if (found == object.end() || !found->is_string())
            return WrongType(name);
        text = wxString::FromUTF8(found->get_ref<const std::string&>());
        return true;
    }

    // The list under `key`, named `name` in a fault, of at most `most` entries.
    const Json* List(const Json& parent, const char* key, const wxString& name, std::size_t most,
                     const wxString& tooMany)
    {
        const auto found = parent.find(key);
        if (found == parent.end() || !found->is_array())
        {
            WrongType(name);
            return nullptr;
        }
        // Checked before the caller converts a single entry, so an overlong list costs no further
        // work.
        if (found->size() > most)
        {
            Fail(tooMany);
            return nullptr;
        }
        // Points into the parsed tree, so it holds only while the root lives and is not changed.
        return &*found;
    }

    const Json* Object(const Json& parent, const char* key, const wxString& name)
    {
        // Null with the fault set when the key is missing or holds no object; callers test the
        // pointer before they use it.
        const auto found = parent.find(key);
        if (found == parent.end() || !found->is_object())
        {
            WrongType(name);
            return nullptr;
        }
        return &*found;
    }

    // The result is always false, so a caller can record the fault and give up in one return
    // statement. A second call would replace the first fault, which is why callers stop at once.
    bool Fail(const wxString& why)
    {
        fault = why;
        return false;
    }

    bool WrongType(const wxString& name)
    {
        return Fail(L"pole „" + name + L"” ma niewłaściwy typ lub go brak");
    }
};

bool ReadIdentification(Reader& reader, const Json& root, Identification& identification)
{
    // Texts read before a fault stay in `identification`; the caller drops the whole calibration
    // then.
    const Json* object = reader.Object(root, "identification", "identification");
    if (!object)
        return false;
    for (std::size_t i = 0; i < identification.size(); ++i)
        if (!reader.Text(*object, kIdentification[i].key,
                         wxString("identification.") + kIdentification[i].key, identification[i]))
            return false;
    return true;
}

bool ReadFields(Reader& reader, const Json& root, PointFields& fields)
{
    const Json* object = reader.Object(root, "fields", "fields");
    // The && chain keeps a null object from being dereferenced and stops at the first field that
    // fails, so its fault is the one reported.
    return object && reader.Text(*object, "minLoad", "fields.minLoad", fields.minLoad) &&
           reader.Text(*object, "maxLoad", "fields.maxLoad", fields.maxLoad) &&
           reader.Text(*object, "readingUnit", "fields.readingUnit", fields.readingUnit) &&
           reader.Text(*object, "currentLoad", "fields.currentLoad", fields.currentLoad) &&
           reader.Text(*object, "coefficient", "fields.coefficient", fields.coefficient);
}

// The standards pass the checks of a standard typed into the dialog, whatever the load limits
// now: a standard stays on the pan when the limits change after it was accepted.
// `where` names the object the list is in and `of` what the entries belong to, for a fault: both
// empty for the root's.
bool ReadStandards(Reader& reader, const Json& parent, const wxString& where, const wxString& of,
                   std::vector<WeightFields>& standards)
{
    const Json* list =
        reader.List(parent, "standards", where + "standards", kMaxStandards, L"zbyt wiele wzorców");
    if (!list)
        return false;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        // The full path of the entry: with `where` "points[2].basis." and i = 0 it is
        // "points[2].basis.standards[0]", and a bad error text in it is reported as
        // "points[2].basis.standards[0].error".
        const wxString name = where + "standards[" + FormatInt(long(i)) + "]";
        if (!entry.is_object())
            return reader.WrongType(name);
        WeightFields standard;
        if (!reader.Text(entry, "nominalMass", name + ".nominalMass", standard.nominalMass) ||
            !reader.Text(entry, "error", name + ".error", standard.error) ||
            !reader.Text(entry, "uncertainty", name + ".uncertainty", standard.uncertainty) ||
            !reader.Text(entry, "coefficient", name + ".coefficient", standard.coefficient))
            return false;
        // Run only once all four texts are there, so a missing text is reported by its field name
        // and a bad value by the standard's number.
        if (CheckStandard(standard).refusal)
            return reader.Fail(L"wzorzec nr " + Ordinal(i) + of + L" jest niepoprawny");
        standards.push_back(standard);
    }
    return true;
}

// `where` and `of` work as in ReadStandards.
bool ReadReadings(Reader& reader, const Json& parent, const wxString& where, const wxString& of,
                  std::vector<wxString>& readings)
{
    const Json* list =
        reader.List(parent, "readings", where + "readings", kMaxReadings, L"zbyt wiele pomiarów");
    if (!list)
        return false;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        if (!entry.is_string())
            return reader.WrongType(where + "readings[" + FormatInt(long(i)) + "]");
        const wxString reading = wxString::FromUTF8(entry.get_ref<const std::string&>());
        // The same rule as for a number typed into a field: "12,5" passes and is kept with its
        // comma, while an empty text, "inf", a hexadecimal number or a trailing blank is refused.
        if (!ReadNumber(reading).ok)
            return reader.Fail(L"pomiar nr " + Ordinal(i) + of + L" jest niepoprawny");
        readings.push_back(reading);
    }
    return true;
}

// A point's basis, which versions before it was kept lack.
bool ReadBasis(Reader& reader, const Json& point, const wxString& name, std::size_t index,
               PointBasis& basis)
{
    // Ends in a point so that a key can follow directly; `of` starts with a space because it comes
    // right after an ordinal.
    const wxString where = name + ".basis.";
    const wxString of = L" punktu wzorcowania nr " + Ordinal(index);
    const Json* object = reader.Object(point, "basis", name + ".basis");
    return object && ReadStandards(reader, *object, where, of, basis.standards) &&
           ReadReadings(reader, *object, where, of, basis.readings) &&
           reader.Text(*object, "coefficient", where + "coefficient", basis.coefficient) &&
           reader.Text(*object, "readingUnit", where + "readingUnit", basis.readingUnit);
}

// `withBasis` tells whether the file's version keeps a basis: if so, a point without one is a
// fault; if not, a basis is not even looked for.
bool ReadPoints(Reader& reader, const Json& root, bool withBasis, std::vector<StoredPoint>& points)
{
    const Json* list =
        reader.List(root, "points", "points", kMaxPoints, L"zbyt wiele punktów wzorcowania");
    if (!list)
        return false;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        const wxString name = "points[" + FormatInt(long(i)) + "]";
        if (!entry.is_object())
            return reader.WrongType(name);
        PointRow point;
        if (!reader.Text(entry, "load", name + ".load", point.load) ||
            !reader.Text(entry, "error", name + ".error", point.error) ||
            !reader.Text(entry, "uncertainty", name + ".uncertainty", point.uncertainty))
            return false;
        // One cell that gives no number refuses the point, and with it the whole file, rather than
        // leaving a gap in the table.
        if (!CellNumberOf(point.load) || !CellNumberOf(point.error) ||
            !CellNumberOf(point.uncertainty))
            return reader.Fail(L"punkt wzorcowania nr " + Ordinal(i) + L" jest niepoprawny");
        // Stays default-constructed for a version without bases, so every stored point has one, if
        // only an empty one.
        PointBasis basis;
        if (withBasis && !ReadBasis(reader, entry, name, i, basis))
            return false;
        points.push_back({point, std::move(basis)});
    }
    return true;
}

} // namespace

// The time is converted to UTC on writing and back by ReadCalibrationJson: 14:30:00 in a zone two
// hours ahead is written as 12:30:00Z and read there as 14:30:00 again.
std::string CalibrationJson(const CalibrationDocument& document, const Calibration& calibration,
                            const wxDateTime& changed, const wxString& file)
{
    Json points = Json::array();
    // Points are written with their basis without exception, as the reader demands from
    // document.firstRecordVersion on.
    for (const StoredPoint& point : calibration.points)
        points.push_back(PointJson(point, true));

    Json json = {
        {"format", document.format},
        {"version", document.version},
        {"changed", Utf8(changed.Format(kTimeFormat, wxDateTime::UTC))},
    };
    if (document.withFile)
        json["file"] = Utf8(file);
    // An ordered_json keeps its keys in the order they are first assigned, so moving these lines
    // changes the layout of the file. The reader finds keys by name and accepts them in any order.
    json["identification"] = IdentificationJson(calibration.identification);
    json["unit"] = Utf8(calibration.unit);
    json["fields"] = FieldsJson(calibration.fields);
    json["standards"] = StandardsJson(calibration.standards);
    json["readings"] = ReadingsJson(calibration.readings);
    json["points"] = std::move(points);
    // A text that is no valid Unicode (which no field should hold) is written with replacement
    // characters rather than not at all.
    return json.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

// Each check relies on the ones before it, so their order matters. On success the fault is empty
// and the calibration filled.
CalibrationRead ReadCalibrationJson(const CalibrationDocument& document, std::string_view text)
{
    CalibrationRead read;
    // Tested before parsing, so that an oversized text never gets a tree built from it.
    if (text.size() > kMaxCalibrationBytes)
    {
        read.fault = L"plik jest zbyt duży";
        return read;
    }

    // Anything deeper than a calibration goes, or more values than it could hold, is left unbuilt
    // as it is read, so that a file made to exhaust memory cannot.
    std::size_t values = 0;
    // Set when the guard refuses a value. The parser goes on after such a refusal, so without this
    // flag a cut-down tree could pass for the whole file.
    bool misshapen = false;
    const Json::parser_callback_t guard = [&](int depth, Json::parse_event_t event, Json&) {
        // Keys are not values, and a container was counted when it opened, so these events pass
        // uncounted: {"a":[1,2]} counts as four values, the object, the array and the two numbers.
        if (event == Json::parse_event_t::key || event == Json::parse_event_t::object_end ||
            event == Json::parse_event_t::array_end)
            return true;
        // A value that is too deep is refused before it is counted, so the count passes kMaxValues
        // only when there really are too many values.
        if (depth > kMaxDepth || ++values > kMaxValues)
        {
            misshapen = true;
            return false;
        }
        return true;
    };
    // The last argument turns exceptions off: a syntax error gives a discarded root instead of a
    // throw.
    const Json root = Json::parse(text.begin(), text.end(), guard, false);
    if (root.is_discarded())
    {
        read.fault = L"plik jest niekompletny lub nie jest w formacie JSON";
        return read;
    }
    if (misshapen)
    {
        // The count tells the two refusals of the guard apart: above the limit there were too many
        // values, otherwise something was nested too deeply.
        read.fault = values > kMaxValues ? L"plik jest zbyt duży" : L"plik ma niepoprawną budowę";
        return read;
    }

    const auto format = root.is_object() ? root.find("format") : root.end();
    // A root that is no object, such as a bare number or a list, gets the same answer as a file of
    // another format.
    if (!root.is_object() || format == root.end() || *format != document.format)
    {
        read.fault = L"plik nie jest zapisem wzorcowania programu Gravik";
        return read;
    }
    const auto version = root.find("version");
    // The version must be a whole number from 1 to the document's own: 0, 1.5 and the text "1" are
    // refused, and so is a newer version, whose contents this reader cannot know.
    if (version == root.end() || !version->is_number_integer() || *version < 1 ||
        *version > document.version)
    {
        read.fault = L"nieobsługiwana wersja zapisu";
        return read;
    }
    // What a record holds beyond the calibration as typed came with this version.
    const bool asRecord = version->get<int>() >= document.firstRecordVersion;

    Reader reader;
    Calibration calibration;
    wxString changed;
    // If the text is missing, Text has set the fault already, and the && keeps the message about
    // the time from replacing it.
    if (reader.Text(root, "changed", "changed", changed) &&
        !read.changed.ParseFormat(changed, kTimeFormat))
        reader.Fail(L"czas ostatniej zmiany jest niepoprawny");
    // The result of Text is not needed here: each later step first tests that the fault is still
    // empty, so the first one stands.
    if (reader.fault.empty() && asRecord && document.withFile)
        reader.Text(root, "file", "file", read.file);
    if (reader.fault.empty() && asRecord)
        ReadIdentification(reader, root, calibration.identification);
    // The unit must match an entry of kUnits exactly, since it is compared as text.
    if (reader.fault.empty() && reader.Text(root, "unit", "unit", calibration.unit) &&
        std::find(std::begin(kUnits), std::end(kUnits), calibration.unit) == std::end(kUnits))
        reader.Fail(L"nieznana jednostka „" + calibration.unit + L"”");
    // The parts are read in this order until one fails. The empty names give the root's entries
    // plain paths such as "readings[0]" and no mention of a point.
    if (reader.fault.empty() && ReadFields(reader, root, calibration.fields) &&
        ReadStandards(reader, root, wxString(), wxString(), calibration.standards) &&
        ReadReadings(reader, root, wxString(), wxString(), calibration.readings))
        ReadPoints(reader, root, asRecord, calibration.points);

    if (!reader.fault.empty())
    {
        // By now `read` may hold the time and the file name, so it is made anew to leave only the
        // fault.
        read = CalibrationRead();
        read.fault = reader.fault;
        return read;
    }
    // ParseFormat took the written figures as local time, since the Z in the format is only a
    // letter to match; this shifts them from UTC. It must run once, after the parse.
    read.changed.MakeFromUTC();
    read.calibration = std::move(calibration);
    return read;
}
