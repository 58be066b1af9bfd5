/*
 * Builds the popup's node tree and stores the pieces that the popup's code needs in its fields.
 * The group for before the race and the group for during it are both made here; later code
 * switches them on and off and fills in texts and sprites. Awake and Show use these fields, so
 * BuildView has to run before them. The order of the pushes matters, because rows, buttons and
 * reward slots are later found by index.
 */
#include "features/race/popup_level_race.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"
#include "ui/kit/tutorial_steps.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

// One row for each runner, the player and four bots; UpdateRanks draws no more runners than there
// are rows.
constexpr int kRows = 5;
// Used by both the intro and the tooltip. A reward past the third would have no slot and would not
// be shown.
constexpr int kRewardsShown = 3;
constexpr Vec2 kRowSize{840, 136};
constexpr float kBarWidth = 400;

void AddRow(PopupLevelRace& popup, const kit::Box& list, int i) {
    const auto row = list.Picture(i % 2 == 0 ? "inset" : "inset_dark", kRowSize).Named(fmt::format("rank_{}", i));
    auto& item = row.Add<RankItemUI>();
    item.imgBG = row;
    // Both backgrounds are handed over, because Init sets the picture again by even or odd row.
    item.sprBG1 = Sprite("inset");
    item.sprBG2 = Sprite("inset_dark");
    item.sprMyRank = Sprite("disc_green");
    item.sprBotRank = Sprite("disc_blue");
    item.sprCarPlayer = Sprite("race_car_player");
    item.sprCarBot = Sprite("race_car_bot");

    const auto place = row.Picture("disc_blue", 96).At(anchor::Left, {70, 0});
    item.imgRankBG = place;
    item.rankTxt = place.Label("1", theme::Number.Sized(48)).Size(90, 0);
    // Shares the spot of the disc and its number, so Init hides this medal for a place that has no
    // badge.
    item.imgRank = row.Picture("race_medal_1", 100).At(anchor::Left, {70, 0});
    const auto tap = place.Group(fmt::format("btnRank_{}", i), {110, 110}).Tappable(fmt::format("btnRank_{}", i));
    popup.m_btnRanks.push_back(tap);
    item.img = row.Picture("island_avatar_1", 104).At(anchor::Left, {190, 0});

    row.Picture("race_flag", 64).At(anchor::Left, {700, 0}).Named("finish");
    // The x is that of the bar's middle: 270 + 400 / 2 = 470, so the bar runs from 270 to 670 and
    // ends at the flag, which stands at 700.
    const auto bar = row.ProgressBar({kBarWidth, 48}).At(anchor::Left, {270 + kBarWidth / 2, 0});
    item.slider = bar;
    item.progressSlider = bar.fill;
    // Only the height of 20 lasts; ShowValue replaces x on each draw. Being a child of the bar,
    // the car can be placed by the bar's own width.
    item.imgCar = bar.Picture("race_car_bot", 84).At(anchor::Left, {0, 20});
    item.barWidth = kBarWidth;
    item.progressTxt = row.Label("0", theme::Number.Sized(50)).Size(80, 0).At(anchor::Right, {-54, 0});
    // Row i shows stored runner i, so the rows must be pushed from top to bottom.
    popup.ranks.push_back(item);
}

void AddIntro(PopupLevelRace& popup, const kit::Box& off) {
    const auto intro = off.Column().Named("m_panelIntro");
    popup.m_panelIntro = intro;
    intro.Showcase("race_car_player", 300);
    intro.Label("Be the first of five to win 10 levels. The race lasts 3 hours!");
    intro.Label("First place wins", theme::Heading.Sized(52));
    const auto prizes = intro.Row();
    for (int k = 0; k < kRewardsShown; ++k) popup.rewardsView.push_back(AddRewardItem(prizes, 170));
    popup.m_btnIntroStart = intro.Button("m_btnIntroStart", theme::Green, "Start");
    popup.m_btnIntroExit = intro.TextButton("m_btnIntroExit", "Not now");
}

