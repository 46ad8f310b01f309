#include "core/record/CalibrationJson.h"

#include "calc/Numbers.h"
#include "core/calibration/ComponentCheck.h"
#include "core/calibration/PointBudgets.h"
#include "core/calibration/ReadingCheck.h"
#include "core/calibration/WeightCheck.h"
#include "core/files/FileFaults.h"
#include "core/files/JsonEnvelope.h"
#include "core/files/JsonWriter.h"
#include "core/text/DecimalMass.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using Json = nlohmann::json;

// Far beyond a real calibration, and small enough that a file built to exhaust memory cannot.
constexpr std::size_t kMaxValues = 1'000'000;
constexpr std::size_t kMaxStandards = 10'000;
constexpr std::size_t kMaxReadings = 100'000;
constexpr std::size_t kMaxPoints = 100'000;
constexpr std::size_t kMaxComponents = 10'000;
// The values lie at most this deep: the root, the points, a point, its basis, the basis's
// standards, a standard, its texts.
constexpr int kMaxDepth = 6;

// The time of the last change as written: UTC, to the second, in ISO 8601.
const char kTimeFormat[] = "%Y-%m-%dT%H:%M:%SZ";

void WriteFields(JsonWriter& json, const PointFields& fields)
{
    json.BeginObject();
    json.Member("minLoad", fields.minLoad);
    json.Member("maxLoad", fields.maxLoad);
    json.Member("readingUnit", fields.readingUnit);
    json.Member("currentLoad", fields.currentLoad);
    json.Member("coefficient", fields.coefficient);
    json.EndObject();
}

void WriteStandards(JsonWriter& json, const std::vector<WeightFields>& standards)
{
    json.BeginArray();
    for (const WeightFields& standard : standards)
    {
        json.BeginObject();
        json.Member("nominalMass", standard.nominalMass);
        json.Member("error", standard.error);
        json.Member("uncertainty", standard.uncertainty);
        json.Member("coefficient", standard.coefficient);
        json.Member("marking", standard.marking);
        json.Member("drift", standard.drift);
        json.EndObject();
    }
    json.EndArray();
}

void WriteReadings(JsonWriter& json, const std::vector<wxString>& readings)
{
    json.BeginArray();
    for (const wxString& reading : readings)
        json.Value(reading);
    json.EndArray();
}

// How a budget row's gap is written.
const char* const kBudgetGaps[] = {"", "notTested", "noData"};

void WriteOptional(JsonWriter& json, const char* key, const std::optional<double>& value)
{
    json.Key(key);
    if (value)
        json.Value(*value);
    else
        json.Null();
}

