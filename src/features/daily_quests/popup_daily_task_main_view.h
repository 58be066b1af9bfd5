#pragma once

#include "features/daily_quests/daily_tasks_config.h"
#include "ui/framework/base_popup.h"
#include "ui/kit/shown_by_tap.h"

namespace Qelv {
class RewardItem;
}

namespace Qelv::DailyTask {

class DailyTaskController;
class PopupDailyTaskMainView;

/// One quest in the quest popup: its tier, what it asks, how far the player is, what it pays, and its claim button.
class PopupDailyTaskRow : public _BaseBehaviour {
public:
    /// The claim button stays in sight, as on the complete-all row.
    bool m_specialTask = false;
    Ref<Node> m_panelClaimed, m_iconTaskNormal, m_iconTaskAds, m_obj_claimNotif;
    /// Tiers One, Two and Three.
    std::vector<Sprite> m_spr_taskDiffs;
    Ref<Image> m_img_taskDiff, m_img_taskReward, m_imgProgress;
    std::vector<Ref<Node>> m_objStars;
    Ref<Button> m_btn_claim, m_btn_refresh, m_btn_AdsTask;
    Ref<Text> m_txtTaskDesc, m_txtTaskProgress, m_txtTaskRewardNumber;

    const DailyTaskConfig& Task() const { return m_task; }
    int SaveSlot() const { return m_taskSaveSlot; }
    void LoadUI(PopupDailyTaskMainView& parent, const DailyTaskConfig& task, int taskSaveSlot, bool isPlayAnim);
    void SetProgress(float progress);
    /// Fills the bar from one value to another.
    Tween AnimateProgress(float from, float to);
    void SetEvent(const Ref<Button>& button, Action action);
    static DailyTask::DailyTaskController& Controller();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PlayProgressAnim();

    DailyTaskConfig m_task;
    Ref<PopupDailyTaskMainView> m_parent;
    int m_taskSaveSlot = 0;
    int m_lastTaskProgress = -1;
    int m_currentTaskProgress = 0;
    bool m_isplayAnim = false;
    bool m_isPainted = false;
};

/// Today's quests, the complete-all quest above them, and the time until new ones. A quest's claim shows the shared
/// reward popup; the fourth claim fills the complete-all bar, which then claims its own reward while the popup shows.
class PopupDailyTaskMainView : public BasePopup {
public:
    Ref<Node> m_panelMain, m_tasksNormalParent, m_panelTooltip;
    Ref<Text> m_txtTime, m_txtLevel;
    Ref<PopupDailyTaskRow> m_taskFinal, m_taskCulmulative;
    std::vector<Ref<Text>> m_txtRewards;
    std::vector<Ref<RewardItem>> m_txtRewardItems;
    Ref<Button> m_btnPlay, m_btnShowToolTip;

    void Show() override;
    void UpdateUI(bool resetTaskOrder);
    void ClaimReward(const DailyTaskConfig& task, int saveSlot);
    /// While a claim's reward is on its way.
    bool IsClaiming() const { return m_taskClaimSaveSlot >= 0; }
    static DailyTask::DailyTaskController& Controller();

protected:
    void Awake() override;
    void Update() override;

private:
    const std::vector<Ref<PopupDailyTaskRow>>& Rows();
    void ShowCompleteRewards(const DailyTaskConfig& complete);
    void UpdateCompleteRow(const DailyTaskConfig& complete);
    void PlaceRow(PopupDailyTaskRow& row, const DailyTaskConfig& task, int slot, bool resetTaskOrder);

    std::vector<Ref<PopupDailyTaskRow>> m_taskRows;
    DateTime m_timeToReset;
    DailyTaskConfig m_taskClaim;
    int m_taskClaimSaveSlot = -1;
    DateTime m_dealineTimeWhenClickClaim;
    int m_taskCompleteBefore = 0;
    kit::ShownByTap m_tooltipShown;
    Tween m_completeAnim;
};

void BuildView(PopupDailyTaskMainView& popup);

}  // namespace Qelv::DailyTask
