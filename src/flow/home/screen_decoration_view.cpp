/*
 * Builds the home screen's node tree in code and hands the nodes that the screen works with to
 * ScreenDecoration's fields. BuildView makes the decoration scenes first, then a home group with
 * the icon columns, the first tutorial and the bottom row, and last the build view's controls and
 * the completion banner, which hang from the root and not from the home group. The order of these
 * calls counts: later nodes lie over earlier ones of the same sorting order, and AddBuildView
 * reads the scenes that were built before it. Parts that belong to a later moment are built
 * hidden.
 */
#include "engine/canvas/layout.h"
#include "features/daily_quests/daily_task_button.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "features/decoration/decoration_group.h"
#include "features/decoration/decoration_object.h"
#include "features/decoration/decoration_point.h"
#include "features/decoration/decoration_reward_progress.h"
#include "features/decoration/hammer_animation.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "features/leaderboard/leaderboard_home_button.h"
#include "features/lucky_wheel/lucky_wheel_home_button.h"
#include "features/pass/master_pass_home_button.h"
#include "features/race/button_level_race.h"
#include "features/treasure_island/island_home_icon.h"
#include "flow/home/panel_home.h"
#include "flow/home/screen_decoration.h"
#include "shop/offers/button_iap_home.h"
#include "shop/piggy_bank/piggy_bank_home_button.h"
#include "ui/framework/sorting.h"
#include "ui/kit/kit.h"
#include "ui/widgets/panel_win_streak.h"