// The budget as it was worked out, for whoever reads the file without the program: a reader of
// this program works it out again from the basis, the tests and the components. Degrees of
// freedom without end are written as null, as JSON has no infinity.
void WriteBudget(JsonWriter& json, const std::optional<PointBudget>& budget)
{
    json.Key("budget");
    if (!budget)
    {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("components");
    json.BeginArray();
    for (const BudgetRow& row : budget->rows)
    {
        json.BeginObject();
        json.Member("name", row.name);
        json.Member("source", row.source);
        json.Member("uncertainty", row.uncertainty);
        json.Member("degrees", row.degrees);
        json.Member("share", row.share);
        json.Member("gap", kBudgetGaps[int(row.gap)]);
        json.EndObject();
    }
    json.EndArray();
    json.Member("combined", budget->combined);
    json.Member("effectiveDegrees", budget->effectiveDegrees);
    WriteOptional(json, "coverage", budget->coverage);
    WriteOptional(json, "expanded", budget->expanded);
    json.EndObject();
}

void WritePoints(JsonWriter& json, const std::vector<StoredPoint>& points)
{
    json.BeginArray();
    for (const StoredPoint& point : points)
    {
        json.BeginObject();
        json.Member("load", point.results.load);
        json.Member("error", point.results.error);
        json.Member("uncertainty", point.results.uncertainty);
        json.Member("unit", point.results.unit);
        json.Key("basis");
        json.BeginObject();
        json.Key("standards");
        WriteStandards(json, point.basis.standards);
        json.Key("readings");
        WriteReadings(json, point.basis.readings);
        json.Member("coefficient", point.basis.coefficient);
        json.Member("readingUnit", point.basis.readingUnit);
        json.EndObject();
        WriteBudget(json, point.budget);
        json.EndObject();
    }
    json.EndArray();
}

// How a component's kind is written.
const char* const kComponentKinds[] = {"absolute", "relative"};

void WriteTests(JsonWriter& json, const Calibration& calibration)
{
    json.Key("repeatability");
    json.BeginObject();
    json.Member("load", calibration.repeatability.load);
    json.Key("readings");
    WriteReadings(json, calibration.repeatability.readings);
    json.EndObject();
    json.Key("eccentricity");
    json.BeginObject();
    json.Member("load", calibration.eccentricity.load);
    json.Key("readings");
    json.BeginArray();
    for (const wxString& reading : calibration.eccentricity.readings)
        json.Value(reading);
    json.EndArray();
    json.EndObject();
    json.Key("components");
    json.BeginArray();
    for (const UncertaintyComponent& component : calibration.components)
    {
        json.BeginObject();
        json.Member("name", component.name);
        json.Member("kind", kComponentKinds[int(component.kind)]);
        json.Member("value", component.value);
        json.Member("degreesOfFreedom", component.degreesOfFreedom);
        json.EndObject();
    }
    json.EndArray();
}

// How a fit's form is written.
const char* const kFitForms[] = {"linear", "quadratic"};

void WriteRange(JsonWriter& json, const RangeChoice& range)
{
    json.Key("range");
    json.BeginObject();
    json.Member("form", kFitForms[int(range.form)]);
    json.Member("tolerance", range.tolerance);
    json.Member("safetyFactor", range.safetyFactor);
    json.EndObject();
}

void WriteIdentification(JsonWriter& json, const Identification& identification)
{
    json.BeginObject();
    for (std::size_t i = 0; i < identification.size(); ++i)
    {
        json.Member(kIdentification[i].key, identification[i]);
    }
    json.EndObject();
}

// The steps that bring an older version up to the next. Each fills what its version added with
// what the older version meant; what it cannot fill (a list that is no list, an entry that is no
// object) it leaves as it was, for the reader to refuse.

// Before the record: nobody named, no file, and points without their basis. A list of points
// longer than the reader takes is left as it is, so that a file cannot make each of a million
// entries grow a basis before it is refused.
void AddRecord(Json& root, bool withFile)
{
    Json identification = Json::object();
    for (const IdentificationName& entry : kIdentification)
        identification[entry.key] = "";
    root["identification"] = std::move(identification);
    if (withFile)
        root["file"] = "";
    const auto points = root.find("points");
    if (points == root.end() || !points->is_array() || points->size() > kMaxPoints)
        return;
    for (Json& point : *points)
        if (point.is_object())
            point["basis"] = {{"standards", Json::array()},
                              {"readings", Json::array()},
                              {"coefficient", ""},
                              {"readingUnit", ""}};
}

// Each standard of `parent`'s list with `key` empty, whatever an older file held beside it.
void Empty(Json& parent, const char* key)
{
    const auto standards = parent.find("standards");
    if (standards == parent.end() || !standards->is_array())
        return;
    for (Json& standard : *standards)
        if (standard.is_object())
            standard[key] = "";
}

// Each standard, on the pan and in each point's basis, with `key` empty.
void EmptyInEveryStandard(Json& root, const char* key)
{
    Empty(root, key);
    const auto points = root.find("points");
    if (points == root.end() || !points->is_array())
        return;
    for (Json& point : *points)
    {
        const auto basis = point.find("basis");
        if (basis != point.end() && basis->is_object())
            Empty(*basis, key);
    }
}

// Before markings: standards typed by hand.
void AddMarkings(Json& root)
{
    EmptyInEveryStandard(root, "marking");
}

// Before the tests: none made, no further components, and standards of no known drift.
void AddTests(Json& root)
{
    root["repeatability"] = {{"load", ""}, {"readings", Json::array()}};
    root["eccentricity"] = {{"load", ""},
                            {"readings", std::vector<std::string>(kEccentricityPositions)}};
    root["components"] = Json::array();
    EmptyInEveryStandard(root, "drift");
}

// Before the budgets: the range worked out as a new calibration's is.
void AddRange(Json& root)
{
    const RangeChoice range;
    root["range"] = {{"form", kFitForms[int(range.form)]},
                     {"tolerance", range.tolerance.utf8_string()},
                     {"safetyFactor", range.safetyFactor.utf8_string()}};
}

// The results of a point, in the order the reader takes them.
const char* const kResultKeys[] = {"load", "error", "uncertainty"};

// Before results at full precision: each point's results are the cells the table showed, read
// back as exactly the numbers they show. A point the older reader would refuse is left for this
// one to refuse alike: up to the first cell that is no text the results are numbers, that cell
// null; and the cells of a row no table could show become results in no unit.
void AddResults(Json& root)
{
    const auto points = root.find("points");
    if (points == root.end() || !points->is_array() || points->size() > kMaxPoints)
        return;
    for (Json& point : *points)
    {
        if (!point.is_object())
            continue;
        PointRow row;
        wxString* const cells[] = {&row.load, &row.error, &row.uncertainty};
        std::size_t texts = 0;
        for (; texts < std::size(kResultKeys); ++texts)
        {
            const auto found = point.find(kResultKeys[texts]);
            if (found == point.end() || !found->is_string())
                break;
            *cells[texts] = wxString::FromUTF8(found->get_ref<const std::string&>());
        }
        if (texts < std::size(kResultKeys))
        {
            for (std::size_t i = 0; i < texts; ++i)
                point[kResultKeys[i]] = 0.0;
            point[kResultKeys[texts]] = nullptr;
            continue;
        }
        const PointResults results = ResultsOfRow(row).value_or(PointResults{0.0, 0.0, 0.0, ""});
        point["load"] = results.load;
        point["error"] = results.error;
        point["uncertainty"] = results.uncertainty;
        point["unit"] = results.unit.utf8_string();
    }
}

// Brings `root`, of `version`, up to the newest version of `document`.
void Upgrade(const CalibrationDocument& document, int version, Json& root)
{
    for (; version < document.version; ++version)
        switch (document.steps[version - 1])
        {
        case CalibrationStep::Record:
            AddRecord(root, document.withFile);
            break;
        case CalibrationStep::Markings:
            AddMarkings(root);
            break;
        case CalibrationStep::Results:
            AddResults(root);
            break;
        case CalibrationStep::Tests:
            AddTests(root);
            break;
        case CalibrationStep::Budgets:
            AddRange(root);
            break;
        }
}

wxString Ordinal(std::size_t index)
{
    return FormatInt(long(index + 1));
}

// Reads the parts of a parsed calibration; the first fault found stops it.
class Reader
{
public:
    wxString fault;

    // The text under `key` of `object`, named `name` in a fault.
    bool Text(const Json& object, const char* key, const wxString& name, wxString& text)
    {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_string())
            return WrongType(name);
        text = wxString::FromUTF8(found->get_ref<const std::string&>());
        return true;
    }

    // The number under `key` of `object`, named `name` in a fault.
    bool Number(const Json& object, const char* key, const wxString& name, double& number)
    {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_number())
            return WrongType(name);
        number = found->get<double>();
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
        if (found->size() > most)
        {
            Fail(tooMany);
            return nullptr;
        }
        return &*found;
    }

    const Json* Object(const Json& parent, const char* key, const wxString& name)
    {
        const auto found = parent.find(key);
        if (found == parent.end() || !found->is_object())
        {
            WrongType(name);
            return nullptr;
        }
        return &*found;
    }

    bool Fail(const wxString& why)
    {
        fault = why;
        return false;
    }

    bool WrongType(const wxString& name) { return Fail(FieldOfWrongTypeOrMissing(name)); }
};

