/*
 * Imports one named table into the game's configuration files, or runs a command on the event
 * table, the shop's products or the leaderboard. Run looks the name up in the map from
 * SheetTables, checks that a source is given just when one is needed, and branches to the work.
 * Helpers report trouble by throwing, and Run turns that into one line and the result 1. LastError
 * and EditTime have to be set up before any work, the first to catch what a failing import logs,
 * the second to hold the settings that were read.
 */
#include "sheet_import/sheet_import.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/base/log.h"
#include "features/albums/collection_config.h"
#include "features/daily_quests/daily_tasks_config.h"
#include "features/daily_reward/daily_reward_config.h"
#include "features/leaderboard/fake_leaderboard_data.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/treasure_island/treasure_island_config.h"
#include "modes/balloon/levels/timer_config.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/tile_match/levels/level_config.h"
#include "platform/device/files.h"
#include "platform/device/settings.h"
#include "services/analytics/event_table.h"
#include "services/reminders/notification_data.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv::SheetImport {
namespace {

using engine::Log;
using engine::LogLevel;
using Json = nlohmann::ordered_json;
using StuffMode::StuffLevelMakerConfig;

constexpr const char* kEventTable = "config/event_table.json";
constexpr const char* kShopFiles[] = {"config/shop_normal.json", "config/shop_segment.json"};
/// The purchase events name a product by its id after this, as "iap_com_tarnwick_gold_1".
constexpr const char* kStoreIdPrefix = "com.tarnwick.";
// Each name makes two tables on one file: "daily" gives "level-maker:daily" and
// "shelf-layout:daily", both for levels/goods_sort/set_daily.json.
constexpr const char* kLevelSets[] = {"main", "still", "covered", "daily"};
/// The three quest files, by the table name that imports each one's pool.
constexpr std::pair<const char*, const char*> kQuestFiles[] = {
    {"daily-tasks", "config/DailyTasksConfig.json"},
    {"daily-tasks:v2", "config/DailyTasksConfigV2.json"},
    {"daily-tasks:v3", "config/DailyTasksConfigV3.json"},
};

/// The first daily reward's three tables, by the name of the table that imports each one.
constexpr std::pair<const char*, const char*> kDailyRewardFiles[] = {
    {"daily-reward", "config/daily_reward.json"},
    {"daily-reward:v2", "config/daily_reward_v2.json"},
    {"daily-reward:collection", "config/daily_reward_collection.json"},
};

/// The leaderboard's two settings files, by the suffix of their tables' names.
constexpr std::pair<const char*, const char*> kLeaderboardFiles[] = {
    {"", "config/FakeLeaderboardDataConfig.json"},
    {":v2", "config/FakeLeaderboardDataConfigV2.json"},
};

std::string LevelSetPath(const std::string& set) {
    return fmt::format("levels/goods_sort/set_{}.json", set);
}

// The values are functions, so asking for the names builds no sheet; Run calls just the one it
// needs. The map keeps the names sorted, which is also the order of the list in the help text.
std::map<std::string, std::function<SheetTable()>> SheetTables() {
    std::map<std::string, std::function<SheetTable()>> tables{
        {"reminders", &NotificationData::ListInfoSheet},
        {"combo", &StuffModeConfig::ComboSheet},
        {"level-gold", &StuffModeConfig::LevelGoldSheet},
        {"level-sort", &LevelDrawDataConfig::LevelSortSheet},
    };
    tables["island-v2"] = &TreasureIslandConfig::DataV2Sheet;
    tables["balloon-timer"] = &MatchBalloon::TimerConfig::TimerSheet;
    tables["lucky-wheel"] = &LuckyWheelConfig::DatasSheet;
    tables["albums"] = &CollectionConfig::AlbumSheet;
    for (const std::string set : kLevelSets) {
        // Captured by value, since the function is called long after the loop's string is gone.
        tables["level-maker:" + set] = [set] { return StuffLevelMakerConfig::LevelMakerSheet(LevelSetPath(set)); };
        tables["shelf-layout:" + set] = [set] { return StuffLevelMakerConfig::ShelfLayoutSheet(LevelSetPath(set)); };
    }
    for (const auto& [name, path] : kQuestFiles) {
        // A copy of the pointer is enough here, as the path is a string literal and lasts as long
        // as the program.
        tables[name] = [path] { return DailyTask::DailyTasksConfig::TasksSheet(path); };
    }
    for (const auto& [name, path] : kDailyRewardFiles) {
        tables[name] = [path] { return DailyRewardConfig::RewardsSheet(path); };
    }
    using FakeLeaderboard::FakeLeaderboardDataConfig;
    for (const auto& [suffix, path] : kLeaderboardFiles) {
        // The empty suffix gives "leaderboard-names" and the other "leaderboard-names:v2". The
        // std::string is needed because two character pointers cannot be added.
        tables[std::string("leaderboard-names") + suffix] = [path] {
            return FakeLeaderboardDataConfig::NameSheet(path);
        };
        tables[std::string("leaderboard-rewards") + suffix] = [path] {
            return FakeLeaderboardDataConfig::RewardSheet(path);
        };
    }
    return tables;
}

/// Keeps the last error that the import logged, which becomes the tool's one line when it fails.
class LastError {
public:
    LastError() {
        // The hook holds `this`, so the object has to stay where it is while the hook is set. A
        // later error replaces an earlier one, and levels below Error are passed over.
        Log::SetHook([this](LogLevel level, const std::string& message) {
            if (level >= LogLevel::Error) m_Message = message;
        });
    }
    // Without this the log would go on calling into a destroyed object.
    ~LastError() { Log::SetHook({}); }

