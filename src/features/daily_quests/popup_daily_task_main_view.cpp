/*
 * Shows the day's quests as rows with a progress bar and a claim button, above them all the
 * complete-all quest, and a countdown to the next draw. UpdateUI is the one path that redraws: it
 * asks the controller for the deadline, then the quests, and loads each row from them. A press on
 * a row goes to the popup's ClaimReward, which hands the claim to the controller and calls
 * UpdateUI again once that is done. When the complete-all bar has filled, it enters the same
 * ClaimReward by itself, without a press.
 */
#include "features/daily_quests/popup_daily_task_main_view.h"

#include "core/config/reward_config.h"
#include "core/core.h"
#include "engine/input/input.h"
#include "features/daily_quests/daily_task_controller.h"
#include "flow/rewards/popup_get_reward.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_config.h"
#include "ui/sound/sound_controller.h"
#include "ui/widgets/reward_item.h"

namespace Qelv::DailyTask {
namespace {

using Quests = DailyTaskController;
constexpr int kCompleteSlot = Quests::SAVE_SLOT_COMPLETE;
constexpr int kTotalTask = Quests::TOTAL_TASK;
constexpr float kFillSeconds = 1;

/// "x3", or "30m" of unlimited lives.
std::string AmountText(const Reward& reward) {
    return reward.type == RewardType::Live ? fmt::format("{}m", reward.quantity) : fmt::format("x{}", reward.quantity);
}

// Tiers without a star display give -1, and LoadUI then leaves the stars and the tier picture as
// they are.
int TierIndex(DailyTaskDifficult diff) {
    switch (diff) {
        case DailyTaskDifficult::One:
            return 0;
        case DailyTaskDifficult::Two:
            return 1;
        case DailyTaskDifficult::Three:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// The row

DailyTaskController& PopupDailyTaskRow::Controller() {
    return Controllers::Get<Quests>();
}

void PopupDailyTaskRow::Awake() {
    // The quest and slot are read at the press, not when the handler is set, so a row that was
    // loaded again claims what it shows now.
    SetEvent(m_btn_claim, [this] {
        if (m_parent) m_parent->ClaimReward(m_task, m_taskSaveSlot);
    });
}

void PopupDailyTaskRow::SetEvent(const Ref<Button>& button, Action action) {
    if (!button) return;
    // Clearing first keeps one handler per button, so setting an event twice doesn't run its
    // action twice.
    button->onClick.Clear();
    button->onClick.Add(*this, [action = std::move(action)] {
        if (auto* sound = Controllers::Find<Qelv::SoundController>())
            sound->PlaySound(Config().soundConfig->clickButon);
        Invoke(action);
    });
}

void PopupDailyTaskRow::LoadUI(PopupDailyTaskMainView& parent, const DailyTaskConfig& task, int taskSaveSlot,
                               bool isPlayAnim) {
    // These are stored before anything is drawn because SetProgress reads the target and the slot
    // from them.
    m_parent = parent;
    m_task = task;
    m_taskSaveSlot = taskSaveSlot;
    m_isplayAnim = isPlayAnim;

    if (!task.rewards.empty()) {
        const Reward& reward = task.rewards.front();
        m_img_taskReward->sprite = RewardIcon(reward.type);
        m_txtTaskRewardNumber->text = AmountText(reward);
    }
    const int tier = TierIndex(task.taskDiff);
    if (tier >= 0) {
        for (const Ref<Node>& star : m_objStars) star->SetActive(false);
        if (static_cast<std::size_t>(tier) < m_spr_taskDiffs.size()) m_img_taskDiff->sprite = m_spr_taskDiffs[tier];
        // Tier Two has index 1 and lights stars 0 and 1; a row with fewer stars lights those it
        // has.
        for (int i = 0; i <= tier && static_cast<std::size_t>(i) < m_objStars.size(); ++i)
            m_objStars[i]->SetActive(true);
    }
    m_txtTaskDesc->text = task.Description();
    m_currentTaskProgress = std::min(Controller().DataSave().GetTaskProgress(taskSaveSlot), task.count);
    SetProgress(static_cast<float>(m_currentTaskProgress));
    // A row that is still hidden leaves the animation to OnEnable.
    if (node().ActiveInHierarchy()) PlayProgressAnim();
}

// Runs for each step of the animation too, so the button becomes ready only when the bar reaches
// the target. With a target of 5, a value of 2.5 shows "2/5" and half a bar; a target of 0 shows a
// full bar, with no division by zero.
void PopupDailyTaskRow::SetProgress(float progress) {
    const float shown = std::min(progress, static_cast<float>(m_task.count));
    const bool isClaimed = Controller().IsTaskClaimed(m_taskSaveSlot);
    m_txtTaskProgress->text = fmt::format("{}/{}", static_cast<int>(shown), m_task.count);
    m_imgProgress->fillAmount = m_task.count > 0 ? shown / static_cast<float>(m_task.count) : 1;
    const bool isReady = shown >= static_cast<float>(m_task.count) && !isClaimed;
    // Grey until it can be pressed, so that an unfinished quest doesn't look ready.
    if (isReady != m_btn_claim->interactable || !m_isPainted)
        kit::Recolour(*m_btn_claim, isReady ? theme::Green : theme::Grey);
    // Until this is set the button is coloured regardless, since its first state may already match
    // isReady and would skip the colour.
    m_isPainted = true;
    m_btn_claim->interactable = isReady;
    m_btn_claim->node().SetActive(!isClaimed || m_specialTask);
    SetActive(m_btn_refresh, false);
    SetActive(m_btn_AdsTask, false);
    SetActive(m_panelClaimed, isClaimed);
}

Tween PopupDailyTaskRow::AnimateProgress(float from, float to) {
    // LoadUI has already drawn the final value, so the bar is put back to the start before it
    // runs.
    SetProgress(from);
    return tween::Value(*this, from, to, kFillSeconds, [this](float value) { SetProgress(value); });
}

void PopupDailyTaskRow::OnEnable() {
    PlayProgressAnim();
}

void PopupDailyTaskRow::PlayProgressAnim() {
    if (!m_isplayAnim || m_lastTaskProgress == m_currentTaskProgress) return;
    // At -1 there is no earlier value to start from, so the current one is only recorded. Later,
    // going from 2 to 3 animates once, and a reload at 3 does nothing.
    if (m_lastTaskProgress != -1) {
        AnimateProgress(static_cast<float>(m_lastTaskProgress), static_cast<float>(m_currentTaskProgress));
    }
    m_lastTaskProgress = m_currentTaskProgress;
}

// The popup

DailyTaskController& PopupDailyTaskMainView::Controller() {
    return Controllers::Get<Quests>();
}

void PopupDailyTaskMainView::Awake() {
    BasePopup::Awake();
    SetEvent(m_btnPlay, [this] {
        Hide();
        RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME);
    });
    SetEvent(m_btnShowToolTip, [this] {
        if (m_panelTooltip->ActiveSelf()) return;
        m_panelTooltip->SetActive(true);
        m_tooltipShown.Note();
    });
}

const std::vector<Ref<PopupDailyTaskRow>>& PopupDailyTaskMainView::Rows() {
    // Inactive rows must be included, because UpdateUI hides the rows before it fills them.
    if (m_taskRows.empty()) m_taskRows = m_tasksNormalParent->FindAllBelow<PopupDailyTaskRow>(Search::IncludeInactive);
    return m_taskRows;
}

void PopupDailyTaskMainView::Show() {
    BasePopup::Show();
    m_panelMain->SetActive(true);
    m_txtLevel->text = fmt::format("Level {}", PlayerData().levelStuff + 1);
    // This comes before isOpenToday is set because it may draw new quests, and the flag counts
    // openings since the draw.
    UpdateUI(false);
    Controller().DataSave().isOpenToday = true;
    Controller().UpdateUIHome();
    RaiseEvent(EventList::SAVE_DATA);
    m_panelTooltip->SetActive(false);
    ShowCompleteRewards(Controller().CompleteTask());
}

void PopupDailyTaskMainView::ShowCompleteRewards(const DailyTaskConfig& complete) {
    // Stops at the shorter of the two widget lists; places beyond the rewards are hidden.
    for (std::size_t i = 0; i < m_txtRewards.size() && i < m_txtRewardItems.size(); ++i) {
        const bool has = i < complete.rewards.size();
        m_txtRewardItems[i]->SetActive(has);
        if (!has) continue;
        const Reward& reward = complete.rewards[i];
        m_txtRewards[i]->text = AmountText(reward);
        m_txtRewardItems[i]->SetReward(reward.type, reward.quantity, false, false, 1);
    }
}

void PopupDailyTaskMainView::Update() {
    const TimeSpan left = std::max(m_timeToReset - Time::Now(), TimeSpan{});
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    // The time left is held at zero once the deadline has passed. 3725 seconds show as 01:02:05.
    m_txtTime->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (m_panelTooltip->ActiveSelf() && m_tooltipShown.IsClosingPress()) m_panelTooltip->SetActive(false);
}

void PopupDailyTaskMainView::UpdateUI(bool resetTaskOrder) {
    Quests& controller = Controller();
    // Asked first, as it may replace the day's quests that the next line reads.
    m_timeToReset = controller.TimeToReset();
    const std::vector<DailyTaskConfig> all = controller.GetAllCurrentTask();
    for (const Ref<PopupDailyTaskRow>& row : Rows()) row->SetActive(false);
    UpdateCompleteRow(controller.CompleteTask());
    // Slot 0 has its own row, so slot s goes to row s - 1, and quests beyond the last row are not
    // shown.
    for (std::size_t s = 1; s < all.size(); ++s) {
        if (s > Rows().size()) break;
        PlaceRow(Rows()[s - 1], all[s], static_cast<int>(s), resetTaskOrder);
    }
    controller.UpdateUIHome();
}

void PopupDailyTaskMainView::UpdateCompleteRow(const DailyTaskConfig& complete) {
    Quests& controller = Controller();
    const int progress = controller.DataSave().GetTaskProgress(kCompleteSlot);
    Log::Info(fmt::format("UpdateUI {}/{}", progress, m_taskCompleteBefore));
    m_taskFinal->LoadUI(*this, complete, kCompleteSlot, false);
    // Hidden, the bar waits: it fills, and the complete-all reward is claimed, when the player sees it.
    if (!IsShow || progress == m_taskCompleteBefore || controller.IsTaskClaimed(kCompleteSlot)) return;
    m_completeAnim.Kill();
    m_completeAnim =
        m_taskFinal->AnimateProgress(static_cast<float>(m_taskCompleteBefore), static_cast<float>(progress));
    // The quest is captured by value because the caller's copy is gone when the bar finishes.
    // Claim and visibility are checked again, as both can change while it fills.
    m_completeAnim.OnComplete([this, complete, progress] {
        const bool isDue = progress >= kTotalTask && !Controller().IsTaskClaimed(kCompleteSlot);
        if (isDue && IsShow) ClaimReward(complete, kCompleteSlot);
    });
    // Recorded only when the bar really ran, so a change made while hidden, say from 3 to 4, still
    // animates at a later update.
    m_taskCompleteBefore = progress;
    Log::Info(fmt::format("UpdateUI anim {}", progress));
}

void PopupDailyTaskMainView::PlaceRow(PopupDailyTaskRow& row, const DailyTaskConfig& task, int slot,
                                      bool resetTaskOrder) {
    if (resetTaskOrder) row.node().SetAsLastSibling();
    // Loaded before it is activated, so that OnEnable animates towards the new progress.
    row.LoadUI(*this, task, slot, true);
    row.SetActive(true);
    Quests& controller = Controller();
    if (!controller.IsTaskFinish(&task, task.id, slot)) return;
    if (controller.IsTaskClaimed(slot)) {
        row.node().SetAsLastSibling();
    } else {
        // Rows are placed in slot order, so of two ready quests the later slot ends up in front: 3
        // before 1.
        row.node().SetAsFirstSibling();
    }
}

void PopupDailyTaskMainView::ClaimReward(const DailyTaskConfig& task, int saveSlot) {
    Quests& controller = Controller();
    // One claim at a time, and each quest once.
    const bool isBusy = IsClaiming() && UI().IsShowing<PopupGetReward>();
    if (isBusy || controller.IsTaskClaimed(saveSlot) || !controller.IsTaskFinish(&task, task.id, saveSlot)) return;
    m_taskClaim = task;
    m_taskClaimSaveSlot = saveSlot;
    m_dealineTimeWhenClickClaim = controller.DataSave().deadlineDate;
    controller.ClaimTaskReward(task, saveSlot, [this] {
        // Cleared before the redraw, so the finished claim no longer counts as pending when the
        // complete-all bar makes its own claim.
        m_taskClaimSaveSlot = -1;
        UpdateUI(false);
    });
}

}  // namespace Qelv::DailyTask
