/*
 * Builds the node tree of the win screen and hands its parts to the screen's fields. Under one
 * CanvasGroup lie the win streak phase and the main phase, both hidden at first, so the code that
 * shows the screen chooses between them. The clips find their nodes by name, so a node and its
 * track must be renamed together. The rewards have to be built before the buttons, because the
 * buttons give their labels to the multiplier bar made there.
 */
#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"
#include "features/leaderboard/panel_end_game_leaderboard.h"
#include "flow/end_screens/end_game_reward.h"
#include "flow/end_screens/screen_level_win.h"
#include "shop/piggy_bank/piggy_bank_home_button.h"
#include "ui/animation/figure_addons.h"
#include "ui/effects/celebration.h"
#include "ui/effects/mascot.h"
#include "ui/framework/sorting.h"
#include "ui/kit/kit.h"
#include "ui/widgets/panel_win_streak.h"

namespace Qelv {
namespace {

using enum Clip::Channel;

constexpr Vec2 kLightPlace{0, 270};
/// The middle of the weekly strip, between the smaller mascot and the rewards.
constexpr float kStripHeight = 270;
// Four fit on the counter: the level's gold, a hammer, a trophy and the piggy bank's coins.
constexpr Vec2 kRewardSize{205, 270};

/// The badge swells at this time, and a ring spreads from it.
Clip Beat(float time, float swell) {
    // With Beat(0.7, 1.2) the badge starts to dip at 0.54, is smallest at 0.7, reaches 1.2 at 0.84
    // and is back to 1 at 1.3. The ring grows and fades until the clip ends at 1.4. With a time of
    // 0 the dip's first key falls before the clip starts, so the badge begins at its smallest.
    return {
        time + 0.7f,
        {{"badge", Scale, {{time - 0.16f, 1}, {time, 0.84f}, {time + 0.14f, swell}, {time + 0.6f, 1, Ease::OutBack}}},
         {"number", Scale, {{time, 1}, {time + 0.12f, 1.5f}, {time + 0.5f, 1, Ease::OutBack}}},
         {"ring", Scale, {{time, 0}, {time + 0.7f, swell, Ease::OutCubic}}},
         {"ring", Alpha, {{time, 1}, {time + 0.7f, 0}}}}};
}

std::map<std::string, Clip> StreakClips() {
    // The beat waits until 0.7 because the badge first pops in from nothing. That ends at 0.4,
    // before the dip begins at 0.54.
    Clip up = Beat(0.7f, 1.2f);
    up.tracks.push_back({"badge", Scale, {{0, 0}, {0.4f, 1, Ease::OutBack}}});
    // The badge is already on show here, so the beat comes at once, with a bigger swell and a
    // shake that dies down to an angle of 0.
    Clip change = Beat(0, 1.5f);
    change.tracks.push_back({"badge", Angle, {{0, 0}, {0.12f, -10}, {0.3f, 8}, {0.48f, -4}, {0.7f, 0}}});
    // The breath starts and ends at 1, so it repeats without a jump. The alpha key keeps the ring
    // invisible between beats.
    const Clip idle{1, {{"badge", ScaleY, {{0, 1}, {0.5f, 1.04f}, {1, 1}}}, {"ring", Alpha, {{0, 0}}}}};
    return {{"streak_up", up}, {"streak_switch", change}, {"idle", idle}};
}

ParticleStyle Embers() {
    ParticleStyle style;
    style.sprites = {Sprite("dot"), Sprite("sparkle")};
    style.colors = {theme::Gold, theme::Yellow.face, theme::Paper};
    style.rate = 26;
    style.loop = true;
    style.area = {520, 300};
    style.direction = {70, 110};
    style.speed = {220, 520};
    style.life = {0.8f, 1.5f};
    style.size = {16, 46};
    // Each ember shrinks to 0.3 of its size as it dies: one of 40 ends at 12.
    style.sizeOverLife = {{0, 1}, {1, 0.3f}};
    return style;
}

void AddStreakPhase(ScreenLevelWin& screen, const kit::Box& content) {
    const auto phase = content.Group("m_panelWinStreak").Hidden();
    screen.m_panelWinStreak = phase;
    AddSpotlight(phase, 1700).At(anchor::Centre, {0, 60});

    const auto figure = phase.Group("PanelWinStreakAnimation", Vec2(1)).At(anchor::Centre, {0, 150});
    figure.Add<Particles>(Embers());
    figure.Picture("ring", 1000).Tint(theme::Gold).At(anchor::Centre, {0, -90});
    // The picture is empty because the changer below works on the slot of this name. The number is
    // a child of the badge, so it swells and shakes along with it, on top of its own track.
    const auto badge = figure.Picture("", Vec2{600, 720}).Named("badge");
    screen.m_txtWinStreak =
        badge.Label("", theme::Title.Sized(220)).Named("number").Size(300, 0).At(kStreakNumberPlace);

    // The player goes on the figure, the common parent of the ring and the badge, so that its
    // clips can reach both. The changer needs that same player.
    auto& player = figure.Add<ClipPlayer>();
    player.clips = StreakClips();
    auto& changer = figure.Add<SkeletonChangeSprite>();
    changer.skeletonAnimation = player;
    changer.slot = "badge";
    screen.PanelWinStreakAnimation = changer;

    phase.Label("Win streak!", theme::Display.Sized(150)).At(anchor::Centre, {0, -400});
    phase.Label("Keep winning to feed the flame", theme::Message).At(anchor::Centre, {0, -550});
}

/// A place in the reward row, with a glow for a picture and the amount under it.
kit::Widget<kit::IconLabelParts> AddEarning(const kit::Box& row, std::string name, std::string_view picture) {
    const auto holder = row.Group(std::move(name), kRewardSize).Backed("inset");
    holder.Glow(300, Color::White()).At(anchor::Centre, {0, 32});
    const auto icon = holder.Picture(picture, 156).At(anchor::Centre, {0, 32});
    const auto amount = holder.Label("x1", theme::Action.Sized(72)).At(anchor::Bottom, {0, 50});
    return {holder, {icon, amount}};
}

void AddRewards(ScreenLevelWin& screen, const kit::Box& phase) {
    // The counter and the multiplier bar share this CanvasGroup, so they fade as one.
    const auto rewards = phase.Group("canvasRewards", {theme::ContentWidth, 770}).At(anchor::Centre, {0, -260});
    screen.canvasRewards = rewards.Add<CanvasGroup>();

    // Four places of 205 take 820 of the panel's 920. The row below has five, which would need
    // 1025, so they can't all be shown together. Three of them start hidden.
    const auto counter = rewards.Picture("panel", Vec2{920, 372}).At(anchor::Centre, {0, 70});
    screen.m_objEarnings = counter;
    const auto row = counter.Row().At(anchor::Centre, {0, -10});
    counter.Picture("counter_top").At(anchor::Top, {0, -2});

    const auto coins = AddEarning(row, "coinHolder", "coin");
    coins.Sparkles({210, 190}).At(anchor::Centre, {0, 32});
    screen.coinHolder = coins;
    screen.coinTxt = coins.label;

    const auto hammer = AddEarning(row, "hammerReward", "hammer");
    screen.hammerReward = hammer;
    // The icon that stays in the row is the faint one, and hammerIcon is a separate node over it.
    // HandleGetHammerReward moves and scales just that node.
    screen.hammerOriginal = hammer.icon.Tint(Color::White().WithAlpha(0.3f));
    screen.textClaimHammer = hammer.label;
    // The hammer that flies leaves a faint one behind, and passes over the header.
    const auto flying = hammer.icon.Picture("hammer", 168).Named("hammerIcon");
    flying.Add<Canvas>(sorting::kHeader + 1);
    screen.hammerIcon = flying;

    screen.starHolder = AddEarning(row, "starHolder", "trophy").Hidden();
    screen.objRewardDaily = AddEarning(row, "objRewardDaily", "crown").Hidden();
    // It has no picture of its own, as the piggy bank button takes that place. The holder's label
    // still serves for the count.
    const auto piggy = AddEarning(row, "piggyBankHolder", "").Hidden();
    PiggyBankHomeButton& bank = AddPiggyBankButton(piggy, "m_btnPiggyBank", false);
    kit::Box(bank).At(anchor::Centre, {0, 46})->SetLocalScale(0.86f);
    screen.m_btnPiggyBank = bank;
    screen.piggyBankHolder = piggy;
    screen.piggyCountTxt = piggy.label;

    EndGameReward& bar = AddMultiplierBar(rewards);
    kit::Box(bar).At(anchor::Centre, {0, -222});
    screen.endGameReward = bar;
}

/// What the two sets of buttons have in common.
struct ButtonSet {
    kit::Widget<kit::ButtonParts> multiply, map, nextTile;
};

// Both sets use the same places, so swapping the panels moves nothing. The suffix keeps the node
// names of the two sets apart.
ButtonSet AddButtonSet(const kit::Box& panel, const std::string& suffix) {
    ButtonSet set{panel.AdButton("btnGetX2" + suffix, "Claim").Size(760, 184).At(anchor::Centre, {0, -722}),
                  panel.IconButton("btnMap" + suffix, theme::Blue, "map", 146).At(anchor::Centre, {-340, -920}),
                  panel.Button("btnNextNormal" + suffix, theme::Green, "").At(anchor::Centre, {0, -920})};
    // The coin and the price go inside the button's content, next to its label. The price starts
    // empty and is filled in by whoever holds the returned set.
    set.multiply.content.Picture("coin", 70);
    set.multiply.price = set.multiply.content.Label("", theme::Action.On(theme::Yellow));
    return set;
}

void AddButtons(ScreenLevelWin& screen, const kit::Box& phase) {
    const auto plain = phase.Group("panelNormal").Hidden();
    const ButtonSet first = AddButtonSet(plain, "");
    screen.panelNormal = plain;
    screen.btnGetX2 = first.multiply;
    screen.btnMap = first.map;
    screen.btnNextNormal = first.nextTile;
    screen.normalLevelTxt = first.nextTile.label;
    screen.iconNotiDaily = first.map.Badge().Hidden();

    const auto decor = phase.Group("panelDecoration");
    const ButtonSet second = AddButtonSet(decor, "Decor");
    screen.panelDecoration = decor;
    screen.btnGetX2Decor = second.multiply;
    screen.btnMapDecor = second.map;
    screen.btnNextNormalDecor = second.nextTile;
    screen.txtNormalLevelDecor = second.nextTile.label;
    screen.iconNotiDailyDecor = second.map.Badge().Hidden();
    screen.btnDecor = decor.IconButton("btnDecor", theme::Yellow, "hammer", 146).At(anchor::Centre, {340, -920});
    // The bar holds one pair of texts, and they belong to the decoration set, the one that is
    // shown. If the plain set were to be shown, these two lines would have to point to its button.
    screen.endGameReward->textClaim = second.multiply.label;
    screen.endGameReward->textGold = second.multiply.price;

    // This button is outside both panels, so hiding a panel leaves it alone. It shares its place
    // with the next-tile buttons, so it must not be visible together with one of them.
    const auto next = phase.Button("btnNext", theme::Green, "Next").Size(480, 0).At(anchor::Centre, {0, -920});
    // The two prices and the arrow below are alternatives for a level that can be paid, is locked
    // or is free. The arrow is the one visible at first.
    const auto price = next.content.IconLabel("coin", "", theme::Number.On(theme::Green)).Hidden();
    const auto lockedPrice = next.content.IconLabel("lock", "", theme::Number.On(theme::Green)).Hidden();
    screen.btnNext = next;
    screen.textClaim = next.label;
    screen.m_objNextFree = next.content.Picture("icon_right", 64);
    screen.m_objNextGold = price;
    screen.m_txtNextGold = price.label;
    screen.m_objNextLock = lockedPrice;
    screen.m_txtNextLockGold = lockedPrice.label;
}

void AddMainPhase(ScreenLevelWin& screen, const kit::Box& content) {
    const auto phase = content.Group("m_panelNormal").Hidden();
    screen.m_panelNormal = phase;
    AddSpotlight(phase, 1700).At(anchor::Centre, kLightPlace);
    AddConfettiDrift(phase);
    const auto goods = AddGoodsRing(phase, {420, 250}).At(anchor::Centre, kLightPlace);
    const auto mascot = AddMascot(phase, Mood::Cheering, 660).At(anchor::Centre, {0, 262});
    const auto words = AddDancingWords(phase, "COMPLETE!", 132).At(anchor::Centre, {0, ScreenLevelWin::kWordsHeight});
    screen.m_objCompleteWords = words;
    screen.objShibaNormal = mascot;
    // With the weekly strip: a smaller mascot over it.
    const auto smaller = AddMascot(phase, Mood::Cheering, 330).At(anchor::Centre, {0, 620}).Hidden();
    screen.objShibaSmaller = smaller;
    // Both mascots are listed, so whichever one is shown plays along with the words and the goods.
    screen.m_Figures = {goods, mascot, smaller, words};
    // Both strips are built on the same spot under different names, so at most one should be
    // active at a time.
    for (auto* strip : {&screen.panelEndGameLeaderboard, &screen.panelEndGameLeaderboardV2}) {
        const std::string name =
            strip == &screen.panelEndGameLeaderboard ? "panelEndGameLeaderboard" : "panelEndGameLeaderboardV2";
        auto& panel = FakeLeaderboard::AddPanelEndGameLeaderboard(phase, name, 920);
        kit::Box(panel).At(anchor::Centre, {0, kStripHeight});
        *strip = panel;
    }
    AddRewards(screen, phase);
    AddButtons(screen, phase);
}

}  // namespace

void BuildView(ScreenLevelWin& screen) {
    const auto root = kit::Screen(screen);
    // The wall hangs on the root, outside canvasContent, so fading the content leaves the
    // background as it is.
    screen.darkBackground = AddPartyWall(root);
    const auto content = root.Group("canvasContent");
    screen.canvasContent = content.Add<CanvasGroup>();
    AddStreakPhase(screen, content);
    AddMainPhase(screen, content);
    // The ribbon belongs to the content and not to a phase, so hiding either phase does not take
    // it away. It has to be switched by itself through m_objLevelRibbon.
    const auto ribbon = content.Ribbon("", theme::Red, 700).At(anchor::Centre, {0, 836});
    screen.levelTxt = ribbon;
    screen.m_objLevelRibbon = ribbon;
}

}  // namespace Qelv
