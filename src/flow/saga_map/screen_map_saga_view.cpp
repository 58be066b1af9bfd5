/*
 * Builds the node tree of the level map and hands its parts to the screen's fields. The scrolling
 * map comes first; the buttons go into a group with a canvas of its own, drawn over the path's
 * levels. Within that group the order of building decides what covers what. Texts and visibility
 * set here are starting values, which the screen's Show replaces from the player data.
 */
#include "features/daily_quests/daily_task_button.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "features/lucky_wheel/lucky_wheel_group.h"
#include "flow/saga_map/saga_path.h"
#include "flow/saga_map/screen_map_saga.h"
#include "services/ads/banner_ads_ui.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

/// The levels on the path are drawn at order 1.
constexpr int kControlsOrder = 2;

void AddMap(ScreenMapSaga& screen, const kit::Box& root) {
    const auto map = root.Group("scroller");
    auto& list = map.Add<ListView>();
    // Room to scroll the first and the last level out from under the buttons and the header.
    list.paddingStart = 420;
    list.paddingEnd = 520;
    list.lookAhead = 200;

    auto& scroller = map.Add<SagaMapScroller>();
    // The screen's Show calls InitScroller itself, after it has set sagaMapLevel and chooseLevel,
    // which the cells read.
    scroller.isAutoInit = false;
    scroller.coveredTop = theme::HeaderHeight;
    scroller.bigItemTemplate = SagaPathTemplate();
    screen.scroller = scroller;
}

void AddBuildButton(ScreenMapSaga& screen, const kit::Box& row) {
    // A square with the play button's height as its side, left of the row's middle, while
    // BuildView puts play to the right of it.
    const auto build = row.Group("btnBuild", Vec2(theme::LargeButton.y)).At(anchor::Centre, {-330, 0});
    screen.lightBuildObj = build.Rays(420);
    build.Picture("button_yellow").Fill().Picture("hammer", 140).At(anchor::Centre, {0, 8});
    screen.btnBuild = build.Tappable("btnBuild");
    const auto badge = build.Badge("0");
    // One badge fills both fields: the node is shown or hidden, and the text carries the count.
    screen.numCanBuildObj = badge;
    screen.textNumCanBuild = badge;

    // Built after the yellow face and the badge, so that it covers them while the decoration is
    // locked. SetStateDecor hides it from the unlock level on.
    const auto lock = build.Picture("button_grey").Named("decorationLock").Fill();
    lock.Picture("lock", 84).At(anchor::Top, {0, -52});
    screen.decorationLock = lock;
    screen.textUnlockDecor =
        lock.Label("", theme::Caption.Sized(34).On(theme::Grey).Wrapped()).Size(170, 0).At(anchor::Bottom, {0, 66});
    // Last in the group, so that the pointing hand lies over the button's other pictures.
    screen.handBuildObj = build.Hand().At(anchor::Centre, {40, -30});
}

void AddGoodsSortEntry(ScreenMapSaga& screen, const kit::Box& controls) {
    const auto column = controls.Column().Size(200, 0).Dock(anchor::TopLeft, {theme::SmallGap, -theme::HeaderHeight});
    const auto open = column.SideIcon("stuffSortBtn", theme::Blue, "stall", "").Hidden();
    const auto unlock = column.SideIcon("btnUnlockStuff", theme::Grey, "lock", "").Hidden();
    screen.stuffSortBtn = open;
    screen.m_textStuffLevel = open.label;
    screen.btnUnlockStuff = unlock;
    screen.m_textStuffUnlock = unlock.label;
}

void AddLeaderboardEntry(ScreenMapSaga& screen, const kit::Box& controls) {
    const auto column =
        controls.Column().Size(200, 0).Dock(anchor::TopRight, {-theme::SmallGap, -theme::HeaderHeight - 150});
    const auto button = column.SideIcon("leaderboardBtn", theme::Purple, "trophy", "Ranks").Hidden();
    screen.leaderboardBtn = button;
    // The trophy and the lock share the button, and ShowLeaderboardButton shows one or the other.
    // The button itself stays clickable in both states.
    screen.m_leaderboardUnlock = button.icon;
    screen.m_leaderboardLock = button.Picture("lock", 110).At(anchor::Top, {0, -92}).Hidden();
    screen.m_leaderboardNewEvent = button.badge;
    // Against the right edge: the hand reaches in from the left.
    screen.m_leaderboardTut = button.Hand().At(anchor::Centre, {-20, 55}).Hidden();
    screen.m_leaderboardTut->SetLocalScale(Vec3{-1, 1, 1});
    screen.m_leaderboardHintUnlock = button.Tooltip("Reach level 16 to join the weekly ranks", 480, anchor::Top)
                                         .At(anchor::Bottom, {-150, -20})
                                         .Hidden();
}

/// The day's own ways in, under the ranks. Built first, so that the ranks' hint covers them.
void AddDailyEntries(ScreenMapSaga& screen, const kit::Box& controls) {
    // The first 150 repeats the offset of the ranks' column in AddLeaderboardEntry. If that column
    // moves, this number must move with it, or the two columns drift apart or overlap.
    constexpr float kBelowRanks = 150 + 216 + theme::SmallGap;
    const auto column = controls.Column(theme::SmallGap)
                            .Size(200, 0)
                            .Dock(anchor::TopRight, {-theme::SmallGap, -theme::HeaderHeight - kBelowRanks});
    const auto calendar = column.SideIcon("btnDailyChallenge", theme::Purple, "calendar_icon", "Daily").Hidden();
    screen.btnDailyChallenge = calendar;
    screen.iconNotiBtnDailyChallenge = calendar.badge;
    screen.luckyWheelGroup = AddLuckyWheelGroup(column);
    // Stays off until Show has looked at isHaveLuckyWheel, and its CheckState runs only when that
    // is on.
    screen.luckyWheelGroup->SetActive(false);
    DailyTask::AddDailyTaskButton(column);
    screen.btnDailyReward = AddDailyRewardHomeButton(column);
    screen.dailyRewardV2HomeButton = AddDailyRewardV2HomeButton(column);
}

}  // namespace

void BuildView(ScreenMapSaga& screen) {
    const auto root = kit::Screen(screen);
    AddMap(screen, root);

    const auto controls = root.Group("controls");
    // The path's levels have their own canvas at order 1. Without a higher order here they would
    // be drawn over the buttons as they scroll past.
    controls.Add<Canvas>(kControlsOrder);
    screen.settingBtn = controls.IconButton("settingBtn", theme::Blue, "icon_gear").At(anchor::TopRight, {-90, -140});
    AddGoodsSortEntry(screen, controls);
    // Comes before the ranks although it sits below them on the screen; swapped, the daily icons
    // would cover the ranks' tooltip.
    AddDailyEntries(screen, controls);
    AddLeaderboardEntry(screen, controls);

    const auto row = controls.Group("bottomRow", {theme::ContentWidth, theme::LargeButton.y});
    // Ties the bottom row to the banner strip, so that play and build stay above the strip.
    AddBannerStrip(controls).KeepAbove(row.Dock(anchor::Bottom, {0, 50}));
    const auto play = row.Button("playBtn", theme::Green, "Level 1").Size(theme::LargeButton);
    screen.playBtn = play.At(anchor::Centre, {140, 0});
    // "Level 1" stands until UpdateBtnPlay writes the chosen level through this label.
    screen.textPlayBtnNormal = play.label;
    screen.tutPlay = play.Hand().At(anchor::Right, {-90, 0}).Hidden();
    AddBuildButton(screen, row);
}

}  // namespace Qelv
