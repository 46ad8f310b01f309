// The envelope every JSON file of the program is read through: the refusals the user is told of,
// the same for every file but for what the file is.

#include "core/files/JsonEnvelope.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace
{

// Small limits, so that each is reached by a text that can be read in the table.
const JsonEnvelope kTrial = {96, 8, 2, L"plikiem próbnym", "gravik-trial", 3};

const wxString kTooLarge = L"plik jest zbyt duży";
const wxString kBadShape = L"plik ma niepoprawną budowę";
const wxString kNotJson = L"plik jest niekompletny lub nie jest w formacie JSON";
const wxString kNotOurs = L"plik nie jest plikiem próbnym programu Gravik";
const wxString kVersion = L"nieobsługiwana wersja zapisu";

// A trial file of `version` with `more` members after it.
std::string Trial(const std::string& version, const std::string& more = "")
{
    return R"({"format": "gravik-trial", "version": )" + version + more + "}";
}

} // namespace

TEST(JsonEnvelope, RefusesWhatIsNoFileOfItsOwnAndSaysWhy)
{
    const struct
    {
        std::string text;
        wxString fault;
    } cases[] = {
        // One byte over the size, whatever it holds.
        {Trial("1") + std::string(97 - Trial("1").size(), ' '), kTooLarge},
        // Nine values: the object, its format and version, a list and five numbers.
        {Trial("1", R"(, "a": [1, 2, 3, 4, 5])"), kTooLarge},
        {Trial("1", R"(, "a": {"b": {"c": 1}})"), kBadShape},
        {Trial("1", R"(, "a": [[1]])"), kBadShape},
        // Given up at the first value too many or too deep, before the rest is read.
        {Trial("1", R"(, "a": [1, 2, 3, 4, 5, 6 !)"), kTooLarge},
        {Trial("1", R"(, "a": [[[ !)"), kBadShape},
        {"", kNotJson},
        {"   ", kNotJson},
        {Trial("1").substr(0, 20), kNotJson},
        {Trial("1") + " {}", kNotJson},
        {Trial("1", R"(, "a": "\u00)"), kNotJson},
        {Trial("1", ", \"a\": \"\xC5\""), kNotJson},
        {Trial("1", R"(, "a": 1e400)"), kNotJson},
        {Trial("1", R"(, "a": 1,)"), kNotJson},
        {"[]", kNotOurs},
        {"null", kNotOurs},
        {"\"gravik-trial\"", kNotOurs},
        {"{}", kNotOurs},
        {R"({"version": 1})", kNotOurs},
        {R"({"format": "gravik-trials", "version": 1})", kNotOurs},
        {R"({"format": ["gravik-trial"], "version": 1})", kNotOurs},
        {R"({"format": "gravik-trial"})", kVersion},
        {Trial("0"), kVersion},
        {Trial("-1"), kVersion},
        {Trial("4"), kVersion},
        {Trial("1.5"), kVersion},
        {Trial("1.0"), kVersion},
        {Trial("\"1\""), kVersion},
        {Trial("null"), kVersion},
        {Trial("true"), kVersion},
        // Whole numbers that a cast to int would take for 1.
        {Trial("4294967297"), kVersion},
        {Trial("-4294967295"), kVersion},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const JsonEnvelopeRead<nlohmann::json> read =
            ReadJsonEnvelope<nlohmann::json>(kTrial, c.text);
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_TRUE(read.root.is_null());
        EXPECT_EQ(read.version, 0);
        EXPECT_EQ((ReadJsonEnvelope<nlohmann::ordered_json>(kTrial, c.text).fault), c.fault);
    }
}

// Every version up to the newest, within every limit, is handed over whole with its version.
TEST(JsonEnvelope, HandsOverEveryVersionUpToTheNewestWhole)
{
    const struct
    {
        std::string text;
        int version;
    } cases[] = {
        {Trial("1"), 1},
        {Trial("2", R"(, "a": [1, 2, 3, 4])"), 2},
        {Trial("3", R"(, "a": [[]], "b": {"c": {}})"), 3},
        {" \n\t" + Trial("3") + "\r\n", 3},
        // Exactly as large as a file may be.
        {Trial("1") + std::string(96 - Trial("1").size(), ' '), 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const JsonEnvelopeRead<nlohmann::json> read =
            ReadJsonEnvelope<nlohmann::json>(kTrial, c.text);
        EXPECT_EQ(read.fault, "");
        EXPECT_EQ(read.version, c.version);
        EXPECT_EQ(read.root, nlohmann::json::parse(c.text));
    }
    // The keys keep the order they came in where the document keeps it.
    const JsonEnvelopeRead<nlohmann::ordered_json> ordered =
        ReadJsonEnvelope<nlohmann::ordered_json>(kTrial, Trial("1", R"(, "z": 1, "a": 2)"));
    EXPECT_EQ(ordered.root.dump(), R"({"format":"gravik-trial","version":1,"z":1,"a":2})");
}

// A file that names neither a format nor a version is any JSON object, within the limits.
TEST(JsonEnvelope, AFileWithoutFormatIsAnyObject)
{
    const JsonEnvelope bare = {96, 8, 2, L"plikiem próbnym", nullptr, 0};
    for (const std::string text : {"{}", R"({"format": "other", "version": 99})", R"({"a": [[]]})"})
    {
        SCOPED_TRACE(text);
        const JsonEnvelopeRead<nlohmann::json> read = ReadJsonEnvelope<nlohmann::json>(bare, text);
        EXPECT_EQ(read.fault, "");
        EXPECT_EQ(read.version, 0);
        EXPECT_EQ(read.root, nlohmann::json::parse(text));
    }
    for (const std::string text : {"[]", "7", "null"})
        EXPECT_EQ((ReadJsonEnvelope<nlohmann::json>(bare, text).fault), kNotOurs) << text;
    EXPECT_EQ((ReadJsonEnvelope<nlohmann::json>(bare, R"({"a": [[1]]})").fault), kBadShape);
    EXPECT_EQ((ReadJsonEnvelope<nlohmann::json>(bare, "{").fault), kNotJson);
}
