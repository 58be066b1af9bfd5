/*
 * Runs the sheet import tool against a scratch copy of the game's files and a local proxy that
 * answers with small sheets. The fixture writes settings and asset files and registers an answer
 * for each document id; Run then imports one table and keeps the exit status and the printed text.
 * Tests compare the filled lists with expected JSON, and snapshots of the whole asset folder to
 * show that repeated or failed runs change nothing. The proxy, settings, log and last output are
 * shared by the helpers, so a changed setting counts only once WriteSettings has put it on disk.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/engine.h"
#include "platform/device/files.h"
#include "platform/device/settings.h"
#include "platform/loopback_server.h"
#include "platform/scratch_folder.h"
#include "sheet_import/sheet_import.h"

namespace Qelv {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;
using Fault = platform::LoopbackServer::Fault;
namespace fs = std::filesystem;

// Distinctive enough that finding it in a log line or a file can only mean that the token got
// there.
constexpr const char* kToken = "tok-0123456789";

/// The files that the tables live in, small, with the members around the tables that must stay as they are.
const std::pair<const char*, const char*> kAssets[] = {
    {"config/NotificationData.json",
     "{\n    \"listMgs\": [\"Come back\"],\n    \"listInfo\": [],\n    \"googleDocUrl\": \"\"\n}\n"},
    {"config/stuff_mode.json",
     "{\n  \"levelUnlock\": 9,\n  \"comboDatas\": [\n    {\"comboIndex\": 1, \"time\": 20, \"text\": \"Good!\", "
     "\"spr\": \"combo_good\"}\n  ],\n  \"levelGoldDatas\": [{\"level\": 1, \"gold\": 0}],\n  \"timeItemFlyBack\": "
     "30\n}\n"},
    {"levels/goods_sort/set_main.json",
     "{\n  \"levelStartChange\": 11,\n  \"levelMakerDatas\": [],\n  \"shelfLayoutData\": []\n}\n"},
    {"config/event_table.json",
     "{\n  \"configUrl\": {\"defaultEventUrl\": \"https://sheets.test/spreadsheets/d/DEF/edit\", "
     "\"marketingEventUrl\": \"https://sheets.test/spreadsheets/d/MKT/edit#gid=4\"},\n  \"listData\": [\n"
     "    {\"gameEvent\": \"old_row\", \"param\": {\"adjustEventId\": \"aaaaaa\"}}\n  ]\n}\n"},
    {"levels/tile_match/draw_data.json", R"({"levelStartApply":5,"levelSortData":[],"googleDocLevelSortsUrl":""})"},
    {"config/DailyTasksConfig.json",
     R"({"levelUnlock": 3, "inputDailyTaskUrlConfig": "", "taskDiffConfig": [)"
     R"({"taskDiff": "One", "missionPerDay": 1, "rewards": [{"type": "Gold", "quantity": 40}]},)"
     R"({"taskDiff": "Complete", "rewards": [{"type": "Gold", "quantity": 300}]}],)"
     R"("tasksConfig": [{"id": "all", "taskType": "Complete"}]})"},
    {"config/treasure_island.json",
     R"({"docDataV2Config": "", "dataV2Config": [{"winTime": 0, "totalRewardAmount": 1}], "levelUnlock": 12,)"
     R"( "islandTimers": [{"level": 0, "timeAdd": 60}]})"},
    {"config/balloon_timer.json",
     R"({"googleDocUrl": "", "timerLevelConfigs": [], "timerLevel100Div3Remainder": [{}, {}, {}]})"},
    {"config/FakeLeaderboardDataConfig.json",
     R"({"m_sprRanks": ["a", "b", "c"], "eventsPictures": [{}, {}, {}, {}], "eventsPicturesReward": [{}, {}, {}, {}],)"
     "\n  \"nameData\": [{\"name\": \"Old\"}],\n  \"rewardData\": []\n}\n"},
    {"config/daily_reward.json", "{\n  \"levelUnlock\": 5,\n  \"rewardURL\": \"\",\n  \"rewards\": []\n}\n"},
    {"config/lucky_wheel.json", R"({"docData": "", "datas": [], "unlockLevel": 7, "spinTime": 5})"},
    {"config/CollectionConfig.json",
     R"({"albumURL": "", "albumDatasRAW": [{"albumName": "Old"}], "albumSpriteDatas": [)"
     R"({"sprAlbumViews": ["album_garden_1", "album_garden_2", "album_garden_3", "album_garden_4", "album_garden_5",)"
     R"( "album_garden_6", "album_garden_7", "album_garden_8", "album_garden_9"]},)"
     R"({"sprAlbumViews": ["album_sweets_1", "album_sweets_2", "album_sweets_3", "album_sweets_4", "album_sweets_5",)"
     R"( "album_sweets_6", "album_sweets_7", "album_sweets_8", "album_sweets_9"]}],)"
     R"( "albumDatas": [{"albumName": "Old", "rewards": [{"quantity": 1}]}]})"},
    {"config/shop_normal.json", R"({"goldPack": [{"inappID": "gold_1", "price": 1.99}, {"inappID": "free"}]})"},
    {"config/shop_segment.json", R"({"goldPack": [{"inappID": "gold_1", "price": 1.99}]})"},
};

/// A sheet of each table, by the document id of its link.
const std::tuple<const char*, const char*, const char*> kSheets[] = {
    {"reminders", "REM",
     R"([["Type","ID","Title","Message","Time","Time Type"],["Daily Reward","1","Gift","Come in","1","day"],)"
     R"(["offline short time","2"],["Offline Long Time","3"]])"},
    {"combo", "CMB", R"([["Combo Index","Time","Text","Spr"],["1","20","Good!","combo_good"],["2","18","Nice!",""]])"},
    {"level-gold", "GLD", R"([["Level","Gold"],["1","0"],["2","15"]])"},
    {"level-maker:main", "LMK",
     R"([["Index","Items Triple Group","Normal Shelf","Time","Is Hard","Moving Shelf"],["1","16","10","130","",""],)"
     R"(["2","20","11","150","TRUE","1,2"]])"},
    {"level-sort", "SRT", R"([["Index","Difficulty"],["1","2"],["2","0"]])"},
    {"shelf-layout:main", "SHL",
     R"([["Normal And Locked Shelf","Type1"],["6","1,0,1,0,1,0,1,0,1,0,1,0,0,0,0,0,0,0"]])"},
    {"island-v2", "ISL",
     R"([["Win Time","Total Reward Amount","Total Player Last Round Min","Total Player Last Round Max"],)"
     R"(["0","10000","16","20"],["1","12000","15","19"]])"},
    {"balloon-timer", "TMR", R"([["Level","Time Limit"],["1","90"],["2","110.5"]])"},
    {"daily-tasks", "QST",
     R"([["ID","Task Type","Desc","One","Two","Three","Rewards"],["win","Win Level","Win {0} levels","2","4","","x"],)"
     R"(["all","complete","Finish every quest","","","",""]])"},
    {"leaderboard-names", "LBN", R"([["Name","Mix","Number"],["Sun ","ny","07"],["Max","Bee",""]])"},
    {"leaderboard-rewards", "LBR",
     R"([["Index","Rank","Gold","Wand","Card"],["5","1-1","3000","3",""],["5","2-10","500","",""],)"
     R"(["","0-0","1000","1","3"]])"},
};

// Builds everything anew for each test, so a test may change answers, settings or files without
// affecting the next.
class SheetImportTool : public Test {
protected:
    SheetImportTool() {
        // The game's own settings, with the keys that it draws at its first start.
        const std::string settingsPath = data.File("settings.json");
        // Load has to come first: it creates the file that the next line reads and extends, and
        // reading a missing file would leave nothing to dereference.
        platform::Settings::Load(settingsPath, false);
        settings = Json::parse(*platform::ReadFile(settingsPath));
        settings["sheetProxyHost"] = proxy.host;
        settings["sheetProxyToken"] = kToken;
        // Has to match the start of what Link builds and of the two links in event_table.json, or
        // the tool would refuse them as links to no spreadsheet.
        settings["sheetServiceAddress"] = "https://sheets.test";
        WriteSettings();
        for (const auto& [path, text] : kAssets) {
            // The scratch folder starts empty, and writing a file needs its parent folders in
            // place.
            fs::create_directories(fs::path(assets.File(path)).parent_path());
            platform::WriteFile(assets.File(path), text);
        }
        // An answer is chosen by a piece of text in the request. The document id is part of the
        // link that the tool sends on, so "/d/GLD" picks out the level-gold sheet.
        for (const auto& [table, docId, sheet] : kSheets) proxy.AnswerWhen(std::string("/d/") + docId, sheet);
        // The events table takes its links from event_table.json instead of a source argument, so
        // its two sheets are registered apart from kSheets.
        proxy.AnswerWhen("/d/DEF", R"([["Event","Adjust","Firebase"],["play_level_5","dddddd","FALSE"],)"
                                   R"(["iap_com_tarnwick_gold_1","eeeeee",""],["unique_open","ffffff",""]])");
        // The purchase row is in both event sheets, to show that this one wins: gggggg replaces
        // eeeeee, and the event keeps its place in the list. The row without an event name must be
        // skipped, and ad_view, which is only here, is added at the end.
        proxy.AnswerWhen(
            "/d/MKT",
            R"([["Event","Firebase","Adjust in app revenue","Adjust"],)"
            R"(["iap_com_tarnwick_gold_1","FALSE","TRUE","gggggg"],["","x","x","x"],["ad_view","TRUE","","hhhhhh"]])");
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    // The sink holds a pointer to this fixture, so it has to go before the members do, or a later
    // log line would write into a destroyed vector.
    ~SheetImportTool() override { Log::SetSink({}); }

    // Replaces the whole file with the settings member. Tests edit that member first and then call
    // this, since the tool reads the file and not the member.
    void WriteSettings() { platform::WriteFile(data.File("settings.json"), settings.dump(4)); }

    // Stands in for one call of the command line tool. The printed text replaces that of the run
    // before, so a test has to look at errors before it runs again, while the log keeps growing
    // until a test clears it.
    int Run(const std::string& table, const std::string& source = {}, long timeoutSeconds = 30) {
        std::ostringstream out;
        const int status = SheetImport::Run({data.path, assets.path, table, source, timeoutSeconds}, out);
        errors = out.str();
        return status;
    }

    // The query and the fragment are there because links copied from a browser carry them, and the
    // tool has to find the document id in between.
    std::string Link(const std::string& docId) const {
        return "https://sheets.test/spreadsheets/d/" + docId + "/edit?usp=sharing#gid=0";
    }

    // A snapshot of the asset folder by path and content. Comparing two of them catches a changed
    // byte as well as a file added or removed. The data folder with settings.json isn't part of
    // it.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(assets.path)) {
            if (entry.is_regular_file()) files[entry.path().string()] = *platform::ReadFile(entry.path().string());
        }
        return files;
    }
    // The JSON type keeps members in file order and compares them in that order, so the expected
    // texts have to list their members as the tool writes them.
    Json FileJson(const std::string& path) const { return Json::parse(*platform::ReadFile(assets.File(path))); }

    platform::LoopbackServer proxy;
    // Two separate folders, so that settings and CSV files never show up in a snapshot of the
    // assets.
    platform::ScratchFolder data, assets;
    Json settings;
    std::vector<std::string> log;
    std::string errors;
};

TEST_F(SheetImportTool, FillsEachTableFromItsSheetAndAgainChangesNothing) {
    // The sheet tables get a link each, while events runs without a source. Being a lambda, the
    // same round can be run twice and compared.
    const auto importAll = [&] {
        for (const auto& [table, docId, sheet] : kSheets) EXPECT_EQ(Run(table, Link(docId)), 0) << table << errors;
        EXPECT_EQ(Run("events"), 0) << errors;
    };
    importAll();
    // Members with their default value are left out, so the Daily Reward row has no type. Other
    // names are matched without regard to case and spaces: "offline short time" becomes
    // OfflineShortTime.
    EXPECT_EQ(FileJson("config/NotificationData.json")["listInfo"],
              Json::parse(R"([{"id": "1", "title": "Gift", "message": "Come in", "time": 1.0, "timeType": "Day"},
                              {"type": "OfflineShortTime", "id": "2"}, {"type": "OfflineLongTime", "id": "3"}])"));
    // Two tables fill lists in this one file, so each import has to keep what the other wrote,
    // along with the members that belong to neither.
    const Json stuff = FileJson("config/stuff_mode.json");
    EXPECT_EQ(stuff["comboDatas"], Json::parse(R"([{"comboIndex": 1, "time": 20, "text": "Good!", "spr": "combo_good"},
                                                   {"comboIndex": 2, "time": 18, "text": "Nice!"}])"));
    // Gold 0 is a default and is left out, so the first row keeps only its level.
    EXPECT_EQ(stuff["levelGoldDatas"], Json::parse(R"([{"level": 1}, {"level": 2, "gold": 15}])"));
    EXPECT_EQ(stuff["timeItemFlyBack"], 30);
    const Json set = FileJson("levels/goods_sort/set_main.json");
    // A cell is read by the kind of its member: TRUE becomes a boolean, while "1,2" stays a text
    // although it looks like numbers.
    EXPECT_EQ(set["levelMakerDatas"][1], Json::parse(R"({"index": 2, "itemsTripleGroup": 20, "normalShelf": 11,
                                                          "time": 150, "isHard": true, "movingShelf": "1,2"})"));
    EXPECT_EQ(set["shelfLayoutData"][0]["normalAndLockedShelf"], 6);
    // A quest's reward comes from its tier when it is drawn, so the pool keeps none of its own.
    const Json quests = FileJson("config/DailyTasksConfig.json");
    EXPECT_EQ(quests["tasksConfig"], Json::parse(R"([{"id": "win", "desc": "Win {0} levels", "one": 2, "two": 4},
        {"id": "all", "taskType": "Complete", "desc": "Finish every quest"}])"));
    EXPECT_EQ(quests["taskDiffConfig"][1]["rewards"][0]["quantity"], 300);
    // Names are kept untrimmed; the game trims them as it joins them.
    EXPECT_EQ(FileJson("config/FakeLeaderboardDataConfig.json")["nameData"],
              Json::parse(R"([{"name": "Sun ", "mix": "ny", "number": "07"}, {"name": "Max", "mix": "Bee"}])"));
    // Compared as text and not as JSON, to show that the new list is put into the existing line
    // and that everything around it stays byte for byte.
    EXPECT_EQ(*platform::ReadFile(assets.File("levels/tile_match/draw_data.json")),
              R"({"levelStartApply":5,"levelSortData":[{"Index": 1, "Difficulty": 2}, {"Index": 2}],)"
              R"("googleDocLevelSortsUrl":""})");
    const Json island = FileJson("config/treasure_island.json");
    // The first row has a win time of 0, which is left out like the other defaults.
    EXPECT_EQ(island["dataV2Config"], Json::parse(R"([
        {"totalRewardAmount": 10000, "totalPlayerLastRoundMin": 16, "totalPlayerLastRoundMax": 20},
        {"winTime": 1, "totalRewardAmount": 12000, "totalPlayerLastRoundMin": 15, "totalPlayerLastRoundMax": 19}])"));
    EXPECT_EQ(island["islandTimers"][0]["timeAdd"], 60);
    EXPECT_EQ(FileJson("config/balloon_timer.json")["timerLevelConfigs"],
              Json::parse(R"([{"level": 1, "timeLimit": 90.0}, {"level": 2, "timeLimit": 110.5}])"));
    // A row of the marketing sheet takes all its settings from there; every default row goes to analytics.
    EXPECT_EQ(FileJson("config/event_table.json")["listData"], Json::parse(R"([
        {"gameEvent": "play_level_5", "param": {"adjustEventId": "dddddd", "isPushEventFirebase": true}},
        {"gameEvent": "iap_com_tarnwick_gold_1", "param": {"adjustEventId": "gggggg", "isAdjustRev": true}},
        {"gameEvent": "unique_open", "param": {"adjustEventId": "ffffff", "isPushEventFirebase": true, "isUnique": true}},
        {"gameEvent": "ad_view", "param": {"adjustEventId": "hhhhhh", "isPushEventFirebase": true}}])"));
    // The marketing sheet is fetched last, and its link goes out as it stands in the file,
    // fragment included.
    EXPECT_THAT(proxy.LastRequest(), HasSubstr(R"("sheetUrl":"https://sheets.test/spreadsheets/d/MKT/edit#gid=4")"));

    const auto imported = Files();
    // Cleared so that the count below sees only the second round.
    log.clear();
    importAll();
    EXPECT_EQ(Files(), imported);
    // Each run ends with one such line: eleven tables from kSheets and one for events make twelve.
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.ends_with("Change Count: 0"); }),
              std::size(kSheets) + 1);
}

// The sheet numbers its reward rows 5, 5 and nothing. The index run numbers them by position as 0,
// 1 and 2, and the first again shows no index because 0 is the default.
TEST_F(SheetImportTool, NumbersTheLeaderboardsRewardRowsAndRefusesANameListLeftEmpty) {
    ASSERT_EQ(Run("leaderboard-rewards", Link("LBR")), 0) << errors;
    ASSERT_EQ(Run("leaderboard-index"), 0) << errors;
    const Json settings = FileJson("config/FakeLeaderboardDataConfig.json");
    EXPECT_EQ(settings["rewardData"], Json::parse(R"([{"rank": "1-1", "gold": 3000, "wand": 3},
        {"index": 1, "rank": "2-10", "gold": 500}, {"index": 2, "rank": "0-0", "gold": 1000, "wand": 1, "card": 3}])"));
    EXPECT_EQ(settings["m_sprRanks"].size(), 3u) << "the rest of the file as it was";
    const auto numbered = Files();
    // Rows already numbered stay as they are, so running it again leaves the files alone.
    EXPECT_EQ(Run("leaderboard-index"), 0) << errors;
    EXPECT_EQ(Files(), numbered);
    // This command works on the file itself, so a source given to it is an error and not something
    // to ignore.
    EXPECT_EQ(Run("leaderboard-index", Link("LBR")), 1);

    // A sheet with only a header parses well but would empty the list of names, so it is refused
    // and the old names stay.
    proxy.AnswerWhen("/d/NONE", R"([["Name","Mix","Number"]])");
    EXPECT_EQ(Run("leaderboard-names", Link("NONE")), 1);
    EXPECT_THAT(errors, HasSubstr("nameData has no rows"));
    EXPECT_EQ(Files(), numbered);
}

TEST_F(SheetImportTool, ReadsACsvFileAsASheet) {
    // Covers what spreadsheet exports bring along: Windows line ends, a quoted number, and a
    // header with a remark in brackets that must still match gold.
    platform::WriteFile(data.File("gold.csv"), "Level,Gold (coins)\r\n3,\"1\"\r\n");
    EXPECT_EQ(Run("level-gold", data.File("gold.csv")), 0) << errors;
    EXPECT_EQ(FileJson("config/stuff_mode.json")["levelGoldDatas"], Json::parse(R"([{"level": 3, "gold": 1}])"));
    // A file path as the source must be read from disk without asking the proxy.
    EXPECT_EQ(proxy.RequestCount(), 0);
}

// The folder comes from a macro set by the build, so the tests find the CSV files from whatever
// directory they run in.
std::string Fixture(const char* name) {
    return (fs::path(TARNWICK_SHEET_FIXTURES) / name).string();
}

TEST_F(SheetImportTool, FillsTheDailyRewardWheelAndAlbumTablesFromCsvFiles) {
    // One CSV can fill more than one list of its file, as the albums do, so the expected lists
    // come as pairs of member name and JSON.
    struct Case {
        const char* table;
        const char* csv;
        const char* file;
        std::vector<std::pair<const char*, const char*>> lists;
    };
    // Defaults are left out here too: a reward without a type is gold, and the first wheel segment
    // has no position because it is 0. The eight wheel rates add up to 100: 20 + 14 + 10 + 14 +
    // 12.5 + 13.5 + 2 + 14.
    const Case cases[] = {
        {"daily-reward",
         "daily_reward.csv",
         "config/daily_reward.json",
         {{"rewards", R"([{"type": "RocketStuff", "quantity": 1, "trackingId": "rocket_1"},
                          {"quantity": 50, "trackingId": "gold_50"},
                          {"type": "Live", "quantity": 30, "trackingId": "live_30"}])"}}},
        {"lucky-wheel",
         "lucky_wheel.csv",
         "config/lucky_wheel.json",
         {{"datas", R"([{"quantity": 100, "rate": 20.0, "tracking": "gold_100"},
            {"position": 1, "rewardType": "HintStuff", "rate": 14.0, "tracking": "hint_1"},
            {"position": 2, "quantity": 300, "rate": 10.0, "tracking": "gold_300"},
            {"position": 3, "rewardType": "FreezeStuff", "rate": 14.0, "tracking": "freeze_1"},
            {"position": 4, "rewardType": "Live", "quantity": 30, "rate": 12.5, "tracking": "lives_30m"},
            {"position": 5, "rewardType": "CleanStuff", "rate": 13.5, "tracking": "clean_1"},
            {"position": 6, "quantity": 1000, "rate": 2.0, "tracking": "gold_1000"},
            {"position": 7, "rewardType": "RocketStuff", "rate": 14.0, "tracking": "rocket_1"}])"}}},
        // The albums are built again from the rows, one a row.
        {"albums",
         "albums.csv",
         "config/CollectionConfig.json",
         {{"albumDatasRAW", R"([{"albumName": "Garden, Party", "gold": 300, "hint": 1},
            {"albumIndex": 2, "albumName": "Sweet Tooth", "levelUnlock": 25, "gold": 500, "rocket": 2, "lives": 30}])"},
          {"albumDatas",
           R"([{"albumName": "Garden, Party", "rewards": [{"quantity": 300}, {"type": "HintStuff", "quantity": 1}]},
            {"albumIndex": 2, "albumName": "Sweet Tooth", "levelUnlock": 25, "rewards": [{"quantity": 500},
             {"type": "RocketStuff", "quantity": 2}, {"type": "Live", "quantity": 30}]}])"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const Json before = FileJson(c.file);
        ASSERT_EQ(Run(c.table, Fixture(c.csv)), 0) << errors;
        Json file = FileJson(c.file);
        for (const auto& [list, json] : c.lists) {
            EXPECT_EQ(file[list], Json::parse(json)) << list;
            // Puts the old list back once it is checked. After the last one the file should equal
            // its earlier state, so a single comparison covers all the other members.
            file[list] = before[list];
        }
        EXPECT_EQ(file, before) << "the rest of the file as it was";
        const auto imported = Files();
        log.clear();
        // The same import again has to report no changes and leave each file byte for byte the
        // same.
        EXPECT_EQ(Run(c.table, Fixture(c.csv)), 0) << errors;
        EXPECT_EQ(Files(), imported);
        EXPECT_THAT(log, Contains(EndsWith("Change Count: 0")));
    }
    EXPECT_EQ(proxy.RequestCount(), 0);
}

/// The tool's own settings and nothing else, or the game's file with an optional setting of the wrong kind.
TEST_F(SheetImportTool, ReadsItsSettingsWithoutEverWritingSettingsJson) {
    // Just the three settings that the tool needs, without the keys that the game adds at its
    // first start.
    const Json sheetSettings = {
        {"sheetProxyHost", proxy.host}, {"sheetProxyToken", kToken}, {"sheetServiceAddress", "https://sheets.test"}};
    // Both are full settings in which one member unrelated to sheets has the wrong kind: a number
    // for a text, and a text for paths. Neither may stop an import.
    Json mistypedHost = settings, mistypedPaths = settings;
    mistypedHost["gameApiHost"] = 5;
    mistypedPaths["iosPaths"] = "yes";
    for (const Json& file : {sheetSettings, mistypedHost, mistypedPaths}) {
        SCOPED_TRACE(file.dump());
        const std::string text = file.dump(2);
        platform::WriteFile(data.File("settings.json"), text);
        EXPECT_EQ(Run("level-gold", Link("GLD")), 0) << errors;
        // The file is compared as text, so even writing the same settings in another layout would
        // fail. No copy marked as damaged may appear beside it either.
        EXPECT_EQ(platform::ReadFile(data.File("settings.json")), text);
        EXPECT_FALSE(fs::exists(data.File("settings.json.damaged")));
    }
    EXPECT_EQ(FileJson("config/stuff_mode.json")["levelGoldDatas"][1]["gold"], 15);
}

// Each case arranges one fault, runs the tool and then has the fault undone, so the cases don't
// depend on their order.
TEST_F(SheetImportTool, EndsEveryFailureWithOneLineAndLeavesTheFiles) {
    // These helpers return a function to be run later, when its case comes up. The text is
    // captured by copy because the parameter is gone by then.
    const auto answer = [&](const std::string& body) { return [&, body] { proxy.AnswerWhen("/d/GLD", body); }; };
    const auto setting = [&](const char* name, const std::string& value) {
        // The name and value are copied for the same reason, while the fixture's settings are
        // reached through the test object, which outlives the call.
        return [&, name, value] {
            settings[name] = value;
            WriteSettings();
        };
    };
    const auto csv = [&](std::string text) { return [&, text] { platform::WriteFile(data.File("sheet.csv"), text); }; };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string table = "level-gold";
        // A short mark for the usual link, which the loop turns into the full one. A case with
        // another source gives it in full, and that is used as it stands.
        std::string source = "GLD";
    };
    // The sheets are chosen so that one thing is wrong. The seven wheel segments have rates of 50
    // and 50, adding up to 100, so what is left to refuse is their number. The third album has no
    // pictures, because CollectionConfig.json holds sprites for two. The open quote takes the
    // following line into its cell. The quest sheet has a valid quest but not the one called
    // "all".
    const Case cases[] = {
        {"a sheet without a matching column", answer(R"([["Name"],["x"]])")},
        {"a bad cell", answer(R"([["Level","Gold"],["1","lots"]])")},
        {"an empty answer", answer("")},
        {"an answer without a header row", answer("[]")},
        {"null", answer("null")},
        {"an answer that isn't rows of texts", answer(R"([["1", 2]])")},
        {"a refused connection", setting("sheetProxyHost", "http://127.0.0.1:1")},
        {"a dropped connection", [&] { proxy.SetFault(Fault::Drop); }},
        {"a timeout", [&] { proxy.SetFault(Fault::Stall); }},
        {"a missing setting", setting("sheetServiceAddress", "")},
        {"a proxy that isn't encrypted", setting("sheetProxyHost", "http://proxy.test")},
        {"a link to no spreadsheet", [] {}, "level-gold", "https://sheets.test/document/d/GLD"},
        {"a missing CSV file", [] {}, "level-gold", "/nowhere/gold.csv"},
        {"an unknown table", [] {}, "prices"},
        {"a quest pool without its complete-all quest", [&] { proxy.AnswerWhen("/d/QST", R"([["ID"],["win"]])"); },
         "daily-tasks", Link("QST")},
        {"an island row that no player shares",
         [&] { proxy.AnswerWhen("/d/ISL", R"([["Win Time","Total Player Last Round Min"],["0","0"]])"); }, "island-v2",
         Link("ISL")},
        {"an event sheet that fails", [&] { proxy.AnswerWhen("/d/MKT", "<html>"); }, "events", ""},
        {"a token that is not a text",
         [&] {
             settings["sheetProxyToken"] = 14;
             WriteSettings();
         }},
        {"a CSV quote left open", csv("Type,Quantity,Tracking Id\nGold,5,\"gold_5\nGold,10,gold_10\n"), "daily-reward",
         data.File("sheet.csv")},
        {"a daily reward of nothing", csv("Type,Quantity\nGold,0\n"), "daily-reward", data.File("sheet.csv")},
        {"a wheel of seven segments", csv("Position,Rate\n0,50\n1,50\n2\n3\n4\n5\n6\n"), "lucky-wheel",
         data.File("sheet.csv")},
        {"an album without its pictures", csv("Album Index,Album Name\n1,A\n2,B\n3,C\n"), "albums",
         data.File("sheet.csv")},
    };
    // Taken once before the loop, since no case may change a file and the same snapshot therefore
    // serves them all.
    const auto before = Files();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const std::string source = c.source == "GLD" ? Link("GLD") : c.source;
        // A limit of one second keeps the stalled case short, as it ends only when the time is up.
        EXPECT_EQ(Run(c.table, source, 1), 1);
        EXPECT_THAT(errors, EndsWith("\n"));
        // One line break, and that at the end, means that the output is exactly one line.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_EQ(Files(), before);
        // From here on the changes of the case are undone: the fault, the answers and the three
        // settings. Left in place, one of them could make the next case fail for the wrong reason.
        proxy.SetFault(Fault::None);
        // Takes the level-gold sheet by its position in kSheets, so a row added above it there
        // means changing this index.
        proxy.AnswerWhen("/d/GLD", std::get<2>(kSheets[2]));
        proxy.AnswerWhen("/d/MKT", R"([["Event"]])");
        settings["sheetProxyHost"] = proxy.host;
        settings["sheetProxyToken"] = kToken;
        settings["sheetServiceAddress"] = "https://sheets.test";
        WriteSettings();
    }
}

TEST_F(SheetImportTool, KeepsTheTokenOutOfEveryLogOutputAndFile) {
    EXPECT_EQ(Run("level-gold", Link("GLD")), 0);
    // A dropped connection makes the tool report a failed request, which is where a token could
    // slip into a message.
    proxy.SetFault(Fault::Drop);
    EXPECT_EQ(Run("combo", Link("CMB")), 1);
    // A second token value, to see that an error about the setting itself doesn't quote it either.
    settings["sheetProxyToken"] = "short";
    WriteSettings();
    EXPECT_EQ(Run("combo", Link("CMB")), 1);
    // The token did go out in a request, so its absence below shows that it is held back and not
    // merely unused.
    EXPECT_THAT(proxy.LastRequest(), HasSubstr(kToken));
    EXPECT_THAT(errors, Not(HasSubstr("short")));
    // The log covers all three runs, the one that worked and the two that failed. Only the assets
    // are searched after that, since settings.json holds the token by its nature.
    for (const std::string& line : log) EXPECT_THAT(line, Not(HasSubstr(kToken)));
    for (const auto& [path, text] : Files()) EXPECT_THAT(text, Not(HasSubstr(kToken))) << path;
}

TEST_F(SheetImportTool, ChecksThePurchaseRowsAgainstTheShop) {
    // Has to come first: the asset starts with a single old row, and the purchase row that the
    // check looks at arrives with this import.
    EXPECT_EQ(Run("events"), 0) << errors;
    EXPECT_EQ(Run("iap-check"), 0) << errors;
    // The purchase event ends in gold_1, which is also an inappID in both shop files, so the two
    // sides agree.
    EXPECT_THAT(log, Contains("All IAP event valid"));
    EXPECT_EQ(Run("iap-names"), 0);
    // The entry has to match in full. The pack gold_1 appears once although both shop files have
    // it, and the one called free, which has no price, isn't listed.
    EXPECT_THAT(log, Contains("iap_com_tarnwick_gold_1\n"));
}

}  // namespace
}  // namespace Qelv