namespace Qelv {
namespace {

constexpr float kColumnWidth = 190;
/// Under the header, and above the play row and the tab bar.
constexpr float kColumnTop = theme::HeaderHeight + theme::SmallGap;
// What a column must leave free of its parent's height: its own top inset, then the tab bar, a gap
// of 70, the play row and a small gap. The 70 is the same one that AddBottomRow docks its row
// with, so change both together.
constexpr float kColumnRoom = kColumnTop + theme::TabBarHeight + 70 + theme::LargeButton.y + theme::SmallGap;

/// Shrinks a column of icons, from its docked corner, while it would reach down into the play row: with many
/// features on, a squarer screen has no room for all of them at full size.
class FitAbovePlayRow : public engine::Layout {
    void Arrange() override {
        // The scale is the room over the column's height, kept between a half and full size. With
        // a room of 800 a column of 1000 gets 0.8, one of 500 stays at 1, and one of 2000 stops at
        // 0.5 although 0.4 would be needed to fit. The floor of 1 under the height keeps an empty
        // column from dividing by zero.
        const float room = node().Parent()->Size().y - kColumnRoom;
        node().SetLocalScale(std::clamp(room / std::max(1.0f, node().Size().y), 0.5f, 1.0f));
    }
};
/// The height of the line on which the build view's buttons are centred: clear of the banner ad.
constexpr float kBuildLine = 270;

/// The first tutorial covers the header and the tab bar. The build button and the popups share its order, and are
/// above it because they are built after it.
constexpr int kTutorialOrder = sorting::kPopups;

// Fills the two side columns and copies each feature's button into the screen. The order of the
// Add calls is the order of the icons within a column, so moving a call moves its icon.
void AddIconColumns(ScreenDecoration& screen, const kit::Box& home) {
    const auto icons = home.Group("panelHome");
    const auto column = [&](std::string name, Vec2 corner, float inset) {
        const auto box = icons.Group(std::move(name)).Column(theme::SmallGap).Size(kColumnWidth, 0);
        box.Add<FitAbovePlayRow>();
        // The inset is positive for the left column and negative for the right one, so that both
        // move inwards from their corner.
        return box.Dock(corner, {inset, -kColumnTop});
    };
    const auto left = column("panelLeft", anchor::TopLeft, theme::SmallGap);
    const auto right = column("panelRight", anchor::TopRight, -theme::SmallGap);

    auto& panel = icons.Add<PanelHome>();
    panel.tranLeft = left;
    // The column is a child of the named group, so Parent() gives that group: panelLeft and
    // panelRight are the groups, tranLeft and tranRight the columns of icons inside them.
    panel.panelLeft = left->Parent();
    panel.tranRight = right;
    panel.panelRight = right->Parent();
    screen.panelHome = panel;
    screen.m_trans_panelRight = right;
    auto& daily = AddDailyRewardHomeButton(right);
    screen.dailyRewardButton = daily;
    screen.btnDailyReward = daily.button;
    screen.objDailyRewardNoti = daily.objNoti;
    screen.m_panelTutDailyReward = daily.objHandTut;
    screen.dailyRewardV2HomeButton = AddDailyRewardV2HomeButton(right);
    // A column within the right column keeps the offers together, between the daily rewards and
    // the endless treasure. It has to be stored before AddOfferButtons, which is given this field.
    screen.m_trans_IAPButtonsParent = right.Column(theme::SmallGap).Named("m_trans_IAPButtonsParent");
    AddWinStreakBadge(left, true);
    AddOfferButtons(screen.m_trans_IAPButtonsParent);
    screen.btnEndlessTreasure = AddEndlessTreasureHomeButton(right);
    screen.piggyBankHomeButton = AddPiggyBankButton(left);
    screen.dailyTaskButton = DailyTask::AddDailyTaskButton(left);
    screen.leaderboardHomeButton = FakeLeaderboard::AddLeaderboardHomeButton(left);
    screen.luckyWheelHomeButton = &AddLuckyWheelHomeButton(left);
    const auto calendar = left.SideIcon("btnBlindMode", theme::Purple, "calendar_icon", "Daily");
    screen.btnBlindMode = calendar;
    // Has the picture and caption of btnBlindMode but starts hidden, so the column opens with a
    // single "Daily" icon. Each of the two keeps a badge of its own.
    const auto goodSort = left.SideIcon("btnOpenGoodSort", theme::Purple, "calendar_icon", "Daily").Hidden();
    screen.btnOpenGoodSort = goodSort;
    screen.m_goodSortNoti = goodSort.badge;
    screen.objDailyChallengeNoti = calendar.badge;
    // The piggy bank button must be built by now and have a child named "piggy_small", since the
    // result of the search is dereferenced at once.
    panel.AddIdleClip(*screen.piggyBankHomeButton->node().FindChild("piggy_small"));
    screen.islandHomeIcon = AddIslandHomeIcon(left);
    screen.btnLevelRace = AddButtonLevelRace(left);
    screen.btnMasterPass = AddMasterPassHomeButton(left);
}

// Builds the row with the play and build buttons, docked above the tab bar. "Level 1" only fills
// the label until textLevel is given the real number.
void AddBottomRow(ScreenDecoration& screen, const kit::Box& home) {
    const auto panel = home.Group("panelBotButtons");
    screen.panelBotButtons = panel;
    const auto row = panel.Group("row", {theme::ContentWidth, theme::LargeButton.y});
    row.Dock(anchor::Bottom, {0, theme::TabBarHeight + 70});

    const auto play = row.Button("btnPlay", theme::Green, "Level 1").Size(theme::LargeButton);
    screen.btnPlay = play.At(anchor::Centre, {140, 0});
    screen.textLevel = play.label;
    screen.objHardLevel = play.Tag("Hard").At(anchor::Top, {0, 4}).Hidden();
    screen.m_panelTutPlay = play.Hand().At(anchor::Right, {-110, 50}).Hidden();

    // The rays and the build button share this place, so the glow is centred on the button, and
    // being built first it lies behind it.
    constexpr Vec2 kBuildPlace{-330, 0};
    screen.notiCanBuildEffect = row.Rays(420).At(anchor::Centre, kBuildPlace).Hidden();
    const auto build = row.IconButton("btnBuild", theme::Yellow, "hammer", theme::LargeButton.y);
    screen.btnBuild = build.At(anchor::Centre, kBuildPlace);
    auto& highlight = build.Add<Canvas>(kTutorialOrder);
    highlight.sortingLayer = sorting::kPopupLayer;
    // The canvas carries the tutorial's layer and order from the start, but they count only once
    // overrideSorting is turned on. Until then the button sorts with the rest of the row.
    highlight.overrideSorting = false;
    const auto badge = build.Badge("0").Hidden();
    // One badge serves both fields: the first is the node to show or hide, the second the text
    // that takes the number.
    screen.notiCanBuild = badge;
    screen.textNumCanBuild = badge;
    screen.m_objHand = build.Hand().At(anchor::Centre, {40, -30}).Hidden();
}

void AddFirstTutorial(ScreenDecoration& screen, const kit::Box& home) {
    const auto tutorial = home.Group("m_panelTut").Hidden();
    screen.m_panelTut = tutorial;
    tutorial.Add<Canvas>(kTutorialOrder).sortingLayer = sorting::kPopupLayer;
    tutorial.Backdrop().Tint(theme::Backdrop.WithAlpha(0.42f));
    // The offset of -330 is the x of kBuildPlace in AddBottomRow, which puts the tip over the
    // build button. Move them together.
    tutorial.Tooltip("Use your hammers to build something lovely!", 620, {0.22f, 0})
        .At(anchor::Bottom, {-330, theme::TabBarHeight + 330});
}

void AddBuildView(ScreenDecoration& screen, const kit::Box& root) {
    auto& progress = root.Group("decorationRewardProgress", {660, 150}).Hidden().Add<DecorationRewardProgress>();
    kit::Box(progress).At(anchor::Top, {-180, -140});
    // This is the overload for DecorationRewardProgress, which fills the group just made, and not
    // a call back into the screen's own BuildView.
    BuildView(progress);
    screen.decorationRewardProgress = progress;

    const auto container = root.Group("containerHammer").Hidden();
    const auto stock = container.Picture("pill", Vec2{320, 120}).At(anchor::Bottom, {0, kBuildLine});
    screen.containerHammer = container;
    screen.hammerPos = stock.Picture("hammer", 150).At(anchor::Left, {50, 14});
    screen.textHammer = stock.Label("0", theme::Heading.Sized(76)).Fill({120, 6, 36, 0});
    screen.hammerTemplate = HammerTemplate();

    const auto close = root.RoundButton("btnCloseBuild", theme::Red, "icon_close", 150);
    screen.btnCloseBuild = close.At(anchor::Bottom, {390, kBuildLine}).Hidden();
    screen.m_panelTutCloseDecor = close.Hand().At(anchor::Centre, {10, -20}).Hidden();

    // Under the first build button, so that it comes and goes with it.
    const DecorationObject& firstObject = screen.decorationGroups.front()->decorationObjects.front();
    // Needs at least one decoration group with at least one object whose decorPoint is set, as
    // front() is not valid on an empty list.
    screen.handBuildObj = kit::Box(*firstObject.decorPoint).Hand().At(anchor::Centre, {30, -20}).Hidden();
}

// The banner and the next button are both children of the root, each hidden on its own, so showing
// one does not bring up the other.
void AddSceneComplete(ScreenDecoration& screen, const kit::Box& root) {
    const auto banner = root.Group("completeScene", {theme::ContentWidth, 260}).At(anchor::Top, {0, -200}).Hidden();
    screen.completeScene = banner;
    banner.Ribbon("Scene complete!", theme::Red, 900);
    banner.Sparkles({theme::ContentWidth, 300});

    const auto next = root.Button("btnNext", theme::Green, "gift", "Next").Size(theme::LargeButton);
    screen.btnNext = next.At(anchor::Bottom, {0, kBuildLine + 30}).Hidden();
}

}  // namespace

void BuildView(ScreenDecoration& screen) {
    const auto root = kit::Screen(screen);
    screen.decorationGroups = BuildDecorationScenes(root.node());

    const auto home = root.Group("m_panelHome");
    screen.m_panelHome = home;
    AddIconColumns(screen, home);
    AddFirstTutorial(screen, home);
    AddBottomRow(screen, home);

    AddBuildView(screen, root);
    AddSceneComplete(screen, root);
}

}  // namespace Qelv