bool ReadIdentification(Reader& reader, const Json& root, Identification& identification)
{
    const Json* object = reader.Object(root, "identification", L"identification");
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
    const Json* object = reader.Object(root, "fields", L"fields");
    return object && reader.Text(*object, "minLoad", L"fields.minLoad", fields.minLoad) &&
           reader.Text(*object, "maxLoad", L"fields.maxLoad", fields.maxLoad) &&
           reader.Text(*object, "readingUnit", L"fields.readingUnit", fields.readingUnit) &&
           reader.Text(*object, "currentLoad", L"fields.currentLoad", fields.currentLoad) &&
           reader.Text(*object, "coefficient", L"fields.coefficient", fields.coefficient);
}

// The standards pass the checks of a standard typed into the dialog, whatever the load limits
// now: a standard stays on the pan when the limits change after it was accepted.
// `where` names the object the list is in and `of` what the entries belong to, for a fault: both
// empty for the root's.
bool ReadStandards(Reader& reader, const Json& parent, const wxString& where, const wxString& of,
                   std::vector<WeightFields>& standards)
{
    const Json* list = reader.List(parent, "standards", where + L"standards", kMaxStandards,
                                   L"zbyt wiele wzorców");
    if (!list)
        return false;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        const wxString name = where + L"standards[" + FormatInt(long(i)) + L"]";
        if (!entry.is_object())
            return reader.WrongType(name);
        WeightFields standard;
        if (!reader.Text(entry, "nominalMass", name + L".nominalMass", standard.nominalMass) ||
            !reader.Text(entry, "error", name + L".error", standard.error) ||
            !reader.Text(entry, "uncertainty", name + L".uncertainty", standard.uncertainty) ||
            !reader.Text(entry, "coefficient", name + L".coefficient", standard.coefficient) ||
            !reader.Text(entry, "marking", name + L".marking", standard.marking) ||
            !reader.Text(entry, "drift", name + L".drift", standard.drift))
            return false;
        if (CheckStandard(standard).refusal)
            return reader.Fail(L"wzorzec nr " + Ordinal(i) + of + L" jest niepoprawny");
        standards.push_back(standard);
    }
    return true;
}

