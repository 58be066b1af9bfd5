#pragma once

#include <map>
#include <string>
#include <vector>

#include "features/daily_quests/daily_tasks_config.h"

namespace Qelv::DailyTask {

/// Today's quests and how far the player has got with them. Slot 0 is the complete-all quest, slots 1 to N are the
/// day's quests in the order of currentTasks.
struct DailyTaskDataSave {
    /// The quest popup was opened since the quests were drawn.
    bool isOpenToday = false;
    /// The local midnight at which today's quests expire.
    DateTime deadlineDate;
    /// The first start of the game on the current day, and the player's best level then.
    DateTime lastOpenDate;
    int lastOpenLevel = 0;
    std::vector<DailyTaskConfig> currentTasks;
    std::map<int, int> taskProgress;
    std::vector<int> taskClaimed;
    /// Finished quests that the home screen has already announced.
    std::vector<std::string> taskNoti;

    int GetTaskProgress(int saveSlot) const;
    void AddTaskProgress(int saveSlot, int addValue);
    /// Back to 0; the value is not used.
    void ResetTaskProgress(int saveSlot, int addValue = 0);
    void ClaimTask(int saveSlot);
    void ClaimTaskClear(int saveSlot);
    void ClaimTaskClear();
    bool IsTaskClaim(int saveSlot) const;

    void Fields(FieldTable& table);
};

}  // namespace Qelv::DailyTask
