/*
 * Answers lookups in the quest pool and its tiers, makes the numbered copies that a day uses, and
 * rejects a pool that a day couldn't be built from. The lookups return pointers into this config's
 * own lists, or null when nothing matches, so what a caller writes through them changes the loaded
 * settings. Validate makes the lookups by id and of the Complete quest unambiguous.
 */
#include "features/daily_quests/daily_tasks_config.h"

#include <algorithm>
#include <set>

#include "core/registry/shared.h"
#include "core/state/game.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv::DailyTask {
namespace {

constexpr int kBalancedCompleteGold = 600;

}  // namespace

void DailyTaskDiffConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, taskDiff, missionPerDay, rewards);
    table.Limit(missionPerDay, AtLeast(0));
}

// Complete and None have no column of their own and give 0, the same value that keeps a quest out
// of a tier.
int DailyTaskConfig::GetTaskDiffValue(DailyTaskDifficult diff) const {
    switch (diff) {
        case DailyTaskDifficult::One:
            return one;
        case DailyTaskDifficult::Two:
            return two;
        case DailyTaskDifficult::Three:
            return three;
        case DailyTaskDifficult::Four:
            return four;
        default:
            return 0;
    }
}

// The columns one to four are not copied, so GetTaskDiffValue gives 0 on a clone; the target it
// needs is already in count.
DailyTaskConfig DailyTaskConfig::Clone(int saveSlot) const {
    DailyTaskConfig copy;
    copy.id = id;
    copy.taskType = taskType;
    copy.taskDiff = taskDiff;
    copy.desc = desc;
    copy.count = count;
    copy.rewards = rewards;
    copy.SaveSlot = saveSlot;
    return copy;
}

std::string DailyTaskConfig::Description() const {
    std::string text = desc;
    const std::string target = std::to_string(count);
    // The search resumes behind the inserted number. With count 12, "Win {0}, use {0}" matches at
    // 4, continues from 6 and ends as "Win 12, use 12".
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + target.size())) {
        text.replace(at, 3, target);
    }
    return text;
}

void DailyTaskConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, id, taskType, taskDiff, desc, count, one, two, three, four, rewards, SaveSlot);
    table.Limit(count, AtLeast(0)).Limit(one, AtLeast(0)).Limit(two, AtLeast(0)).Limit(three, AtLeast(0));
    table.Limit(four, AtLeast(0)).Limit(SaveSlot, AtLeast(0));
}

DailyTaskDiffConfig* DailyTasksConfig::GetTaskDiff(DailyTaskDifficult taskDiff) {
    const auto found = std::ranges::find(taskDiffConfig, taskDiff, &DailyTaskDiffConfig::taskDiff);
    if (found == taskDiffConfig.end()) return nullptr;
    if (taskDiff == DailyTaskDifficult::Complete && Shared::Game().isHaveEconomicBalance) {
        // This overwrites the amounts in the loaded tier, not in a copy, so repeated calls give
        // the same result and the configured gold is no longer there afterwards.
        for (Reward& reward : found->rewards) {
            if (reward.type == RewardType::Gold) reward.quantity = kBalancedCompleteGold;
        }
    }
    return &*found;
}

DailyTaskConfig* DailyTasksConfig::GetTaskByType(DailyTaskType type) {
    // Several quests may share a type, and the first in the pool wins. For Complete there is just
    // one, as Validate requires.
    const auto found = std::ranges::find(tasksConfig, type, &DailyTaskConfig::taskType);
    return found == tasksConfig.end() ? nullptr : &*found;
}

DailyTaskConfig* DailyTasksConfig::GetTaskByID(const std::string& id) {
    const auto found = std::ranges::find(tasksConfig, id, &DailyTaskConfig::id);
    return found == tasksConfig.end() ? nullptr : &*found;
}

void DailyTasksConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levelUnlock, inputDailyTaskUrlConfig, taskDiffConfig, tasksConfig);
    table.Limit(levelUnlock, AtLeast(0));
}

void DailyTasksConfig::LoadDataConfig(const std::string& path) const {
    LoadGoogleSheetConfig(inputDailyTaskUrlConfig, TasksSheet(path));
}

void DailyTasksConfig::LoadGoogleSheetConfig(const std::string& url, SheetTable table) {
    GoogleSheetUtility::ImportAtEditTime(url, std::move(table));
}

SheetTable DailyTasksConfig::TasksSheet(const std::string& path) {
    // The whole file is checked as the game loads it, so a sheet that loses the complete-all quest is refused.
    return SheetTable::Checked<DailyTasksConfig, DailyTaskConfig>("DailyTasksConfig", path, "tasksConfig");
}

void DailyTasksConfig::Validate() const {
    std::set<std::string> ids;
    for (const DailyTaskConfig& task : tasksConfig) {
        // insert reports false for an id already in the set, so the ids a, b, a fail at the third
        // quest.
        Require(!task.id.empty() && ids.insert(task.id).second, "tasksConfig", "needs a unique id for every quest");
    }
    Require(std::ranges::count(tasksConfig, DailyTaskType::Complete, &DailyTaskConfig::taskType) == 1, "tasksConfig",
            "needs exactly one quest of the type Complete");
    const auto complete =
        std::ranges::find(taskDiffConfig, DailyTaskDifficult::Complete, &DailyTaskDiffConfig::taskDiff);
    // GetTaskDiff can still return null for the other tiers, since only this one is required.
    Require(complete != taskDiffConfig.end(), "taskDiffConfig", "needs the tier Complete");
    for (const DailyTaskDiffConfig& tier : taskDiffConfig) {
        Require(!tier.rewards.empty(), "taskDiffConfig", "needs a reward for every tier");
    }
}

}  // namespace Qelv::DailyTask