// The readings pass the rule of a typed reading in the calibration's `unit`, and are kept as it
// keeps them: the number alone.
bool ReadReadings(Reader& reader, const Json& parent, const wxString& where, const wxString& of,
                  const wxString& unit, std::vector<wxString>& readings)
{
    const Json* list =
        reader.List(parent, "readings", where + L"readings", kMaxReadings, L"zbyt wiele pomiarów");
    if (!list)
        return false;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        if (!entry.is_string())
            return reader.WrongType(where + L"readings[" + FormatInt(long(i)) + L"]");
        ReadingCheck reading =
            CheckReading(wxString::FromUTF8(entry.get_ref<const std::string&>()), unit);
        if (!reading)
            return reader.Fail(L"pomiar nr " + Ordinal(i) + of + L" jest niepoprawny");
        readings.push_back(std::move(reading.number));
    }
    return true;
}

bool ReadBasis(Reader& reader, const Json& point, const wxString& name, std::size_t index,
               const wxString& unit, PointBasis& basis)
{
    const wxString where = name + L".basis.";
    const wxString of = L" punktu wzorcowania nr " + Ordinal(index);
    const Json* object = reader.Object(point, "basis", name + L".basis");
    return object && ReadStandards(reader, *object, where, of, basis.standards) &&
           ReadReadings(reader, *object, where, of, unit, basis.readings) &&
           reader.Text(*object, "coefficient", where + L"coefficient", basis.coefficient) &&
           reader.Text(*object, "readingUnit", where + L"readingUnit", basis.readingUnit);
}