    // Falls back to the given text when no error has been logged.
    std::string Or(const std::string& otherwise) const { return m_Message.empty() ? otherwise : m_Message; }

private:
    std::string m_Message;
};

/// Only the import's own settings, read from the file as it stands. The game sets settings.json up and puts it right
/// where it must, so the tool never writes to it; a folder kept for the import may hold nothing but these three.
SheetSettings ReadSettings(const Options& options) {
    const std::string path = (std::filesystem::path(options.dataDir) / "settings.json").string();
    // The text is not used; the read only makes sure that the file is there, so that a wrong
    // folder is reported by its name.
    if (!platform::ReadFile(path)) throw SheetError("There is no settings.json in " + options.dataDir);
    const platform::Settings settings = platform::Settings::Peek(path);
    // Filled in by position, so the order must follow that of SheetSettings. Two neighbouring
    // strings that trade places would still compile.
    return {settings.sheetProxyHost, settings.sheetProxyToken, settings.sheetServiceAddress, options.assetsDir,
            options.timeoutSeconds};
}

void ImportTable(const Options& options, SheetTable table, const LastError& lastError) {
    bool isImported = false;
    // Writes to a local variable that is read straight after the call, so both parsers must call
    // it before they return. If it is not called at all, the import counts as failed.
    const auto onLoadComplete = [&](bool imported) { isImported = imported; };
    // Only these two prefixes, in lower case, make a link; anything else, such as "names.csv", is
    // opened as a local file.
    if (options.source.starts_with("http://") || options.source.starts_with("https://")) {
        GoogleSheetUtility::ParseGoogleDocToConfigAsset(options.source, table.asset, onLoadComplete, table.list);
    } else {
        GoogleSheetUtility::ParseLocalCsvToConfigAsset(options.source, table.asset, onLoadComplete, table.list);
    }
    if (!isImported) throw SheetError(lastError.Or("The import failed"));
}

// Rows are turned into JSON text, the form in which they are both compared and written back.
std::vector<std::string> RowsOf(const std::vector<AdjustAnalyticEventConfig::Param>& list) {
    std::vector<std::string> rows;
    for (const auto& row : list) rows.push_back(engine::ToJson(row));
    return rows;
}

AdjustAnalyticEventConfig ReadEventTable(ConfigAsset& asset) {
    EditorToolHelper::Open(asset);
    AdjustAnalyticEventConfig config;
    try {
        engine::ReadJson(asset.text, config, engine::ReadMode::Strict);
    } catch (const engine::JsonError& error) {
        // Wrapped to put the file's path before the reader's message, which on its own would not
        // tell which file is meant.
        throw SheetError(fmt::format("{}: {}", asset.path, error.what()));
    }
    return config;
}

void ImportEvents(const LastError& lastError) {
    ConfigAsset asset{"AdjustAnalyticEventConfig", kEventTable};
    AdjustAnalyticEventConfig config = ReadEventTable(asset);
    // Taken before LoadData, which fills the same config, or there would be no old rows to count
    // the changes against.
    const std::vector<std::string> originalList = RowsOf(config.listData);
    if (!config.LoadData()) throw SheetError(lastError.Or("The event table's sheets could not be read"));
    try {
        // Checked before the asset's text is touched, so a table that is refused here leaves the
        // file as it was.
        config.Validate();
    } catch (const engine::JsonError& error) {
        throw SheetError(fmt::format("The game would refuse the imported table: {}", error.what()));
    }
    const std::vector<std::string> newList = RowsOf(config.listData);
    Log::Info(
        fmt::format("{} Change Count: {}", asset.name, GoogleSheetUtility::CalculateChange(&originalList, &newList)));
    // Builds on the text that ReadEventTable left in the asset, so asset.text must not change
    // before this.
    const std::string text = GoogleSheetUtility::WriteList(asset.text, "listData", newList,
                                                           engine::ToJson(AdjustAnalyticEventConfig::Param{}));
    // Has to come before the assignment below; after it the two texts would be equal and the asset
    // would never count as changed.
    asset.isDirty = text != asset.text;
    asset.text = text;
    EditorToolHelper::SetDirtyAndSave(asset);
}

/// The products that the store is asked for: every one with a price, once, in the files' order.
std::vector<std::string> CatalogueIds(const Options& options) {
    std::vector<std::string> ids;
    // A std::function, because the lambda calls itself and needs a name to do so.
    const std::function<void(const Json&)> collect = [&](const Json& value) {
        // A product without a price reads as 0 and is left out, like one that is priced at 0.
        if (value.is_object() && value.contains("inappID") && value.value("price", 0.0) > 0) {
            const std::string id = kStoreIdPrefix + value["inappID"].get<std::string>();
            // A product may stand in both files or several times in one. The search through the
            // list keeps the first place of each id, which a sorted set would lose.
            if (std::ranges::count(ids, id) == 0) ids.push_back(id);
        }
        // Goes on into a product's own values too, so products nested at any depth are found.
        if (value.is_structured()) {
            for (const Json& item : value) collect(item);
        }
    };
    for (const char* file : kShopFiles) {
        const auto text = platform::ReadFile((std::filesystem::path(options.assetsDir) / file).string());
        if (!text) throw SheetError(fmt::format("There is no {} in the assets folder", file));
        // The ordered JSON type keeps an object's keys as they stand in the file, which the order
        // of the ids depends on. Text that does not parse throws, and Run reports it.
        collect(Json::parse(*text));
    }
    return ids;
}

}  // namespace

