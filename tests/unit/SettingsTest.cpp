// The settings' text: the recent files as the File menu lists them, the keys of a later version
// kept, and every broken text refused whole.

#include "core/record/Settings.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Adds the paths in the order given, oldest first, and returns the list as the settings hold it,
// latest first. The two vectors of a case therefore run in opposite directions.
std::vector<wxString> RecentAfter(const std::vector<wxString>& opened)
{
    Settings settings;
    for (const wxString& path : opened)
        settings.AddRecentFile(path);
    return settings.RecentFiles();
}

} // namespace

TEST(Settings, RecentFilesHoldTheLatestFiveEachOnceLatestFirst)
{
    // With five files listed, opening /1 again has to take its old entry out before the list is
    // cut. The list 5, 4, 3, 2, 1 then becomes 1, 5, 4, 3, 2; cutting first would lose a file and
    // leave four. The length 10 given to wxString is needed because a plain literal would end at
    // its NUL.
    const struct
    {
        const char* what;
        std::vector<wxString> opened;
        std::vector<wxString> listed;
    } cases[] = {
        {"none", {}, {}},
        {"one", {"/a.gravik"}, {"/a.gravik"}},
        {"latest first",
         {"/a.gravik", "/b.gravik", "/c.gravik"},
         {"/c.gravik", "/b.gravik", "/a.gravik"}},
        {"opened again moves to the top",
         {"/a.gravik", "/b.gravik", "/c.gravik", "/a.gravik"},
         {"/a.gravik", "/c.gravik", "/b.gravik"}},
        {"opened again at the top stays alone", {"/a.gravik", "/a.gravik"}, {"/a.gravik"}},
        {"the sixth pushes the oldest out",
         {"/1.gravik", "/2.gravik", "/3.gravik", "/4.gravik", "/5.gravik", "/6.gravik"},
         {"/6.gravik", "/5.gravik", "/4.gravik", "/3.gravik", "/2.gravik"}},
        {"the oldest opened again comes back without pushing anything twice",
         {"/1.gravik", "/2.gravik", "/3.gravik", "/4.gravik", "/5.gravik", "/1.gravik"},
         {"/1.gravik", "/5.gravik", "/4.gravik", "/3.gravik", "/2.gravik"}},
        {"paths compare as given", {"/a.gravik", "/A.gravik"}, {"/A.gravik", "/a.gravik"}},
        {"no file has an empty name", {"/a.gravik", ""}, {"/a.gravik"}},
        {"nor one holding a NUL", {"/a.gravik", wxString("/b\0.gravik", 10)}, {"/a.gravik"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecentAfter(c.opened), c.listed);
    }
}

TEST(Settings, WrittenAsReadableJsonAndReadBackAsTheyWere)
{
    Settings settings;
    settings.AddRecentFile("/home/technik/wzorcowania/waga-1.gravik");
    settings.AddRecentFile(L"/home/technik/Wzorcowanie wagi „Łódź” 2.gravik");
    const std::string text = SettingsText(settings);
    // The file is UTF-8 with the letters written as they are, not as JSON escapes. The d of the
    // city's name is spelled \x64 because a plain d after \xB3 would be taken as one more
    // hexadecimal digit of that escape.
    EXPECT_EQ(text, "{\n"
                    "\t\"recentFiles\": [\n"
                    "\t\t\"/home/technik/Wzorcowanie wagi \xE2\x80\x9E\xC5\x81\xC3\xB3\x64\xC5\xBA"
                    "\xE2\x80\x9D 2.gravik\",\n"
                    "\t\t\"/home/technik/wzorcowania/waga-1.gravik\"\n"
                    "\t]\n"
                    "}\n");

    const SettingsRead read = ReadSettings(text);
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(read.settings, settings);
    // Settings without any file still write the key, with an empty list on one line, so the text
    // is the same whether the list was never filled or read back empty.
    EXPECT_EQ(SettingsText(Settings()), "{\n\t\"recentFiles\": []\n}\n");
}

// A later version's keys, whatever they hold, go back as they came, after the known ones.
TEST(Settings, KeysOfALaterVersionAreWrittenBack)
{
    // The unknown keys stand on both sides of recentFiles here. Written back, recentFiles comes
    // first and the others follow in their own order: balance, zoom, unicode.
    const SettingsRead read = ReadSettings(
        R"({"balance": {"port": "/dev/ttyUSB0", "baud": 9600, "lines": [1, 2.5, null, true]},)"
        R"( "recentFiles": ["/a.gravik"], "zoom": 1.25, "unicode": "Łódź"})");
    ASSERT_EQ(read.fault, "");
    Settings settings = read.settings;
    // Changing a known value between reading and writing shows that the unknown keys are carried
    // by the settings themselves and are not a copy of the text that was read.
    settings.AddRecentFile("/b.gravik");
    EXPECT_EQ(SettingsText(settings), "{\n"
                                      "\t\"recentFiles\": [\n"
                                      "\t\t\"/b.gravik\",\n"
                                      "\t\t\"/a.gravik\"\n"
                                      "\t],\n"
                                      "\t\"balance\": {\n"
                                      "\t\t\"port\": \"/dev/ttyUSB0\",\n"
                                      "\t\t\"baud\": 9600,\n"
                                      "\t\t\"lines\": [\n"
                                      "\t\t\t1,\n"
                                      "\t\t\t2.5,\n"
                                      "\t\t\tnull,\n"
                                      "\t\t\ttrue\n"
                                      "\t\t]\n"
                                      "\t},\n"
                                      "\t\"zoom\": 1.25,\n"
                                      "\t\"unicode\": \"\xC5\x81\xC3\xB3\x64\xC5\xBA\"\n"
                                      "}\n");
    // The same keys with other values are other settings.
    EXPECT_NE(ReadSettings(R"({"zoom": 1.5})").settings,
              ReadSettings(R"({"zoom": 1.25})").settings);
}

// What another version or a hand left in the list is taken as far as this program keeps it.
TEST(Settings, ListsFromElsewhereAreCutToTheLatestFiveEachOnce)
{
    // The list in the file is latest first, so of two equal paths the first one counts: /a, /b,
    // /a, /c, /b gives /a, /b, /c. Repeats go before the list is cut to five. In the last row the
    // first five entries are /1, /1, /2, /3, /4, and cutting them first would leave out /5.
    const struct
    {
        const char* text;
        std::vector<wxString> listed;
    } cases[] = {
        {"{}", {}},
        {R"({"recentFiles": []})", {}},
        {R"({"recentFiles": ["/a", "/b", "/a", "/c", "/b"]})", {"/a", "/b", "/c"}},
        {R"({"recentFiles": ["/1", "/2", "/3", "/4", "/5", "/6", "/7"]})",
         {"/1", "/2", "/3", "/4", "/5"}},
        {R"({"recentFiles": ["/1", "/1", "/2", "/3", "/4", "/5", "/6"]})",
         {"/1", "/2", "/3", "/4", "/5"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const SettingsRead read = ReadSettings(c.text);
        // A list that is too long or repeats itself is mended without a fault, so the user is not
        // told and the file is not treated as broken.
        EXPECT_EQ(read.fault, "");
        EXPECT_EQ(read.settings.RecentFiles(), c.listed);
    }
}

// Settings are never half-read: a broken text gives none of its files, and says why.
TEST(Settings, BrokenTextsGiveEmptySettingsAndWhy)
{
    // Sixteen arrays inside one another are accepted under a key and seventeen are not; with the
    // object around them that makes 17 levels and 18. The limit holds for keys this program does
    // not know as well, since x is one.
    const std::string deep =
        R"({"recentFiles": ["/a"], "x": )" + std::string(16, '[') + std::string(16, ']') + "}";
    const std::string tooDeep =
        R"({"recentFiles": ["/a"], "x": )" + std::string(17, '[') + std::string(17, ']') + "}";
    // The text just inside the limit has to be read first; otherwise the refusal of the deeper one
    // could come from something other than its one extra level.
    ASSERT_EQ(ReadSettings(deep).fault, "");

    const wxString notJson = L"plik jest niekompletny lub nie jest w formacie JSON";
    const wxString notSettings = L"plik nie jest plikiem ustawień programu Gravik";
    const struct
    {
        std::string text;
        wxString fault;
    } cases[] = {
        {"", notJson},
        {R"({"recentFiles": ["/a")", notJson},
        {R"({"recentFiles": ["/a"]} trailing)", notJson},
        {"{\"recentFiles\": [\"/a\xC5\"]}", notJson},
        {"[]", notSettings},
        {R"("/a")", notSettings},
        {"null", notSettings},
        {R"({"recentFiles": "/a"})", L"pole „recentFiles” ma niewłaściwy typ"},
        {R"({"recentFiles": {"0": "/a"}})", L"pole „recentFiles” ma niewłaściwy typ"},
        {R"({"recentFiles": ["/a", 3]})", L"pole „recentFiles[1]” ma niewłaściwy typ"},
        {R"({"recentFiles": ["/1", "/2", "/3", "/4", "/5", null]})",
         L"pole „recentFiles[5]” ma niewłaściwy typ"},
        {R"({"recentFiles": ["/a", ""]})", L"ostatnio otwierany plik nr 2 ma niepoprawną nazwę"},
        {R"({"recentFiles": ["/a\u0000b"]})", L"ostatnio otwierany plik nr 1 ma niepoprawną nazwę"},
        {tooDeep, L"plik ma niepoprawną budowę"},
        {"{}" + std::string(kMaxSettingsBytes - 1, ' '), L"plik jest zbyt duży"},
    };
    for (const auto& c : cases)
    {
        // The trace takes just the beginning of the text, as the oversized case would fill the
        // output.
        SCOPED_TRACE(c.text.substr(0, 80));
        const SettingsRead read = ReadSettings(c.text);
        EXPECT_EQ(read.fault, c.fault);
        // Several of these texts hold a good path before the broken part, and it must not come
        // through.
        EXPECT_EQ(read.settings, Settings());
    }
    // At the size limit the text is still read.
    EXPECT_EQ(ReadSettings("{}" + std::string(kMaxSettingsBytes - 2, ' ')).fault, "");
}

// The balance's port, protocol, speed and framing come back as chosen; a link never chosen leaves
// the file as it was.
TEST(Settings, BalanceLinkIsWrittenAndReadBack)
{
    Settings settings;
    settings.AddRecentFile("/a.gravik");
    // None of the four values is the default except where a later test says so, so a value lost on
    // the way back would show.
    settings.SetBalanceLink({"/dev/ttyUSB0", BalanceProtocol::AnD, 2400, Framing::Bits7E1});
    const std::string text = SettingsText(settings);
    // The protocol and the framing are stored as names, not as numbers of their enumerators, so
    // reordering either enumeration does not change what an existing file means.
    EXPECT_EQ(text, "{\n"
                    "\t\"recentFiles\": [\n"
                    "\t\t\"/a.gravik\"\n"
                    "\t],\n"
                    "\t\"balanceLink\": {\n"
                    "\t\t\"port\": \"/dev/ttyUSB0\",\n"
                    "\t\t\"protocol\": \"A&D\",\n"
                    "\t\t\"speed\": 2400,\n"
                    "\t\t\"framing\": \"7E1\"\n"
                    "\t}\n"
                    "}\n");
    const SettingsRead read = ReadSettings(text);
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(read.settings, settings);
    EXPECT_EQ(read.settings.BalanceLink(), settings.BalanceLink());

    // Each protocol goes through its written name and back, which fails if the writing and the
    // reading side know different names. A protocol added to the enumeration has to be added to
    // this list by hand.
    for (BalanceProtocol protocol : {BalanceProtocol::MtSics, BalanceProtocol::Sbi,
                                     BalanceProtocol::AnD, BalanceProtocol::Generic})
    {
        Settings each;
        each.SetBalanceLink({"COM3", protocol, 115200, Framing::Bits8E1});
        EXPECT_EQ(ReadSettings(SettingsText(each)).settings, each) << ProtocolName(protocol);
    }
}

// A later version's keys inside the link's object go back too; what is left out is the default.
TEST(Settings, BalanceLinkKeepsALaterVersionsKeysAndDefaultsWhatIsMissing)
{
    // The unknown timeout stands between two known keys here, but is written after all of them.
    const SettingsRead read =
        ReadSettings(R"({"balanceLink": {"port": "COM4", "timeout": 5, "speed": 19200}})");
    ASSERT_EQ(read.fault, "");
    // The protocol and framing were left out of the text, so these two are the defaults, MT-SICS
    // and 8N1.
    const BalanceLinkSettings expected{"COM4", BalanceProtocol::MtSics, 19200, Framing::Bits8N1};
    EXPECT_EQ(read.settings.BalanceLink(), expected);
    // The defaults taken for missing keys are written out in full, so the text that comes back is
    // longer than the one that was read.
    EXPECT_EQ(SettingsText(read.settings), "{\n"
                                           "\t\"recentFiles\": [],\n"
                                           "\t\"balanceLink\": {\n"
                                           "\t\t\"port\": \"COM4\",\n"
                                           "\t\t\"protocol\": \"MT-SICS\",\n"
                                           "\t\t\"speed\": 19200,\n"
                                           "\t\t\"framing\": \"8N1\",\n"
                                           "\t\t\"timeout\": 5\n"
                                           "\t}\n"
                                           "}\n");
    // An object with nothing in it is no fault and gives the same link as one built with no
    // values.
    EXPECT_EQ(ReadSettings(R"({"balanceLink": {}})").settings.BalanceLink(), BalanceLinkSettings());
}

// A balance connected when the program ended is told in the link's object, and only then: the
// settings of older versions, which have no such key, read as not connected and stay as they were.
TEST(Settings, BalanceConnectedAtTheEndIsKeptInTheLinksObject)
{
    Settings settings;
    settings.SetBalanceLink({"/dev/ttyUSB0", BalanceProtocol::Sbi, 9600, Framing::Bits8N1});
    // The connection is set apart from the link's four values and is not part of
    // BalanceLinkSettings, though both are stored in the same object.
    settings.SetBalanceConnected(true);
    const std::string text = SettingsText(settings);
    EXPECT_EQ(text, "{\n"
                    "\t\"recentFiles\": [],\n"
                    "\t\"balanceLink\": {\n"
                    "\t\t\"port\": \"/dev/ttyUSB0\",\n"
                    "\t\t\"protocol\": \"SBI\",\n"
                    "\t\t\"speed\": 9600,\n"
                    "\t\t\"framing\": \"8N1\",\n"
                    "\t\t\"connected\": true\n"
                    "\t}\n"
                    "}\n");
    const SettingsRead read = ReadSettings(text);
    EXPECT_EQ(read.fault, "");
    EXPECT_TRUE(read.settings.BalanceConnected());
    EXPECT_EQ(read.settings, settings);

    // This text is already laid out as the program writes it, with the unknown key last, so it can
    // be compared whole after reading and writing.
    const std::string older = "{\n"
                              "\t\"recentFiles\": [],\n"
                              "\t\"balanceLink\": {\n"
                              "\t\t\"port\": \"COM4\",\n"
                              "\t\t\"protocol\": \"MT-SICS\",\n"
                              "\t\t\"speed\": 9600,\n"
                              "\t\t\"framing\": \"8N1\",\n"
                              "\t\t\"timeout\": 5\n"
                              "\t}\n"
                              "}\n";
    Settings fromOlder = ReadSettings(older).settings;
    EXPECT_FALSE(fromOlder.BalanceConnected());
    // Since not connected is told by leaving the key out, a file without it is written back byte
    // for byte.
    EXPECT_EQ(SettingsText(fromOlder), older);
    // Connected, it goes after the link's own keys and before a later version's.
    fromOlder.SetBalanceConnected(true);
    // Just the three neighbouring lines are looked for, because their order is what matters here:
    // framing, then connected, then the unknown timeout.
    EXPECT_NE(SettingsText(fromOlder).find("\t\t\"framing\": \"8N1\",\n"
                                           "\t\t\"connected\": true,\n"
                                           "\t\t\"timeout\": 5\n"),
              std::string::npos);
    // Disconnected, the key goes.
    const SettingsRead disconnected =
        ReadSettings(R"({"balanceLink": {"port": "COM4", "connected": false}})");
    EXPECT_EQ(disconnected.fault, "");
    EXPECT_FALSE(disconnected.settings.BalanceConnected());
    // A false in the file is read without a fault but not written again, so such a file loses the
    // key at the next save.
    EXPECT_EQ(SettingsText(disconnected.settings).find("connected"), std::string::npos);
}

// A link this program cannot set up is refused whole, the recent files with it.
TEST(Settings, BalanceLinkThatCannotBeSetUpGivesEmptySettingsAndWhy)
{
    // The speed 4294976896 is 2^32 + 9600: cut to 32 bits it would become 9600 and pass, so the
    // range has to be checked on the full number. A negative or fractional speed is a fault of
    // type, while 9601 is a proper number that is no known speed. Protocol names are compared with
    // their case, so "mt-sics" is unknown, and connected takes true or false but not 1.
    const struct
    {
        std::string link;
        wxString fault;
    } cases[] = {
        {R"("COM3")", L"pole „balanceLink” ma niewłaściwy typ"},
        {R"({"port": 3})", L"pole „balanceLink.port” ma niewłaściwy typ"},
        {R"({"port": "/dev/a\u0000b"})", L"port wagi ma niepoprawną nazwę"},
        {R"({"protocol": null})", L"pole „balanceLink.protocol” ma niewłaściwy typ"},
        {R"({"protocol": "mt-sics"})", L"nieznany protokół wagi"},
        {R"({"framing": "8N2"})", L"nieznany format znaku portu wagi"},
        {R"({"framing": 8})", L"pole „balanceLink.framing” ma niewłaściwy typ"},
        {R"({"speed": "9600"})", L"pole „balanceLink.speed” ma niewłaściwy typ"},
        {R"({"speed": -9600})", L"pole „balanceLink.speed” ma niewłaściwy typ"},
        {R"({"speed": 9600.5})", L"pole „balanceLink.speed” ma niewłaściwy typ"},
        {R"({"speed": 9601})", L"nieznana prędkość portu wagi"},
        {R"({"speed": 4294976896})", L"nieznana prędkość portu wagi"},
        {R"({"connected": "yes"})", L"pole „balanceLink.connected” ma niewłaściwy typ"},
        {R"({"connected": 1})", L"pole „balanceLink.connected” ma niewłaściwy typ"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.link);
        // The good recent file stands before the link in the text, so settings filled in step by
        // step would already hold it when the link is refused.
        const SettingsRead read =
            ReadSettings(R"({"recentFiles": ["/a.gravik"], "balanceLink": )" + c.link + "}");
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_EQ(read.settings, Settings());
    }
}