bool ReadPoints(Reader& reader, const Json& root, const wxString& unit,
                std::vector<StoredPoint>& points)
{
    const Json* list =
        reader.List(root, "points", L"points", kMaxPoints, L"zbyt wiele punktów wzorcowania");
    if (!list)
        return false;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        const wxString name = L"points[" + FormatInt(long(i)) + L"]";
        if (!entry.is_object())
            return reader.WrongType(name);
        PointResults point;
        if (!reader.Number(entry, "load", name + L".load", point.load) ||
            !reader.Number(entry, "error", name + L".error", point.error) ||
            !reader.Number(entry, "uncertainty", name + L".uncertainty", point.uncertainty) ||
            !reader.Text(entry, "unit", name + L".unit", point.unit))
            return false;
        // A number beyond a double's range, should the parser give one, is no result.
        if (!std::isfinite(point.load) || !std::isfinite(point.error) ||
            !std::isfinite(point.uncertainty) || !UnitIndex(point.unit))
            return reader.Fail(L"punkt wzorcowania nr " + Ordinal(i) + L" jest niepoprawny");
        PointBasis basis;
        if (!ReadBasis(reader, entry, name, i, unit, basis))
            return false;
        points.push_back({point, std::move(basis)});
    }
    return true;
}

bool ReadRepeatability(Reader& reader, const Json& root, const wxString& unit,
                       RepeatabilityTest& test)
{
    const Json* object = reader.Object(root, "repeatability", L"repeatability");
    return object && reader.Text(*object, "load", L"repeatability.load", test.load) &&
           ReadReadings(reader, *object, L"repeatability.", L" próby powtarzalności", unit,
                        test.readings);
}

// Each place on the pan has its reading, empty where none was taken.
bool ReadEccentricity(Reader& reader, const Json& root, const wxString& unit,
                      EccentricityTest& test)
{
    const Json* object = reader.Object(root, "eccentricity", L"eccentricity");
    if (!object || !reader.Text(*object, "load", L"eccentricity.load", test.load))
        return false;
    const wxString name = L"eccentricity.readings";
    const Json* list = reader.List(*object, "readings", name, kEccentricityPositions,
                                   FieldOfWrongTypeOrMissing(name));
    if (!list)
        return false;
    if (list->size() != kEccentricityPositions)
        return reader.WrongType(name);
    for (std::size_t i = 0; i < kEccentricityPositions; ++i)
    {
        const Json& entry = (*list)[i];
        if (!entry.is_string())
            return reader.WrongType(name + L"[" + FormatInt(long(i)) + L"]");
        const wxString typed = wxString::FromUTF8(entry.get_ref<const std::string&>());
        if (typed.empty())
            continue;
        ReadingCheck reading = CheckReading(typed, unit);
        if (!reading)
            return reader.Fail(L"odczyt w położeniu " + Ordinal(i) +
                               L" próby mimośrodowości jest niepoprawny");
        test.readings[i] = std::move(reading.number);
    }
    return true;
}

// The components pass the checks of a component typed in.
bool ReadComponents(Reader& reader, const Json& root, std::vector<UncertaintyComponent>& components)
{
    const Json* list = reader.List(root, "components", L"components", kMaxComponents,
                                   L"zbyt wiele składników niepewności");
    if (!list)
        return false;
    for (std::size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        const wxString name = L"components[" + FormatInt(long(i)) + L"]";
        if (!entry.is_object())
            return reader.WrongType(name);
        UncertaintyComponent component;
        wxString kind;
        if (!reader.Text(entry, "name", name + L".name", component.name) ||
            !reader.Text(entry, "kind", name + L".kind", kind) ||
            !reader.Text(entry, "value", name + L".value", component.value) ||
            !reader.Text(entry, "degreesOfFreedom", name + L".degreesOfFreedom",
                         component.degreesOfFreedom))
            return false;
        const wxString invalid = L"składnik niepewności nr " + Ordinal(i) + L" jest niepoprawny";
        if (kind == kComponentKinds[int(ComponentKind::Relative)])
            component.kind = ComponentKind::Relative;
        else if (kind != kComponentKinds[int(ComponentKind::Absolute)])
            return reader.Fail(invalid);
        if (CheckComponent(component))
            return reader.Fail(invalid);
        components.push_back(std::move(component));
    }
    return true;
}