// Takes the importable names from the same map that Run searches, so a new table shows up by
// itself. The commands below are written out by hand and must be kept in step with Run.
std::string TableList() {
    std::string list;
    for (const auto& [name, table] : SheetTables()) list += "  " + name + " LINK-OR-CSV\n";
    list += "  events        the event table, from the two sheets that it links to\n";
    list += "  iap-check     the purchase rows of the event table against the shop's products\n";
    list += "  iap-names     the purchase row names that the shop's products call for\n";
    list += "  leaderboard-index[:v2]  numbers the leaderboard's reward rows in their order\n";
    return list;
}

int Run(const Options& options, std::ostream& errors) {
    try {
        // Gone again before the catch below runs, so its message has to be asked for where the
        // exception is thrown, as ImportTable and ImportEvents do.
        const LastError lastError;
        const EditorToolHelper::EditTime editTime(ReadSettings(options));
        const auto tables = SheetTables();
        const bool takesSource = tables.contains(options.table);
        const auto indexFile = std::ranges::find_if(kLeaderboardFiles, [&](const auto& file) {
            return options.table == std::string("leaderboard-index") + file.first;
        });
        const bool isIndex = indexFile != std::end(kLeaderboardFiles);
        // Lets through any name that starts with "iap-"; one that is neither of the two known
        // commands ends in the last branch further down.
        const bool isCommand = options.table == "events" || options.table.starts_with("iap-") || isIndex;
        if (!takesSource && !isCommand) throw SheetError(fmt::format("There is no table {}", options.table));
        // True in just the two wrong cases: a table without a source (true == true) and a command
        // with one (false == false).
        if (takesSource == options.source.empty()) {
            throw SheetError(takesSource ? fmt::format("{} needs a sheet's link or a CSV file", options.table)
                                         : fmt::format("{} takes no link", options.table));
        }
        if (takesSource) {
            ImportTable(options, tables.at(options.table)(), lastError);
        } else if (isIndex) {
            FakeLeaderboard::FakeLeaderboardDataConfig::SetRewardDatasFromGoogleDoc1(indexFile->second);
        } else if (options.table == "events") {
            ImportEvents(lastError);
        } else if (options.table == "iap-check") {
            ConfigAsset asset{"AdjustAnalyticEventConfig", kEventTable};
            // The asset is opened only to be read here, and is not saved afterwards.
            ReadEventTable(asset).CheckIapEvent(CatalogueIds(options));
        } else if (options.table == "iap-names") {
            AdjustAnalyticEventConfig::GetNameAllIapPackage(CatalogueIds(options));
        } else {
            throw SheetError(fmt::format("There is no command {}", options.table));
        }
        return 0;
    } catch (const std::exception& error) {
        std::string line = error.what();
        // Messages may run over several lines, and the caller is promised a single one.
        std::ranges::replace(line, '\n', ' ');
        errors << line << "\n";
        return 1;
    }
}

}  // namespace Qelv::SheetImport
