/*
 * Builds the node trees of the won and the lost balloon screen and stores handles to their parts
 * in the screens' public fields. Nothing is decided here: every panel, badge and tile gets a
 * starting visibility, and the screen classes work through the stored handles afterwards. Each
 * screen is one centre column filled from top to bottom, so the order of the calls is the order on
 * screen. The win screen's two button sets come from a helper that runs last, which puts them at
 * the foot of the column.
 */
#include "modes/balloon/screens/screen_level_win_balloon.h"
#include "ui/effects/celebration.h"
#include "ui/effects/mascot.h"
#include "ui/kit/kit.h"

namespace Qelv::MatchBalloon {
namespace {

// Both button sets are built at once and only the plain one begins visible. Each has its own
// doubling button, map button and badge, so a change meant for both has to be made to both
// handles.
void AddButtons(ScreenLevelWinBalloon& screen, const kit::Box& column) {
    const auto plain = column.Column(theme::SmallGap).Named("panelDefault");
    screen.panelDefault = plain;
    screen.btnGetX2 = plain.AdButton("btnGetX2", "Get x2");
    const auto row = plain.Row();
    screen.btnMap = row.IconButton("btnMap", theme::Blue, "map", 146);
    screen.iconNotiDaily = kit::Box(screen.btnMap->node()).Badge().Hidden();
    screen.btnNext = row.Button("btnNext", theme::Green, "Next").Size(theme::WideButton);

    const auto decor = column.Column(theme::SmallGap).Named("panelDecor").Hidden();
    screen.panelDecor = decor;
    screen.btnGetX2Decor = decor.AdButton("btnGetX2Decor", "Get x2");
    const auto decorRow = decor.Row();
    screen.btnMapDecor = decorRow.IconButton("btnMapDecor", theme::Blue, "map", 146);
    screen.iconNotiDailyDecor = kit::Box(screen.btnMapDecor->node()).Badge().Hidden();
    screen.btnDecor = decorRow.Button("btnDecor", theme::Green, "hammer", "Build").Size(theme::WideButton);
}

}  // namespace

void BuildView(ScreenLevelWinBalloon& screen) {
    const auto root = kit::Screen(screen);
    AddPartyWall(root);
    root.Rays(1500).At(anchor::Centre, {0, 260});
    const auto column = root.Column().Size(theme::DialogWidth, 0);
    screen.levelTxt = column.Ribbon("Special Level 1", theme::Purple, 760);
    column.Label("Well done!", theme::Display);

    // The balloon and the reward row share this one 800 by 420 stage, so the column lays out a
    // single item for the two of them.
    const auto stage = column.Group("stage", {800, 420});
    screen.balloon = stage.Picture("balloon_dot_pink", 360).Named("balloon");
    const auto rewards = stage.Row().Named("rewardHolder");
    screen.rewardHolder = rewards;
    // The group sits on the row and not on each tile, so one handle covers all the rewards
    // together.
    screen.canvasRewards = rewards.Add<CanvasGroup>();
    const auto coins = rewards.RewardTile("coin", "x0", 220).Named("coinHolder");
    screen.coinHolder = coins;
    screen.coinTxt = coins.label;
    // Of the three tiles only the trophy starts hidden; coin and hammer are visible as built.
    const auto stars = rewards.RewardTile("trophy", "x1", 220).Named("starHolder").Hidden();
    screen.starHolder = stars;
    screen.startTxt = stars.label;
    const auto hammer = rewards.RewardTile("hammer", "x1", 220).Named("hammerObj");
    screen.hammerObj = hammer;
    screen.hammerIcon = hammer.icon;
    AddButtons(screen, column);
}

void BuildView(ScreenLevelLoseBalloon& screen) {
    const auto root = kit::Screen(screen);
    AddPartyWall(root).Tint(theme::Dimmed);
    const auto column = root.Column().Size(theme::DialogWidth, 0);
    const auto title = column.Column(0).Named("m_Title");
    screen.m_Title = title;
    screen.m_TitleGroup = title.Add<CanvasGroup>();
    screen.m_TxtLevel = title.Ribbon("Special Level 1", theme::Blue, 700);
    title.Label("So close!", theme::Title.Sized(110));
    AddMascot(column, Mood::Sad, 520);
    // Both reason panels are built visible, so it takes their two handles to show just the one
    // that applies.
    const auto slots = column.Panel().Size(820, 0).Named("m_PanelHeart");
    slots.IconLabel("warning", "The tray is full", theme::Heading);
    screen.m_PanelHeart = slots;
    const auto time = column.Panel().Size(820, 0).Named("m_PanelTime");
    time.IconLabel("clock", "The clock ran out", theme::Heading);
    screen.m_PanelTime = time;
    // The buttons come a moment after the rest; their room is kept, so nothing above moves when they do.
    const auto buttons = column.Row().Size(0, theme::WideButton.y);
    const auto map = buttons.IconButton("m_BtnMap", theme::Blue, "map", 146);
    screen.m_BtnMap = map;
    screen.iconNotiDaily = map.Badge().Hidden();
    const auto retry = buttons.AdButton("m_BtnRetry", "Retry", theme::Green);
    screen.m_BtnRetry = retry;
    screen.adIcon = retry.icon;
}

}  // namespace Qelv::MatchBalloon
