#pragma once

#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "core/player/reward.h"

namespace Qelv {
struct SheetTable;
}  // namespace Qelv

namespace Qelv::DailyTask {

/// What counts as a step of a quest. Gameplay raises DailyTasksEventList::UPDATE_TASK with one of these.
enum class DailyTaskType { WinLevel, UseHelper, UseBooster, PlayLevel, JoinEvent, WatchAds, Complete };
ENUM_NAMES(DailyTaskType, WinLevel, UseHelper, UseBooster, PlayLevel, JoinEvent, WatchAds, Complete)

/// How hard a quest is. One to Three are drawn each day; Complete is the tier of the complete-all quest.
enum class DailyTaskDifficult { One, Two, Three, Four, Complete, None };
ENUM_NAMES(DailyTaskDifficult, One, Two, Three, Four, Complete, None)

struct DailyTaskConstants {
    static constexpr std::string_view CONFIG_DAILYTASK_PATH = "Config/DailyTasksConfig";
    static constexpr std::string_view CONFIG_DAILYTASK_PATH_V2 = "Config/DailyTasksConfigV2";
    static constexpr std::string_view CONFIG_DAILYTASK_PATH_V3 = "Config/DailyTasksConfigV3";
    static constexpr std::string_view PLAYER_DATA_DAILYTASK_KEY = "DailyTask.PLAYER_DATA_DAILYTASK_KEY_NEW";
};

struct DailyTasksEventList {
    static constexpr std::string_view UPDATE_TASK = "DailyTask.UPDATE_TASK";
};

/// A tier: how many of its quests a day draws, and what each of them pays.
struct DailyTaskDiffConfig {
    DailyTaskDifficult taskDiff = DailyTaskDifficult::One;
    int missionPerDay = 0;
    std::vector<Reward> rewards;

    void Fields(FieldTable& table);
};

/// A quest of the pool. The same record is also a quest of the day, as drawn, and a numbered copy of it.
struct DailyTaskConfig {
    std::string id;
    DailyTaskType taskType = DailyTaskType::WinLevel;
    /// Set when drawn.
    DailyTaskDifficult taskDiff = DailyTaskDifficult::None;
    /// "{0}" stands for the target.
    std::string desc;
    /// The target; set from the tier's column when drawn.
    int count = 0;
    /// The target in tiers One to Four; 0 keeps the quest out of that tier.
    int one = 0, two = 0, three = 0, four = 0;
    /// Built when drawn.
    std::vector<Reward> rewards;
    /// The quest's place in the day's list; 0 is the complete-all quest.
    int SaveSlot = 0;

    int GetTaskDiffValue(DailyTaskDifficult diff) const;
    DailyTaskConfig Clone(int saveSlot) const;
    /// The description with its target filled in.
    std::string Description() const;
    void Fields(FieldTable& table);
};

/// The daily quests' tuning: the tiers in the order they are drawn, and the pool of quests.
class DailyTasksConfig : public BaseConfig {
public:
    int levelUnlock = 0;
    /// Where the pool is imported from while editing.
    std::string inputDailyTaskUrlConfig;
    std::vector<DailyTaskDiffConfig> taskDiffConfig;
    std::vector<DailyTaskConfig> tasksConfig;

    /// Null when the tier is missing. The complete-all tier pays 600 gold a coin reward under the balanced economy.
    DailyTaskDiffConfig* GetTaskDiff(DailyTaskDifficult taskDiff);
    DailyTaskConfig* GetTaskByType(DailyTaskType type);
    DailyTaskConfig* GetTaskByID(const std::string& id);

    /// Edit time only: imports the pool of the file at path (one of the three quest files below assets) from the
    /// sheet at inputDailyTaskUrlConfig. In the game it only logs.
    void LoadDataConfig(const std::string& path) const;
    /// The same import from the given sheet into the given file and list.
    static void LoadGoogleSheetConfig(const std::string& url, SheetTable table);
    /// The pool of the quest file at path, as the import fills it.
    static SheetTable TasksSheet(const std::string& path);

    void Fields(FieldTable& table);
    /// A pool without its complete-all quest or tier, or a tier that pays nothing, would leave a day that can't be
    /// drawn or claimed.
    void Validate() const;
};

}  // namespace Qelv::DailyTask