// The form is one the program knows; the tolerance and safety factor are kept as typed, as the
// window checks them where they are used.
bool ReadRange(Reader& reader, const Json& root, RangeChoice& range)
{
    const Json* object = reader.Object(root, "range", L"range");
    if (!object)
        return false;
    wxString form;
    if (!reader.Text(*object, "form", L"range.form", form) ||
        !reader.Text(*object, "tolerance", L"range.tolerance", range.tolerance) ||
        !reader.Text(*object, "safetyFactor", L"range.safetyFactor", range.safetyFactor))
        return false;
    if (form == kFitForms[int(FitForm::Quadratic)])
        range.form = FitForm::Quadratic;
    else if (form != kFitForms[int(FitForm::Linear)])
        return reader.Fail(L"postać dopasowania błędów jest niepoprawna");
    return true;
}

} // namespace

std::string CalibrationJson(const CalibrationDocument& document, const Calibration& calibration,
                            const wxDateTime& changed, const wxString& file)
{
    JsonWriter json;
    json.BeginObject();
    json.Member("format", document.format);
    json.Member("version", document.version);
    json.Member("changed", changed.Format(kTimeFormat, wxDateTime::UTC));
    if (document.withFile)
    {
        json.Member("file", file);
    }
    json.Key("identification");
    WriteIdentification(json, calibration.identification);
    json.Member("unit", calibration.unit);
    json.Key("fields");
    WriteFields(json, calibration.fields);
    json.Key("standards");
    WriteStandards(json, calibration.standards);
    json.Key("readings");
    WriteReadings(json, calibration.readings);
    json.Key("points");
    WritePoints(json, calibration.points);
    WriteTests(json, calibration);
    WriteRange(json, calibration.range);
    json.EndObject();
    return json.Finish();
}

CalibrationRead ReadCalibrationJson(const CalibrationDocument& document, std::string_view text)
{
    CalibrationRead read;
    JsonEnvelopeRead<Json> file =
        ReadJsonEnvelope<Json>({kMaxCalibrationBytes, kMaxValues, kMaxDepth, L"zapisem wzorcowania",
                                document.format, document.version},
                               text);
    if (!file.fault.empty())
    {
        read.fault = file.fault;
        return read;
    }
    Json& root = file.root;
    Upgrade(document, file.version, root);

    Reader reader;
    Calibration calibration;
    wxString changed;
    if (reader.Text(root, "changed", L"changed", changed) &&
        !read.changed.ParseFormat(changed, kTimeFormat))
        reader.Fail(L"czas ostatniej zmiany jest niepoprawny");
    if (reader.fault.empty() && document.withFile)
        reader.Text(root, "file", L"file", read.file);
    if (reader.fault.empty())
        ReadIdentification(reader, root, calibration.identification);
    if (reader.fault.empty() && reader.Text(root, "unit", L"unit", calibration.unit) &&
        !UnitIndex(calibration.unit))
        reader.Fail(L"nieznana jednostka „" + calibration.unit + L"”");
    if (reader.fault.empty() && ReadFields(reader, root, calibration.fields) &&
        ReadStandards(reader, root, wxString(), wxString(), calibration.standards) &&
        ReadReadings(reader, root, wxString(), wxString(), calibration.unit,
                     calibration.readings) &&
        ReadPoints(reader, root, calibration.unit, calibration.points) &&
        ReadRepeatability(reader, root, calibration.unit, calibration.repeatability) &&
        ReadEccentricity(reader, root, calibration.unit, calibration.eccentricity))
        ReadComponents(reader, root, calibration.components) &&
            ReadRange(reader, root, calibration.range);

    if (!reader.fault.empty())
    {
        read = CalibrationRead();
        read.fault = reader.fault;
        return read;
    }
    read.changed.MakeFromUTC();
    BudgetStoredPoints(calibration);
    read.calibration = std::move(calibration);
    return read;
}
