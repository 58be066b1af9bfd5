#pragma once

#include <memory>

#include "core/base_behaviour.h"
#include "features/daily_quests/daily_task_data_save.h"
#include "tracking/daily_events.h"

namespace Qelv::DailyTask {

class DailyTaskButton;
class PopupDailyTaskMainView;

/// Draws the day's quests from the pool, tier by tier, counts the steps that gameplay reports, and records claims.
/// A claim is written in the same save as the reward it pays, so a game that ends between the two has done neither.
class DailyTaskController : public BaseController<DailyTaskController>,
                            public IEventStart,
                            public IEventUpdate,
                            public IEventListener {
public:
    /// Claims of the day's quests that fill the complete-all quest.
    static constexpr int TOTAL_TASK = 4;
    static constexpr int SAVE_SLOT_COMPLETE = 0;
    static constexpr int DEFAULT_QUEST_NUMBER = 1;

    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    DailyTaskDataSave& DataSave();
    /// By the flags at the first asking, then kept for the run.
    DailyTasksConfig& DataConfig() const;
    PopupDailyTaskMainView& PopupDailyTask() const;
    DailyTaskButton* NotifDailyBtn() const;

    /// The coming local midnight. The quests are drawn again first when it isn't the stored one.
    DateTime TimeToReset();
    void ResetTasks();
    bool isUnlock() const;
    /// The complete-all quest (slot 0), then the day's quests (slots 1 to N).
    std::vector<DailyTaskConfig> GetAllCurrentTask();
    std::vector<DailyTaskConfig> GetCurrentTasksByType(DailyTaskType type);
    /// Without a quest, the pool's quest of that id.
    bool IsTaskFinish(const DailyTaskConfig* taskInput, const std::string& taskID, int taskSaveSlot);
    bool IsTaskClaimed(int taskSaveSlot);
    /// Finished and unclaimed, the complete-all quest too.
    int IsHaveTaskNeedClaim();
    /// True once for each quest that has newly finished, which the home screen then announces.
    bool IsHaveNewTaskCanClaim();
    void UpdateTask(DailyTaskType type);
    void ClaimTaskSaveData(const DailyTaskConfig& task, int taskSaveSlot);
    /// Shows the reward. The claim is recorded when the reward popup grants, in that same save.
    void ClaimTaskReward(const DailyTaskConfig& task, int taskSaveSlot, Action OnDoneEvent);
    DailyTaskConfig RefreshTasks(const DailyTaskConfig& currentTask, int taskSaveSlot);
    void UpdateUIHome();
    /// The pool's complete-all quest with the complete-all tier's rewards, copied so that doubling them changes no
    /// setting.
    DailyTaskConfig CompleteTask();

private:
    void InitData();
    void GenerateTier(const DailyTaskDiffConfig& tier, int& slot, TrackingEvent::dailyquest_generate& report);
    std::vector<Reward> GenRewards(const DailyTaskConfig& task);
    bool IsOn() const;

    std::shared_ptr<DailyTaskDataSave> m_Data;
    mutable std::shared_ptr<DailyTasksConfig> m_Config;
    /// The deadline of the last draw of this run.
    DateTime m_DrawnFor;
};

}  // namespace Qelv::DailyTask
