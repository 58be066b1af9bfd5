/*
 * Draws the day's quests, counts their progress and settles their claims. TimeToReset, called at
 * each update, compares the saved deadline with the coming midnight and has ResetTasks draw anew
 * when they differ. UPDATE_TASK events then add progress, and a claim passes through the reward
 * popup and returns to ClaimTaskSaveData. Progress and claims are kept by slot number, not by
 * quest, so GenerateTier, GetAllCurrentTask and RefreshTasks must number alike. BehaviourStart has
 * to load the record first; DataSave fails without it.
 */
#include "features/daily_quests/daily_task_controller.h"

#include "core/core.h"
#include "engine/scene/made.h"
#include "features/daily_quests/daily_task_button.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "flow/rewards/popup_get_reward.h"
#include "services/hub/services_controller.h"
#include "services/storage/data_controller.h"
#include "ui/framework/ui_group.h"

namespace Qelv::DailyTask {
namespace {

const std::string kKey{DailyTaskConstants::PLAYER_DATA_DAILYTASK_KEY};

bool HasTask(const std::vector<DailyTaskConfig>& tasks, const std::string& id) {
    return std::ranges::find(tasks, id, &DailyTaskConfig::id) != tasks.end();
}

Reward RandomOf(const Reward& reward, std::initializer_list<RewardType> types) {
    // The quantity is kept and just the type is drawn; the tracking id starts empty.
    const std::vector<RewardType> choices(types);
    return {choices.at(Random::Range(0, static_cast<int>(choices.size()))), reward.quantity, {}};
}

std::vector<Reward> CopiesOf(const std::vector<Reward>& rewards) {
    std::vector<Reward> copies;
    for (const Reward& reward : rewards) copies.push_back({reward.type, reward.quantity, reward.trackingId});
    return copies;
}

}  // namespace

void DailyTaskController::BehaviourStart() {
    InitData();
}

void DailyTaskController::InitData() {
    auto& data = Controllers::Get<DataController>();
    m_Data = data.LoadData<DailyTaskDataSave>(kKey);
    data.SetAutoSaveObject(kKey, m_Data);
    // Serves a record without quests. Quests left from an earlier day are replaced by TimeToReset.
    if (m_Data->currentTasks.empty()) ResetTasks();
    if (m_Data->lastOpenDate.Date() != Time::Today()) {
        m_Data->lastOpenDate = Time::Now();
        // The level at the first load of the day, from which ClaimTaskReward counts the levels
        // played.
        m_Data->lastOpenLevel = PlayerData().bestLevelStuff;
        RaiseEvent(EventList::SAVE_DATA);
    }
    UpdateUIHome();
}

void DailyTaskController::BehaviourUpdate(float) {
    if (Game().isHaveDailyQuest) {
        // Called for its side effect, the draw at a change of day; the date is not needed here.
        TimeToReset();
    } else {
        node().SetActive(false);
    }
}

DailyTaskDataSave& DailyTaskController::DataSave() {
    if (!m_Data) Fail("DailyTaskController: the record is read at the start step");
    return *m_Data;
}

DailyTasksConfig& DailyTaskController::DataConfig() const {
    if (!m_Config) {
        const GameConfig& config = Config();
        // The collection's config goes before V2 if both are on. The choice is made once and kept,
        // so a flag changed later has no effect on it.
        if (Game().isHaveCollection) {
            m_Config = config.dailyTasksConfigV3;
        } else {
            m_Config = Game().isHaveDailyQuestV2 ? config.dailyTasksConfigV2 : config.dailyTasksConfig;
        }
        if (!m_Config) Fail("DailyTasksConfig is not loaded");
    }
    return *m_Config;
}

PopupDailyTaskMainView& DailyTaskController::PopupDailyTask() const {
    return UI().popups->PopupDailyTaskMainView();
}

DailyTaskButton* DailyTaskController::NotifDailyBtn() const {
    return Scene::Find<DailyTaskButton>(Search::IncludeInactive);
}

bool DailyTaskController::IsOn() const {
    return Game().isHaveDailyQuest;
}

bool DailyTaskController::isUnlock() const {
    // IsOn comes first, so the config, which fails when absent, is not asked for while the quests
    // are off.
    return IsOn() && PlayerData().bestLevelStuff >= DataConfig().levelUnlock;
}

DateTime DailyTaskController::TimeToReset() {
    // Before the record is loaded the caller gets a full day ahead, and nothing is drawn.
    if (!m_Data) return Time::Now().AddDays(1);
    const DateTime next = Time::Today().AddDays(1);
    // Either way: a clock put back a day draws again too.
    if (next != m_Data->deadlineDate) {
        // Stored before the draw, because ResetTasks copies it to m_DrawnFor.
        m_Data->deadlineDate = next;
        ResetTasks();
    }
    return next;
}

void DailyTaskController::ResetTasks() {
    // For a player below the unlock level the deadline moves on but m_DrawnFor does not, so
    // GetAllCurrentTask can still draw on the day the quests unlock.
    if (!m_Data || !isUnlock()) return;
    DailyTaskDataSave& data = *m_Data;
    // Set before anything looks at the quests. UpdateUIHome below reaches GetAllCurrentTask, which
    // after an empty draw would otherwise call back here without end.
    m_DrawnFor = data.deadlineDate;
    // The bonus for the whole set is not drawn, so its slot is cleared here; GenerateTier clears
    // the slots it fills.
    data.ResetTaskProgress(SAVE_SLOT_COMPLETE);
    data.ClaimTaskClear(SAVE_SLOT_COMPLETE);
    data.taskNoti.clear();
    data.currentTasks.clear();
    // Runs on across the tiers, so no two quests of the day share a slot.
    int slot = DEFAULT_QUEST_NUMBER;
    TrackingEvent::dailyquest_generate report;
    for (const DailyTaskDiffConfig& tier : DataConfig().taskDiffConfig) {
        if (tier.taskDiff == DailyTaskDifficult::Complete || tier.taskDiff == DailyTaskDifficult::None) continue;
        GenerateTier(tier, slot, report);
    }
    Services().PushEvent(report);
    data.ClaimTaskClear();
    // Brings the new-day badge back and so has to precede UpdateUIHome.
    data.isOpenToday = false;
    // A day that drew nothing stays empty until the next one: nothing here draws again.
    PopupDailyTask().UpdateUI(true);
    UpdateUIHome();
    RaiseEvent(EventList::SAVE_DATA);
    Log::Info("Reset Task");
}

/// Draws the tier's quests one by one among those not drawn yet; a tier that offers fewer gives what it has.
void DailyTaskController::GenerateTier(const DailyTaskDiffConfig& tier, int& slot,
                                       TrackingEvent::dailyquest_generate& report) {
    DailyTaskDataSave& data = *m_Data;
    std::string* ids[] = {&report.quest_id1, &report.quest_id2, &report.quest_id3, &report.quest_id4};
    for (int drawn = 0; drawn < tier.missionPerDay; ++drawn) {
        // Gathered anew for each draw. currentTasks holds the earlier tiers as well, so a quest
        // comes up once a day at most, whatever its tier. A value of 0 means the quest is not
        // offered in this tier.
        std::vector<DailyTaskConfig*> candidates;
        for (DailyTaskConfig& task : DataConfig().tasksConfig) {
            if (task.taskType != DailyTaskType::Complete && task.GetTaskDiffValue(tier.taskDiff) != 0 &&
                !HasTask(data.currentTasks, task.id)) {
                candidates.push_back(&task);
            }
        }
        if (candidates.empty()) return;
        // A reference into the config: the tier, count and rewards are written there, and
        // push_back then copies the result into the save.
        DailyTaskConfig& picked = *candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
        picked.taskDiff = tier.taskDiff;
        picked.count = picked.GetTaskDiffValue(tier.taskDiff);
        // Needs taskDiff set first, since GenRewards looks up the tier by it.
        picked.rewards = GenRewards(picked);
        data.currentTasks.push_back(picked);
        data.ResetTaskProgress(slot);
        data.ClaimTaskClear(slot);
        // The report has room for four ids; a quest in a later slot is drawn and saved but not
        // named in it.
        if (slot <= 4) *ids[slot - 1] = picked.id;
        ++slot;
    }
}

std::vector<Reward> DailyTaskController::GenRewards(const DailyTaskConfig& task) {
    std::vector<Reward> rewards;
    const DailyTaskDiffConfig* tier = DataConfig().GetTaskDiff(task.taskDiff);
    if (!tier) return rewards;
    for (const Reward& reward : tier->rewards) {
        // Random rewards are settled at the draw and saved with the quest, so they stay the same
        // through the day.
        if (reward.type == RewardType::BoosterRandom) {
            using enum RewardType;
            rewards.push_back(RandomOf(reward, {BoosterAddTime, BoosterSuperwand, Boosterx2Gold}));
        } else if (reward.type == RewardType::HelperRandom) {
            using enum RewardType;
            rewards.push_back(RandomOf(reward, {CleanStuff, FreezeStuff, HintStuff, RocketStuff}));
        } else {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

DailyTaskConfig DailyTaskController::CompleteTask() {
    DailyTaskConfig task;
    // Built afresh at each call and not kept among the current quests; what lasts is the progress
    // and claim in its slot. Without a pooled entry it still gets its count and tier.
    if (const DailyTaskConfig* pooled = DataConfig().GetTaskByType(DailyTaskType::Complete)) task = *pooled;
    task.count = TOTAL_TASK;
    task.taskDiff = DailyTaskDifficult::Complete;
    if (const DailyTaskDiffConfig* tier = DataConfig().GetTaskDiff(DailyTaskDifficult::Complete)) {
        task.rewards = CopiesOf(tier->rewards);
    }
    return task.Clone(SAVE_SLOT_COMPLETE);
}

std::vector<DailyTaskConfig> DailyTaskController::GetAllCurrentTask() {
    if (!m_Data) return {};
    // Once a day at most: a day that drew nothing would otherwise draw again at every look.
    if (m_Data->currentTasks.empty() && m_DrawnFor != m_Data->deadlineDate) ResetTasks();
    std::vector<DailyTaskConfig> all{CompleteTask()};
    int slot = DEFAULT_QUEST_NUMBER;
    // Clone stamps the slot: the first quest gets DEFAULT_QUEST_NUMBER, the next one more, as in
    // GenerateTier.
    for (const DailyTaskConfig& task : m_Data->currentTasks) all.push_back(task.Clone(slot++));
    return all;
}

std::vector<DailyTaskConfig> DailyTaskController::GetCurrentTasksByType(DailyTaskType type) {
    std::vector<DailyTaskConfig> tasks;
    for (DailyTaskConfig& task : GetAllCurrentTask()) {
        // The list is this call's own copy, so its quests can be moved out.
        if (task.taskType == type) tasks.push_back(std::move(task));
    }
    return tasks;
}

bool DailyTaskController::IsTaskFinish(const DailyTaskConfig* taskInput, const std::string& taskID, int taskSaveSlot) {
    // A quest passed in wins over the id. An id the config does not know counts as not finished.
    const DailyTaskConfig* task = taskInput ? taskInput : DataConfig().GetTaskByID(taskID);
    return task && m_Data && m_Data->GetTaskProgress(taskSaveSlot) >= task->count;
}

bool DailyTaskController::IsTaskClaimed(int taskSaveSlot) {
    return m_Data && m_Data->IsTaskClaim(taskSaveSlot);
}

int DailyTaskController::IsHaveTaskNeedClaim() {
    int waiting = 0;
    for (const DailyTaskConfig& task : GetAllCurrentTask()) {
        // Each finished, unclaimed quest adds 1, the bonus included.
        waiting += IsTaskFinish(&task, task.id, task.SaveSlot) && !IsTaskClaimed(task.SaveSlot);
    }
    return waiting;
}

bool DailyTaskController::IsHaveNewTaskCanClaim() {
    if (!isUnlock() || !m_Data || IsHaveTaskNeedClaim() == 0) return false;
    for (const DailyTaskConfig& task : GetAllCurrentTask()) {
        if (!IsTaskFinish(&task, task.id, task.SaveSlot) || IsTaskClaimed(task.SaveSlot)) continue;
        // Answers true once for each quest id and notes it in the save, until ResetTasks clears
        // the notes. One is noted per call, so three quests finished together take three calls.
        if (std::ranges::find(m_Data->taskNoti, task.id) != m_Data->taskNoti.end()) continue;
        m_Data->taskNoti.push_back(task.id);
        RaiseEvent(EventList::SAVE_DATA);
        return true;
    }
    return false;
}

void DailyTaskController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    if (gameEvent != DailyTasksEventList::UPDATE_TASK || !isUnlock() || !m_Data) return;
    const auto type = param.p0.AsEnum<DailyTaskType>();
    if (!type) return Log::Error("DailyTask.UPDATE_TASK without a quest type");
    UpdateTask(*type);
    if (*type != DailyTaskType::Complete) PopupDailyTask().UpdateUI(false);
}

void DailyTaskController::UpdateTask(DailyTaskType type) {
    for (const DailyTaskConfig& task : GetCurrentTasksByType(type)) {
        // Finished quests are passed over, so progress stops at the count: at 5 of 5 a further
        // event adds nothing. m_Data is not tested here; OnEventRaise has done so.
        if (!IsTaskFinish(&task, task.id, task.SaveSlot)) m_Data->AddTaskProgress(task.SaveSlot, 1);
    }
    RaiseEvent(EventList::SAVE_DATA);
}

void DailyTaskController::ClaimTaskSaveData(const DailyTaskConfig& task, int taskSaveSlot) {
    DataSave().ClaimTask(taskSaveSlot);
    if (taskSaveSlot != SAVE_SLOT_COMPLETE) {
        // Comes back through OnEventRaise and moves the bonus one step on. A claim of the bonus
        // itself must not raise it, or the bonus would count towards itself.
        RaiseEvent(DailyTasksEventList::UPDATE_TASK, {this, DailyTaskType::Complete});
    } else {
        ++PlayerData().timeDailyQuestComplete;
    }
    Log::Info(fmt::format("Claimed quest {} in slot {}", task.id, taskSaveSlot));
    RaiseEvent(EventList::SAVE_DATA);
}

void DailyTaskController::ClaimTaskReward(const DailyTaskConfig& task, int taskSaveSlot, Action OnDoneEvent) {
    const bool isComplete = taskSaveSlot == SAVE_SLOT_COMPLETE;
    // Taken before the popup opens. A quest of Monday carries Tuesday's midnight; if Tuesday's
    // quests are drawn behind the popup the record says Wednesday, and the claim is left out
    // instead of marking a new quest in the same slot.
    const DateTime deadline = DataSave().deadlineDate;
    PopupGetReward& popup = UI().popups->PopupGetReward();
    const auto done = [this, isComplete, OnDoneEvent = std::move(OnDoneEvent)](bool isX2) {
        UI().popups->PopupGetReward().Hide();
        Invoke(OnDoneEvent);
        // The event for the full set waits for this point because isX2 is known only when the
        // popup reports back.
        if (!isComplete) return;
        Services().PushEvent(TrackingEvent::dailyquest_all_complete{isX2, PlayerData().timeDailyQuestComplete});
        RaiseEvent(EventList::SAVE_DATA);
    };
    popup.Show(task.rewards, done, {.position = "dailyquest", .isHavex2 = isComplete});
    // The claim goes into the save that holds the reward. Quests drawn meanwhile for a new day are not the claimed one.
    popup.OnGrantedEvent = [this, task, taskSaveSlot, deadline] {
        if (DataSave().deadlineDate == deadline) ClaimTaskSaveData(task, taskSaveSlot);
    };
    if (!isComplete) {
        // Level 40 at the day's first load and 43 now gives 3.
        const int levels = PlayerData().bestLevelStuff - DataSave().lastOpenLevel;
        Services().PushEvent(TrackingEvent::dailyquest_quest_complete{task.id, levels});
    }
}

DailyTaskConfig DailyTaskController::RefreshTasks(const DailyTaskConfig& currentTask, int taskSaveSlot) {
    DailyTaskDataSave& data = DataSave();
    // Slot 1 is the first entry; at() throws for a slot beyond the list. Nothing here raises
    // SAVE_DATA or redraws, so both are left to the caller.
    data.currentTasks.at(static_cast<std::size_t>(taskSaveSlot - 1)) = currentTask;
    data.ResetTaskProgress(taskSaveSlot);
    data.ClaimTaskClear(taskSaveSlot);
    Log::Info(fmt::format("RefreshTasks {},{} to {}", currentTask.id, taskSaveSlot, currentTask.id));
    return currentTask;
}

void DailyTaskController::UpdateUIHome() {
    // Home has the button, and so has the level map, which stands in for home's icons while it is on.
    const bool isShown = IsOn() && m_Data && isUnlock();
    // Counted only while the button is shown, since the count goes through GetAllCurrentTask,
    // which may draw quests.
    const int waiting = isShown ? IsHaveTaskNeedClaim() : 0;
    for (const auto& button : Made<DailyTaskButton>::All()) {
        button->SetActive(isShown);
        if (isShown) button->UpdateStatus(!m_Data->isOpenToday, waiting > 0, std::to_string(waiting));
    }
}

}  // namespace Qelv::DailyTask
