/*
 * Takes the sheet import apart step by step: a link becomes an export address, CSV text becomes
 * rows, a cell becomes JSON, and the rows replace one list inside a configuration file. The import
 * depends on an EditTime object, whose settings hold while it lives; without one the proxy request
 * throws and the import merely logs. The mapping tests run on a scratch folder and compare the
 * resulting file character by character. A local server counts requests to show that the game
 * itself sends none.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/engine.h"
#include "platform/device/files.h"
#include "platform/loopback_server.h"
#include "platform/scratch_folder.h"
#include "services/reminders/notification_data.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv {
namespace {

using namespace testing;
using Json = nlohmann::json;

constexpr const char* kToken = "abcdefghijklmn";

TEST(SheetLinks, ReadTheDocumentAndTheSheetApartFromQueryAndFragment) {
    // Not used by name, but it has to live through the test: the export links start with the
    // service address it sets.
    const EditorToolHelper::EditTime editTime({.serviceAddress = "https://sheets.test"});
    struct Case {
        std::string link;
        std::optional<std::string> docId, sheetId, exportLink;
    };
    const std::string exportOfAbc = "https://sheets.test/spreadsheets/d/ABC/export?format=csv";
    // The sheet number may stand in the fragment or in the query, and is left out of the export
    // link when there is none. The last link names a sheet but is no spreadsheet, so it has no
    // document id and hence no export link.
    const Case cases[] = {
        {"https://sheets.test/spreadsheets/d/ABC/edit#gid=12", "ABC", "12", exportOfAbc + "&gid=12"},
        {"https://sheets.test/spreadsheets/d/ABC/edit?usp=sharing#gid=12", "ABC", "12", exportOfAbc + "&gid=12"},
        {"https://sheets.test/spreadsheets/d/ABC/edit?gid=7&usp=sharing", "ABC", "7", exportOfAbc + "&gid=7"},
        {"https://sheets.test/spreadsheets/d/ABC/edit?usp=sharing", "ABC", std::nullopt, exportOfAbc},
        {"https://sheets.test/spreadsheets/d/ABC", "ABC", std::nullopt, exportOfAbc},
        {"https://sheets.test/document/d/ABC/edit#gid=3", std::nullopt, "3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(GoogleSheetToCSV::GetDocId(c.link), c.docId);
        EXPECT_EQ(GoogleSheetToCSV::GetSheetId(c.link), c.sheetId);
        EXPECT_EQ(GoogleSheetToCSV::ParseGoogleSheetUrl(c.link), c.exportLink);
    }
}

TEST(SheetLinks, DecodeQueryParameters) {
    // Both & and ; separate parameters, extra question marks and empty parts are skipped, and the
    // fragment is ignored. A repeated name joins its values, so a gives 1,3. The first equals sign
    // ends the name, which leaves x=y as the value of d.
    EXPECT_THAT(GoogleSheetToCSV::DecodeQueryParameters("https://a.test/p??a=1&b=2;a=3&&c&d=x=y#a=9"),
                ElementsAre(Pair("a", "1,3"), Pair("b", "2"), Pair("c", ""), Pair("d", "x=y")));
    EXPECT_THAT(GoogleSheetToCSV::DecodeQueryParameters("https://a.test/p"), IsEmpty());
    // The search runs from the first opening mark to the last closing one, so an inner bracket
    // stays in the text.
    EXPECT_EQ(GoogleSheetToCSV::GetBetweenString("x[a]b]y", "[", "]"), "a]b");
}

TEST(SheetCsv, KeepsQuotedCommasAndLineBreaksInTheirCell) {
    // All four kinds of line break end a row, and inside quotes each becomes a single \n. A
    // doubled quote turns into an apostrophe, and a backslash is dropped. The header sets the
    // width: under h,i the row a,b,c\d,e keeps just a and b. A blank line still gives a row with
    // one empty cell, and a trailing comma gives an empty last cell.
    const std::pair<std::string, SheetRows> cases[] = {
        {"a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"h1,h2\n\"one\ntwo\",x", {{"h1", "h2"}, {"one\ntwo", "x"}}},
        {"h1,h2\r\n\"one\r\ntwo\",x", {{"h1", "h2"}, {"one\ntwo", "x"}}},
        {"h1,h2\r\"one\rtwo\",x", {{"h1", "h2"}, {"one\ntwo", "x"}}},
        {"h1,h2\n\r\"one\n\rtwo\",x", {{"h1", "h2"}, {"one\ntwo", "x"}}},
        {"h\n\"say \"\"hi\"\"\"", {{"h"}, {"say 'hi'"}}},
        {"h,i\n\"\",x", {{"h", "i"}, {"'", "x"}}},
        {"h,i\n\na,b,c\\d,e", {{"h", "i"}, {""}, {"a", "b"}}},
        {"h,i\nc\\d,", {{"h", "i"}, {"cd", ""}}},
    };
    for (const auto& [text, rows] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GoogleSheetToCSV::ParseCSV(text, false), rows);
    }
    // The flag leaves out the header row.
    EXPECT_EQ(GoogleSheetToCSV::ParseCSV("h\nv", true), SheetRows{{"v"}});
}

TEST(SheetCsv, RefusesAQuoteLeftOpenAndNamesItsLine) {
    // A line break inside a closed quote still counts as a line of the file.
    EXPECT_THAT([] { GoogleSheetToCSV::ParseCSV("h1,h2\n\"one\ntwo\",x\ny,\"open\nz,w", false); },
                ThrowsMessage<SheetError>(HasSubstr("line 4")));
}

// A member of two words is needed to show that the cell "dark blue" finds it despite the space and
// the case.
enum class Shade { Light, DarkBlue };
ENUM_NAMES(Shade, Light, DarkBlue)

struct Sample {
    // One field for each kind of cell under test. The vector stands for a type that a cell cannot
    // fill.
    int count = 0;
    float share = 0;
    bool on = false;
    std::string name;
    Shade shade = Shade::Light;
    Vec2 at{};

    void Fields(FieldTable& table) { RECORD_FIELDS(table, count, share, on, name, shade, at); }
};

TEST(SheetCells, ReadAsTheirFieldsType) {
    const SheetList list = SheetList::Of<Sample>("samples");
    // The name must be that of a field of Sample, since the search result is dereferenced without
    // a check.
    const auto field = [&](const std::string& name) {
        return *std::ranges::find(list.fields, name, &SheetField::name);
    };
    struct Case {
        const char* field;
        const char* cell;
        std::optional<std::string> json;
    };
    // Empty cells give zero or false, and numbers and flags may have blanks around them, while
    // text keeps its blanks. A flag is not understood as a word: "no" reads as true. An empty
    // enumeration cell yields no value, and the vector stays at zero whatever the cell says.
    const Case cases[] = {
        {"count", "", "0"},          {"count", " -12 ", "-12"},  {"share", "", "0.0"},
        {"share", "2.5", "2.5"},     {"on", "", "false"},        {"on", " FALSE ", "false"},
        {"on", "no", "true"},        {"name", " a ", "\" a \""}, {"shade", "dark blue", "\"DarkBlue\""},
        {"shade", "", std::nullopt}, {"at", "1,2", "[0.0,0.0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} '{}'", c.field, c.cell));
        std::string json;
        // False means that there is nothing to write for this cell, so the text is compared just
        // for the cells that give a value.
        EXPECT_EQ(GoogleSheetUtility::SetFieldValue(field(c.field), c.cell, json), c.json.has_value());
        if (c.json) {
            EXPECT_EQ(json, *c.json);
        }
    }
    // A cell that cannot be represented throws instead of being rounded or cut: 1.5 is no whole
    // number, and 3000000000 is above 2147483647, the largest 32-bit int.
    for (const auto& [name, cell] :
         {std::pair{"count", "1.5"}, {"count", "3000000000"}, {"share", "many"}, {"shade", "red"}}) {
        std::string json;
        EXPECT_THROW(GoogleSheetUtility::SetFieldValue(field(name), cell, json), SheetError) << name << " " << cell;
    }
}

TEST(SheetChanges, CountTheLengthDifferenceAndTheChangedPositions) {
    const std::vector<std::string> abc{"a", "b", "c"}, ax{"a", "x"};
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(nullptr, nullptr), 0);
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(nullptr, &abc), 3);
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(&ax, nullptr), 2);
    // One for the missing third element plus one for b against x makes 2. A null list counts as
    // empty, so null against three elements gives 3.
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(&abc, &ax), 2);
    EXPECT_EQ(GoogleSheetUtility::CalculateChange(&abc, &abc), 0);
}

TEST(SheetProxyRequest, CarriesTheTokenOnlyToAnEncryptedOrLocalHost) {
    const std::string link = "https://sheets.test/spreadsheets/d/ABC/export?format=csv";
    // No EditTime is alive yet, so the request is refused before any setting matters.
    EXPECT_THROW(EditorToolHelper::GetWebRequestCsvFromAuthUrl(link), SheetError);
    {
        // The host ends in a slash here, and the request address must still have a single one
        // before its path. The braces around this part end the settings before the next ones are
        // put in place.
        const EditorToolHelper::EditTime editTime(
            {.proxyHost = "https://proxy.test/", .proxyToken = kToken, .serviceAddress = "https://sheets.test"});
        const auto request = EditorToolHelper::GetWebRequestCsvFromAuthUrl(link);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, "https://proxy.test/google-middle-man");
        EXPECT_EQ(request.contentType, "application/json");
        // Token and sheet link travel in the body, which keeps them out of the request address.
        EXPECT_EQ(request.body, fmt::format(R"({{"token":"{}","sheetUrl":"{}","format":"jsonarray"}})", kToken, link));
    }
    // Tells whether the settings or the link are refused, and checks on the way that the error
    // text does not give the token away. Each call puts its own settings in force and ends them on
    // return.
    const auto refuses = [&](SheetSettings settings, const std::string& sheet) {
        const EditorToolHelper::EditTime editTime(std::move(settings));
        try {
            EditorToolHelper::GetWebRequestCsvFromAuthUrl(sheet);
        } catch (const SheetError& error) {
            EXPECT_THAT(error.what(), Not(HasSubstr(kToken)));
            return true;
        }
        return false;
    };
    // Plain http is accepted because the host is the local machine. The service address just has
    // to be filled in; it is not compared with the link, which points elsewhere.
    const SheetSettings good{.proxyHost = "http://127.0.0.1:8080", .proxyToken = kToken, .serviceAddress = "x"};
    EXPECT_FALSE(refuses(good, link));
    EXPECT_TRUE(refuses(good, "https://sheets.test/document/d/ABC"));
    // The third host begins with the same characters as the local address but is a different
    // machine, so comparing the start of the text would not be enough. The last has a scheme and
    // no host.
    for (const char* host : {"", "http://proxy.test", "http://127.0.0.1.proxy.test", "ftp://127.0.0.1", "https://"}) {
        SheetSettings settings = good;
        settings.proxyHost = host;
        EXPECT_TRUE(refuses(settings, link)) << host;
    }
    // Besides the empty token these have 13 and 15 characters, one fewer and one more than the
    // accepted one.
    for (const char* token : {"", "abcdefghijklm", "abcdefghijklmno"}) {
        SheetSettings settings = good;
        settings.proxyToken = token;
        EXPECT_TRUE(refuses(settings, link)) << token;
    }
    SheetSettings noService = good;
    noService.serviceAddress.clear();
    EXPECT_TRUE(refuses(noService, link));
}

/// The reminder texts in a folder of their own, and the import running on it.
class SheetMapping : public Test {
protected:
    // The import changes an existing file, so the original has to be in place before it runs.
    SheetMapping() {
        std::filesystem::create_directories(assets.File("config"));
        platform::WriteFile(File(), original);
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    // The sink captures this object, so it has to go before the log it writes to is destroyed.
    ~SheetMapping() override { Log::SetSink({}); }

    std::string File() const { return assets.File("config/NotificationData.json"); }
    std::string Text() const { return platform::ReadFile(File()).value_or(""); }

    // Returns what the import reported, or nothing if it never called back, so a comparison with
    // true or false also proves that the callback ran before the call returned.
    std::optional<bool> Import(SheetRows rows) {
        std::optional<bool> result;
        SheetTable table = NotificationData::ListInfoSheet();
        GoogleSheetUtility::ParseCSVToConfigAsset(
            std::move(rows), table.asset, [&](bool isImported) { result = isImported; }, table.list);
        return result;
    }

    // Must be declared before the settings, which take its path, and is therefore also destroyed
    // after them.
    platform::ScratchFolder assets;
    const EditorToolHelper::EditTime editTime{{.assetsDir = assets.path}};
    const std::string original =
        "{\n  \"listMgs\": [\"Come back\"],\n  \"listInfo\": [\n    {\"type\": \"OfflineLongTime\", \"id\": \"1\"}\n  "
        "],\n  \"googleDocUrl\": \"\"\n}\n";
    std::vector<std::string> log;
};

TEST_F(SheetMapping, MapsColumnsByHeaderAndDropsRowsWithoutACell) {
    // Headers match fields regardless of case, blanks and a remark in brackets: "Type (enum)" is
    // type and "Time Type" is timeType. Notes matches no field, so the second data row, filled in
    // nowhere else, is dropped. Short rows just lack the missing fields.
    const SheetRows sheet = {
        {"Type (enum)", "ID", "MESSAGE", "Time Type", "Notes"},
        {"daily reward", "1", "Hi, you", "HOUR", "x"},
        {"", " ", "", "", "filled"},
        {"OfflineLongTime", "2"},
        {"Offline Short Time", "3"},
    };
    EXPECT_EQ(Import(sheet), true);
    // The first row shows no type because a value equal to the field's default is left out;
    // reading it back below gives DailyReward again. The rest of the file stays as it was.
    EXPECT_EQ(Text(),
              "{\n  \"listMgs\": [\"Come back\"],\n  \"listInfo\": [\n"
              "    {\"id\": \"1\", \"message\": \"Hi, you\", \"timeType\": \"Hour\"},\n"
              "    {\"type\": \"OfflineLongTime\", \"id\": \"2\"},\n"
              "    {\"type\": \"OfflineShortTime\", \"id\": \"3\"}\n"
              "  ],\n  \"googleDocUrl\": \"\"\n}\n");
    // One old row against three new ones: two for the length and one for the changed first
    // position.
    EXPECT_THAT(log, Contains("NotificationData Change Count: 3"));
    // What the game reads back is what the sheet said.
    const auto data = FromJson<NotificationData>(Text(), ReadMode::Strict);
    ASSERT_EQ(data.listInfo.size(), 3u);
    EXPECT_EQ(data.listInfo[0].type, NotificationType::DailyReward);
    EXPECT_EQ(data.listInfo[0].timeType, NotificationTimeType::Hour);

    const std::string imported = Text();
    // Importing the same sheet again must change nothing, neither the count nor a single
    // character.
    EXPECT_EQ(Import(sheet), true);
    EXPECT_THAT(log, Contains("NotificationData Change Count: 0"));
    EXPECT_EQ(Text(), imported);
}

TEST_F(SheetMapping, KeepsTheOldListWhenTheSheetCannotBeRead) {
    // An import succeeds as a whole or not at all: in the second case the first row is good and is
    // still not kept. The -1 is a proper number, and the table with one kind has proper cells;
    // both fail when the result is checked by the rules the game reads with.
    const std::pair<const char*, SheetRows> cases[] = {
        {"no column of the sheet is a field", {{"Name", "Notes"}, {"1", "x"}}},
        {"a bad number", {{"ID", "Time"}, {"1", "2"}, {"2", "soon"}}},
        {"a bad enumeration member", {{"ID", "Type"}, {"1", "Weekly"}}},
        {"a number that the game refuses", {{"ID", "Time"}, {"1", "-1"}}},
        {"a table that the game refuses", {{"ID", "Type"}, {"1", "OfflineLongTime"}}},
        {"no header row", {}},
    };
    for (const auto& [what, rows] : cases) {
        SCOPED_TRACE(what);
        // Cleared for each case, so that a message from an earlier one cannot pass for this one's.
        log.clear();
        EXPECT_EQ(Import(rows), false);
        EXPECT_EQ(Text(), original);
        EXPECT_THAT(log, Not(IsEmpty()));
    }
}

TEST(SheetImportInTheGame, OnlyLogsAndNeverContactsTheProxy) {
    platform::LoopbackServer proxy;
    std::vector<std::string> log;
    Log::SetSink([&](LogLevel, const std::string& line) { log.push_back(line); });
    NotificationData data;
    // The document address points at the counting server itself, so any attempt to fetch it would
    // show.
    data.googleDocUrl = proxy.host + "/spreadsheets/d/ABC/edit";
    data.SetDataFromGoogleDoc();
    bool called = false;
    // Either callback sets the flag: the caller must get an answer even though nothing is
    // downloaded.
    GoogleSheetUtility::DownLoadCsvEditor(
        data.googleDocUrl, false, [&](SheetRows) { called = true; }, [&](const std::string&) { called = true; });
    // The sink refers to a local list, so it is removed before the test returns.
    Log::SetSink({});
    EXPECT_TRUE(called);
    EXPECT_THAT(log, Each(Eq(EditorToolHelper::kEditTimeOnly)));
    EXPECT_EQ(proxy.RequestCount(), 0);
}

}  // namespace
}  // namespace Qelv
