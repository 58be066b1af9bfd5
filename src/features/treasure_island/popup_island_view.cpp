/*
 * Builds the popup's node tree and stores in the popup's fields the nodes it works with
 * afterwards. BuildView makes the page, then each Add function hangs one section under it, or
 * under the holder that the map and the matching share. The sections know nothing of each other:
 * what links them is the popup and the box each one is given. The holder and the win and lose
 * panels start hidden, while the bars and the intro are left showing.
 */
#include "features/treasure_island/popup_island.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"
#include "ui/kit/tutorial_steps.h"

namespace Qelv {
namespace {

// Positions are taken from the centre, so the map spans -500 to 500 across and -700 to 700 up; the
// points below have to stay inside that.
constexpr Vec2 kMapSize{1000, 1400};
/// The path on the map, from the landing to the treasure, in design pixels from the map's centre.
constexpr Vec2 kStart{0, -560};
// One point for each win of a run, so the count has to match kRounds in the controller. The "0/7"
// label and the intro's sentence state the seven separately.
constexpr std::array<Vec2, 7> kSteps{
    {{-250, -400}, {200, -280}, {-200, -140}, {220, 0}, {-180, 150}, {180, 300}, {0, 470}}};
constexpr Vec2 kFallEdge{430, -330}, kFallSea{440, -620};
constexpr int kOtherAvatars = 12;

// A small group without a picture that only marks a place. It is a node rather than a constant so
// that the popup can move avatars by it.
Ref<Node> Point(const kit::Box& map, std::string name, Vec2 at) {
    return map.Group(std::move(name), {10, 10}).At(anchor::Centre, at);
}

void AddBars(PopupIsland& popup, const kit::Box& page) {
    const auto bars = page.Row(theme::SmallGap).Dock(anchor::Top, {0, -theme::SmallGap});
    // Returns the row inside the pill, not the pill itself. That is why the panel fields below
    // take the row's Parent(): hiding the row alone would leave an empty pill on screen.
    const auto bar = [&](std::string name) {
        return bars.Picture("pill", Vec2{320, 100}).Named(std::move(name)).Row(8);
    };
    const auto time = bar("m_panelTime");
    time.Picture("clock", 70);
    popup.m_textTime = time.Label("24:00:00", theme::Value.Sized(40));
    popup.m_panelTime = time->Parent();
    const auto level = bar("m_panelLevel");
    popup.m_txtLevel = level.Label("Level 1", theme::Value.Sized(36));
    level.Picture("star", 56);
    popup.m_txtLevelCount.push_back(level.Label("0/7", theme::Value.Sized(40)));
    popup.m_panelLevel = level->Parent();
    const auto players = bar("m_panelPlayer");
    players.Picture("island_people", 70);
    popup.m_txtPlayerCount.push_back(players.Label("100/100", theme::Value.Sized(40)));
    popup.m_panelPlayer = players->Parent();
}

void AddIntro(PopupIsland& popup, const kit::Box& page) {
    const auto intro = page.Panel().Size(900, 0).Named("m_panelIntro").At(anchor::Centre, {0, -40});
    popup.m_panelIntro = intro;
    intro.Label("Treasure Island", theme::Heading);
    intro.Showcase("island_big", 360);
    intro.Label("Win 7 levels in a row before the day is out, and share the treasure with the players left!");
    const auto prize = intro.IconLabel("coin", "20000", theme::Display.Sized(100));
    popup.m_textIntroPrize = prize.label;
    popup.m_btnIntroStart = intro.Button("m_btnIntroStart", theme::Green, "Start").Size(theme::LargeButton);
    popup.m_btnCloseIntro = intro.TextButton("m_btnCloseIntro", "Not now");
    popup.m_btnTuts.push_back(
        intro.RoundButton("btnTutIntro", theme::Blue, "icon_info", 110).At(anchor::TopRight, {-70, -70}));
}

void AddMap(PopupIsland& popup, const kit::Box& holder) {
    const auto island = holder.Group("m_panelIsland", kMapSize).At(anchor::Centre, {0, 60});
    popup.m_panelIsland = island;
    const auto map = island.Picture("island_map", kMapSize);
    popup.m_txtPrize = map.IconLabel("coin", "20000", theme::Number.Sized(52)).At(anchor::Centre, {0, 640}).label;
    map.Picture("treasure_chest", 160).At(anchor::Centre, {0, 548});

    // Points, splashes and avatars all hang here and are placed from the same centre, so a point's
    // position fits an avatar without conversion. Moving some of them to another parent would
    // break that.
    const auto path = map.Group("path");
    popup.m_PointStart = Point(path, "m_PointStart", kStart);
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        // The stone sits 26 below its point, so an avatar centred on the point stands on top of
        // it: step 1 has its point at -400 and its stone at -426. Labels count from 1, node names
        // from 0.
        path.Picture("island_step", 110).At(anchor::Centre, kSteps[i] + Vec2{0, -26});
        path.Label(std::to_string(i + 1), theme::Number.Sized(40))
            .Size(80, 0)
            .At(anchor::Centre, kSteps[i] + Vec2{0, -28});
        popup.m_PointSteps.push_back(Point(path, fmt::format("m_PointSteps_{}", i), kSteps[i]));
    }
    popup.m_downerPos_0 = Point(path, "m_downerPos_0", kFallEdge);
    popup.m_downerPos_1 = Point(path, "m_downerPos_1", kFallSea);
    // Splash 0 belongs to the edge and splash 1 to the sea, in the order of m_downerPos_0 and
    // m_downerPos_1.
    popup.m_objDowners.push_back(
        path.Picture("island_splash", 150).At(anchor::Centre, kFallEdge + Vec2{0, -60}).Hidden());
    popup.m_objDowners.push_back(
        path.Picture("island_splash", 120).At(anchor::Centre, kFallSea + Vec2{-40, 30}).Hidden());
    for (int i = 1; i <= kOtherAvatars; ++i) {
        popup.m_avatarOtherPlayer.push_back(
            path.Picture(fmt::format("island_avatar_{}", i), 88).At(anchor::Centre, kStart));
    }
    popup.m_avatarPlayer = path.Picture("island_avatar_player", 120).Named("m_avatarPlayer").At(anchor::Centre, kStart);

