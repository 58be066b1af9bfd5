/*
 * Holds per-slot progress and claims so that a slot without an entry reads as zero steps and
 * unclaimed, which lets a new day start from empty containers.
 */
#include "features/daily_quests/daily_task_data_save.h"

#include <algorithm>

#include "core/utils/math_helper.h"

namespace Qelv::DailyTask {

int DailyTaskDataSave::GetTaskProgress(int saveSlot) const {
    const auto found = taskProgress.find(saveSlot);
    return found == taskProgress.end() ? 0 : found->second;
}

void DailyTaskDataSave::AddTaskProgress(int saveSlot, int addValue) {
    // The subscript creates a missing slot at 0, so the first step of a quest needs no setup.
    int& progress = taskProgress[saveSlot];
    progress = MathHelper::SaturatingAdd(progress, addValue);
}

void DailyTaskDataSave::ResetTaskProgress(int saveSlot, int) {
    taskProgress[saveSlot] = 0;
}

void DailyTaskDataSave::ClaimTask(int saveSlot) {
    // A slot enters the list at most once, so repeating a claim changes nothing.
    if (!IsTaskClaim(saveSlot)) taskClaimed.push_back(saveSlot);
}

void DailyTaskDataSave::ClaimTaskClear(int saveSlot) {
    std::erase(taskClaimed, saveSlot);
}

void DailyTaskDataSave::ClaimTaskClear() {
    taskClaimed.clear();
}

bool DailyTaskDataSave::IsTaskClaim(int saveSlot) const {
    return std::ranges::find(taskClaimed, saveSlot) != taskClaimed.end();
}

void DailyTaskDataSave::Fields(FieldTable& table) {
    RECORD_FIELDS(table, isOpenToday, deadlineDate, lastOpenDate, lastOpenLevel, currentTasks, taskProgress,
                  taskClaimed, taskNoti);
}

}  // namespace Qelv::DailyTask
