/*
 * Builds the quest popup's node tree and hands its parts to the fields of the popup and its rows.
 * BuildView adds the timer, the complete-all row, the list of quest rows and the play button to
 * the dialog, in that order. AddCompleteRow and AddTaskRow both make a PopupDailyTaskRow, so one
 * row type serves two layouts. The quest rows are made once, enough for the longest day in the
 * config.
 */
#include <algorithm>

#include "core/registry/shared.h"
#include "features/daily_quests/daily_tasks_config.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "ui/kit/kit.h"
#include "ui/widgets/reward_item.h"

namespace Qelv::DailyTask {
namespace {

constexpr float kRowWidth = 860;
constexpr float kRowHeight = 190;
constexpr int kCompleteRewardSlots = 3;

/// As many rows as the longest day of any of the quest tables.
int RowCount() {
    // Sums each loaded table and keeps the largest, never below 4. A table with tiers of 2, 2 and
    // 1 quests a day needs 5 rows; the Complete tier is left out because AddCompleteRow builds its
    // row apart.
    const GameConfig& config = Shared::Config();
    int most = 4;
    for (const auto& table : {config.dailyTasksConfig, config.dailyTasksConfigV2, config.dailyTasksConfigV3}) {
        if (!table) continue;
        int day = 0;
        for (const DailyTaskDiffConfig& tier : table->taskDiffConfig) {
            if (tier.taskDiff != DailyTaskDifficult::Complete && tier.taskDiff != DailyTaskDifficult::None)
                day += tier.missionPerDay;
        }
        most = std::max(most, day);
    }
    return most;
}

// The index only names the node, as task0, task1 and so on; the place in the list comes from the
// order of the calls.
PopupDailyTaskRow& AddTaskRow(const kit::Box& parent, int index) {
    const auto plate = parent.Plate(theme::Blue).Named(fmt::format("task{}", index)).Size(kRowWidth, kRowHeight);
    auto& row = plate.Add<PopupDailyTaskRow>();
    row.m_spr_taskDiffs = {Sprite("medal_bronze"), Sprite("medal_silver"), Sprite("medal_gold")};

    const auto tier = plate.Group("tier", {130, 170}).At(anchor::Left, {80, 0});
    row.m_img_taskDiff = tier.Picture("medal_bronze", 110).At(anchor::Centre, {0, 18});
    const auto stars = tier.Row(0).At(anchor::Bottom, {0, 22});
    for (int i = 0; i < 3; ++i) row.m_objStars.push_back(stars.Picture("star", 40).Hidden());

    // 220 is half the column's width of 440, and 170 leaves the medal group its place on the left.
    const auto body = plate.Column(theme::SmallGap).Size(440, 0).At(anchor::Left, {170 + 220, 0});
    row.m_txtTaskDesc = body.Label("Win 3 levels", theme::Value.Sized(42).Left().Wrapped()).Size(440, 0);
    const auto line = body.Row(theme::SmallGap);
    const auto bar = line.ProgressBar({300, 56}, theme::Green);
    row.m_imgProgress = bar.fill;
    row.m_txtTaskProgress = bar.label;
    const auto reward = line.IconLabel("coin", "x50", theme::Value.Sized(40));
    row.m_img_taskReward = reward.icon;
    row.m_txtTaskRewardNumber = reward.label;

    const auto end = plate.Group("end", {200, 130}).At(anchor::Right, {-120, 0});
    row.m_btn_claim = end.Button("m_btn_claim", theme::Green, "Claim").Size(200, 124);
    // The tick shares the claim button's group and place, so it starts hidden.
    row.m_panelClaimed = end.Picture("icon_tick", 100).Named("m_panelClaimed").Hidden();
    return row;
}

void AddCompleteRow(PopupDailyTaskMainView& popup, const kit::Box& dialog) {
    const auto plate = dialog.Plate(theme::Yellow).Named("m_taskFinal").Size(kRowWidth, 300);
    auto& row = plate.Add<PopupDailyTaskRow>();
    popup.m_taskFinal = row;
    plate.Picture("chest_closed", 190).At(anchor::Left, {120, 20});

    const auto body = plate.Column(theme::SmallGap).Size(600, 0).At(anchor::Right, {-330, 0});
    row.m_txtTaskDesc = body.Label("Claim 4 quests", theme::Value.Sized(44)).Size(600, 0);
    const auto bar = body.ProgressBar({600, 60}, theme::Yellow);
    row.m_imgProgress = bar.fill;
    row.m_txtTaskProgress = bar.label;
    const auto rewards = body.Row(theme::SmallGap);
    // Both vectors grow together, so entry i of m_txtRewards is the amount text of entry i in
    // m_txtRewardItems.
    for (int i = 0; i < kCompleteRewardSlots; ++i) {
        RewardItem& item = AddRewardItem(rewards, 120);
        popup.m_txtRewardItems.push_back(item);
        popup.m_txtRewards.push_back(item.textQuantity);
    }
    // It claims by itself when the bar fills, as the popup shows; the button is there for a claim that was cut short.
    rewards.Space(theme::SmallGap);
    row.m_btn_claim = rewards.Button("m_btn_claimAll", theme::Green, "Claim").Size(190, 110);
    row.m_panelClaimed = rewards.Picture("icon_tick", 100).Named("m_panelClaimed").Hidden();
    // The rewards show in the slots above, so these two are built hidden, just to fill the fields
    // this row type shares with the plain quests.
    row.m_img_taskReward = plate.Picture("gift", 1).Hidden();
    row.m_txtTaskRewardNumber = plate.Label("").Hidden();
}

}  // namespace

void BuildView(PopupDailyTaskMainView& popup) {
    auto dialog = kit::Dialog(popup, "Daily Quests", {.width = 980});
    popup.m_panelMain = dialog.frame;

    const auto timer = dialog.Inset().Row(theme::SmallGap);
    timer.Picture("clock", 70);
    timer.Label("New quests in", theme::Value);
    popup.m_txtTime = timer.Label("00:00:00", theme::Heading);
    const auto help = timer.RoundButton("m_btnShowToolTip", theme::Blue, "icon_question", 110);
    popup.m_btnShowToolTip = help;

    AddCompleteRow(popup, dialog);

    const auto rows = dialog.Column(theme::SmallGap).Named("m_tasksNormalParent");
    popup.m_tasksNormalParent = rows;
    const int count = RowCount();
    // Rows begin inactive, so a day with fewer quests than rows leaves no blank plates as long as
    // only the used ones are switched on.
    for (int i = 0; i < count; ++i) AddTaskRow(rows, i).SetActive(false);

    const auto play = dialog.Button("m_btnPlay", theme::Green, "Level 1").Size(theme::WideButton);
    popup.m_btnPlay = play;
    popup.m_txtLevel = play.label;

    // Made on the dialog's screen, not in the dialog's own column, and hidden at first.
    const auto tooltip =
        dialog.screen.Tooltip("Finish quests for rewards. Claim four and the big chest is yours!", 760, anchor::Top);
    popup.m_panelTooltip = tooltip.At(anchor::Centre, {0, 500}).Hidden();
}

}  // namespace Qelv::DailyTask