    // The button's own text is empty because two labels inside it take its place. Play starts
    // shown and Home hidden, so a switch has to change both.
    const auto play =
        island.Button("m_btnPlay", theme::Green, "").Size(theme::LargeButton).Dock(anchor::Bottom, {0, -150});
    popup.m_btnPlay = play;
    popup.m_objPlayLevel = play.content.Label("Play", theme::Action.On(theme::Green));
    popup.m_objNextToHome = play.content.Label("Home", theme::Action.On(theme::Green)).Hidden();
    popup.m_btnTuts.push_back(
        island.RoundButton("btnTutMap", theme::Blue, "icon_info", 110).At(anchor::TopLeft, {70, -70}));
}

// Centred on the same spot as the island and, like it, not hidden here, so the popup has to set
// which of the two shows.
void AddMatching(PopupIsland& popup, const kit::Box& holder) {
    const auto matching = holder.Panel().Size(820, 0).Named("m_panelMatching").At(anchor::Centre, {0, 60});
    popup.m_panelMatching = matching;
    matching.Label("Finding players", theme::Heading);
    const auto crowd = matching.Group("crowd", {700, 220});
    crowd.Picture("spinner", 220).Add<kit::Spin>(200.0f);
    crowd.Picture("island_people", 120);
    // The negative gap makes the faces overlap: six of 96 with five gaps of -18 take 486 pixels,
    // inside the 820 of the panel.
    const auto faces = matching.Row(-18);
    for (int i = 1; i <= 6; ++i) faces.Picture(fmt::format("island_avatar_{}", i), 96);
    popup.m_textFinding = matching.Label("1/100", theme::Display.Sized(110));
}

void AddWin(PopupIsland& popup, const kit::Box& page) {
    // The backdrop is part of this group, so the dimming comes and goes with the panel.
    const auto win = page.Group("m_panelWin").Hidden();
    popup.m_panelWin = win;
    win.Backdrop().Tint(theme::Backdrop.WithAlpha(0.6f));
    const auto panel = win.Panel().Size(900, 0).At(anchor::Centre);
    panel.Label("You found the treasure!", theme::Heading);
    panel.Showcase("treasure_chest", 340);
    popup.m_txtPlayerIntro = panel.Label("20000/18 players", theme::Body);
    popup.m_txtGoldEarn = panel.IconLabel("coin", "x0", theme::Display.Sized(100)).label;
    const auto buttons = panel.Row();
    popup.m_btnWinNext = buttons.Button("m_btnWinNext", theme::Green, "Claim");
    const auto twice = buttons.AdButton("m_btnWinx2", "0");
    popup.m_btnWinx2 = twice;
    popup.m_txtGoldEarnx2 = twice.label;
}

void AddLose(PopupIsland& popup, const kit::Box& page) {
    const auto lose = page.Group("m_panelLose").Hidden();
    popup.m_panelLose = lose;
    lose.Backdrop().Tint(theme::Backdrop.WithAlpha(0.6f));
    const auto panel = lose.Panel().Size(860, 0).At(anchor::Centre);
    panel.Label("Swept out to sea!", theme::Heading);
    panel.Showcase("island_splash", 300);
    panel.Label("A lost level sends you into the sea. Try again with a new run!");
    popup.m_btnLose = panel.Button("m_btnLose", theme::Green, "OK");
}

void AddTutorial(PopupIsland& popup, const kit::Box& page) {
    popup.m_panelTut =
        kit::TutorialSteps(page,
                           {
                               {"island_avatar_player", "Win levels in a row to move along the path."},
                               {"island_splash", "Lose or leave a level and you fall into the sea."},
                               {"treasure_chest", "Reach the treasure to share the prize with the players left."},
                           },
                           popup.m_objTuts);
}

}  // namespace

// Run it once for a popup: the lists are filled by push_back, so a second run would leave 14 step
// points and StepCount() would return 14.
void BuildView(PopupIsland& popup) {
    auto page = kit::Page(popup, "Treasure Island", {.banner = theme::Blue, .wall = "wall"});
    popup.m_title = page.title;
    AddBars(popup, page);
    const auto holder = page.Group("m_panelMatchingAndIsland").Hidden();
    popup.m_panelMatchingAndIsland = holder;
    // The map comes before the intro, which makes its info button m_btnTuts[0] and the intro's
    // m_btnTuts[1].
    AddMap(popup, holder);
    AddMatching(popup, holder);
    AddIntro(popup, page);
    AddWin(popup, page);
    AddLose(popup, page);
    AddTutorial(popup, page);
}

}  // namespace Qelv
