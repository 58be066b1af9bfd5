/*
 * Builds the nodes of the second daily reward's popup and home icon, and hands them to the fields
 * that the popup's logic drives. The config's ladder length decides how many rungs and marks are
 * made, and both are appended in ladder order, which the logic takes as their index. Pictures and
 * amounts given here are placeholders until the popup's Awake and Show fill them in. Nodes that
 * depend on the player's state start hidden.
 */
#include "core/registry/shared.h"
#include "features/daily_reward/daily_reward_v2_controller.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

/// One rung for each of the ladder's rewards.
int RungCount() {
    // With no config loaded, the ladder is laid out with four rungs.
    const auto& config = Shared::Config().dailyRewardV2Config;
    return config ? static_cast<int>(config->adRewards.size()) : 4;
}

void AddFreeReward(PopupDailyRewardV2& popup, const kit::Box& dialog) {
    const auto plate = dialog.Plate(theme::Green).Named("freeReward").Size(860, 300);
    const auto tile = plate.RewardTile("coin", "x100", 220).At(anchor::Left, {150, 0});
    popup.iconFreeReward = tile.icon;
    popup.textFreeAmount = tile.label;
    const auto side = plate.Column(theme::SmallGap).Size(440, 0).At(anchor::Right, {-250, 0});
    side.Label("Free gift", theme::Title.Sized(64).On(theme::Green));
    const auto claim = side.Button("btnClaim", theme::Yellow, "Claim").Size(360, 140);
    popup.btnClaim = claim;
    popup.objHandTut = claim.Hand().At(anchor::Right, {-60, -20}).Hidden();
    // Shares the column with the claim button; CheckStateFreeReward shows one of the two at a
    // time.
    const auto lock = side.Row(theme::SmallGap).Named("objLock").Hidden();
    lock.Picture("hourglass", 90);
    popup.objLock = lock;
    popup.textCooldown = lock.Label("00h 00m", theme::Number.Sized(64));
}

void AddLadder(PopupDailyRewardV2& popup, const kit::Box& dialog) {
    const int rungs = RungCount();
    dialog.Label("Watch a video for each gift", theme::Value);
    popup.textResetDay = dialog.Label("", theme::Note).Hidden();

    const auto track = dialog.Group("progressBar", {840, 70});
    popup.progressBar = track;
    popup.progress = track.ProgressBar({700, 40}, theme::Yellow).fill;
    // The gap plus a 60 pixel mark makes one step of 700 / (rungs - 1), so the first and last
    // marks are centred on the bar's two ends. Four rungs give a gap of about 173 and a step of
    // about 233, a third of the bar, which matches the fill in SetProgress. The max avoids a
    // division by zero for one rung.
    const auto marks = track.Row(700.0f / std::max(rungs - 1, 1) - 60).At(anchor::Centre);
    for (int i = 0; i < rungs; ++i) {
        // The dot and the full star both lie on the empty star. The full star has the same size as
        // the empty one and comes after the dot, so a claimed mark covers both.
        const auto mark = marks.Picture("star_empty", 60);
        popup.progressMarks.push_back(mark.Picture("dot", 30).Tint(theme::Gold));
        popup.claimedMarks.push_back(mark.Picture("star", 60).Hidden());
    }

    const auto row = dialog.Row(theme::SmallGap);
    // The rungs share 860 pixels less the gaps between them; a short ladder stops at 200 each
    // instead of stretching.
    const float width = std::min(200.0f, (860 - theme::SmallGap * (rungs - 1)) / rungs);
    for (int i = 0; i < rungs; ++i) {
        const auto rung = row.Panel().Named(fmt::format("rung{}", i)).Size(width, 330);
        auto& item = rung.Add<DailyRewardItemV2>();
        const auto reward = rung.Group("rewardGroup", {width, 170}).At(anchor::Top, {0, -100});
        item.rewardGroup = reward;
        item.iconReward = reward.Picture("coin", 120).At(anchor::Top, {0, -10});
        item.textAmount = reward.Label("x1", theme::Number.Sized(48)).At(anchor::Bottom, {0, 20});
        // The tick, the lock and the video button share one spot, and CheckState leaves one of
        // them showing.
        item.objClaimed = rung.Picture("icon_tick", 90).At(anchor::Bottom, {0, 70}).Hidden();
        item.objLock = rung.Picture("lock", 80).At(anchor::Bottom, {0, 70}).Hidden();
        item.bntClaim =
            rung.AdButton(fmt::format("bntClaim{}", i), "").Size(width - 30, 110).At(anchor::Bottom, {0, 70});
        // The place in this list becomes the rung's Index in the popup's Awake, so the order of
        // the loop must stay the order of the ladder.
        popup.dailyRewardItems.push_back(item);
    }
}

void AddNotificationPanel(PopupDailyRewardV2& popup, const kit::Box& screen) {
    // Put on the screen and not in the dialog's main panel, so that it can be seen while
    // panelDaily is hidden.
    const auto panel = screen.Group("panelNotification").Fill().Hidden();
    popup.panelNotification = panel;
    popup.blackPanelNotification = panel.Backdrop();
    const auto body = panel.Panel().Named("mainPanelNotification").Size(820, 0).At(anchor::Centre);
    popup.mainPanelNotification = body;
    body.Picture("clock", 200);
    body.Label("Turn on reminders and we'll tell you when your free gift is ready again.", theme::Body.Sized(48));
    popup.btnContinueNoti = body.Button("btnContinueNoti", theme::Green, "Continue").Size(theme::WideButton);
}

}  // namespace

void BuildView(PopupDailyRewardV2& popup) {
    auto dialog = kit::Dialog(popup, "Daily Gifts", {.width = 980});
    popup.panelDaily = dialog.mainPanel;
    AddFreeReward(popup, dialog);
    AddLadder(popup, dialog);
    AddNotificationPanel(popup, dialog.screen);
}

DailyRewardV2HomeButton& AddDailyRewardV2HomeButton(NodeArg parent) {
    const auto icon = kit::Box(parent).SideIcon("dailyRewardV2HomeButton", theme::Green, "gift", "Gifts");
    auto& button = icon.Hidden().Add<DailyRewardV2HomeButton>();
    button.BindSideIcon(icon);
    return button;
}

}  // namespace Qelv