void AddMatching(PopupLevelRace& popup, const kit::Box& off) {
    const auto matching = off.Column().Named("m_panelMatching").Hidden();
    popup.m_panelMatching = matching;
    matching.Label("Finding racers", theme::Heading);
    const auto stage = matching.Group("stage", {400, 300});
    stage.Picture("spinner", 280).Add<kit::Spin>(200.0f);
    stage.Picture("race_car_bot", 150);
    // IEMatching rewrites this text on every step, beginning at 1 for the player.
    popup.m_textMatching = matching.Label("1/5", theme::Display.Sized(110));
}

/// Above every face of the popup: the intro shows how long a race lasts, the race how long is left.
void AddClock(PopupLevelRace& popup, const kit::Box& dialog) {
    const auto clock = dialog.Picture("pill", Vec2{360, 100}).Named("clock").Row(8);
    clock.Picture("clock", 70);
    // The same text that Show puts back on each opening; Update replaces it with the time left
    // once a race is on.
    popup.timeRemainTxt = clock.Label("03:00:00", theme::Value.Sized(44));
}

void AddRace(PopupLevelRace& popup, const kit::Box& on) {
    const auto list = on.Column(theme::SmallGap).Named("ranks");
    for (int i = 0; i < kRows; ++i) AddRow(popup, list, i);
    const auto strip = on.Row(theme::SmallGap).Named("imgFinishs");
    strip.Picture("race_flag", 80);
    // Filled from the left by FillFinishStrip as runners reach the finish, and hidden until then.
    for (int i = 0; i < kRows; ++i) popup.imgFinishs.push_back(strip.Picture("island_avatar_1", 84).Hidden());
    popup.noThanks = on.Button("noThanks", theme::Green, "Continue");
    popup.raceBtn = on.Button("raceBtn", theme::Green, "Race").Hidden();
}

void AddTooltip(PopupLevelRace& popup, const kit::Box& root) {
    const auto tooltip = root.Tooltip("", 560, {0.12f, 1}).Named("m_panelTooltip").Hidden();
    popup.m_panelTooltip = tooltip;
    const auto row = tooltip.Row();
    for (int k = 0; k < kRewardsShown; ++k) popup.m_toolTipRewards.push_back(AddRewardItem(row, 130));
}

void AddTutorial(PopupLevelRace& popup, const kit::PopupFrame& dialog) {
    // The steps' nodes go into m_objTuts, which ShowTut later passes on together with the panel.
    popup.m_panelTut =
        kit::TutorialSteps(dialog.screen,
                           {
                               {"race_car_player", "Each level you win moves you one step on."},
                               {"clock", "The others race on by the clock, even while you are away."},
                               {"race_medal_1", "Win 10 levels first, within 3 hours, to take the best prize."},
                           },
                           popup.m_objTuts);
}

}  // namespace

void BuildView(PopupLevelRace& popup) {
    auto dialog = kit::Dialog(popup, "Level Race", {.frame = theme::Green, .ribbon = theme::Yellow, .width = 960});
    // Belongs to the frame and not to either group, so help can be reached before and during a
    // race.
    popup.m_btnTuts.push_back(
        dialog.frame.RoundButton("btnTutRace", theme::Blue, "icon_info", 100).At(anchor::TopLeft, {60, -60}));
    AddClock(popup, dialog);
    const auto off = dialog.Column().Named("raceOffGroup");
    popup.raceOffGroup = off;
    AddIntro(popup, off);
    AddMatching(popup, off);
    const auto on = dialog.Column(theme::SmallGap).Named("raceOnGroup").Hidden();
    popup.raceOnGroup = on;
    AddRace(popup, on);
    AddTooltip(popup, dialog);
    AddTutorial(popup, dialog);
}

}  // namespace Qelv
