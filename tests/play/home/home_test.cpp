/*
 * Checks the home screen around its Play and Build buttons: the hand that guides a player, the
 * side icons, the piggy bank's greeting and the room between widgets. Most tests tap buttons by
 * name, and some raise SHOW_DECO to come home without playing a level. The two layout tests drop
 * the running game and start another for each window size, so references to nodes mustn't be kept
 * from one round to the next.
 */
#include "engine/animation/clip_player.h"
#include "flow/home/panel_home.h"
#include "flow/home/screen_decoration.h"
#include "play/level_flow/level_flow_test.h"
#include "play/overlaps.h"
#include "shop/piggy_bank/piggy_bank_controller.h"

namespace Qelv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HomeTest : public LevelFlowTest {
protected:
    static ScreenDecoration& Home() { return UI().ScreenDecoration(); }
};

TEST_F(HomeTest, ANewPlayerIsLedFromTheFirstWinToTheFirstBuildAndOnToLevelTwo) {
    Start({.scripts = {{"ads", "watched"}}});
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    game->Wait(2);
    ASSERT_TRUE(SolveLevel(*game).won);
    game->TapWhenReady("btnNext");
    ASSERT_TRUE(Reaches("ScreenDecoration"));
    game->Wait(1);
    EXPECT_TRUE(Home().m_objHand->ActiveInHierarchy());
    // ElementsAre with one matcher means that Build is the only button in reach, so a new player
    // can't leave the guided path.
    EXPECT_THAT(game->Buttons(), ElementsAre(testing::Field(&Driver::Reachable::name, "btnBuild")));

    game->Tap("btnBuild");
    game->Wait(1);
    EXPECT_FALSE(game->CanReach("btnCloseBuild"));
    game->Tap("btnBuildLighthouse");
    ASSERT_TRUE(Reaches("PopupGetMoreHammer"));
    // The first build has used up the hammers, so the next one offers a level to play, and that
    // leads on to level two.
    EXPECT_EQ(PlayerData().currentHammer, 0);
    EXPECT_EQ(PlayerData().unlockDecorStep, UnlockDecorStep::Done);

    game->TapWhenReady("btnPlay");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    // Counted from zero, so 1 is the second level.
    EXPECT_EQ(PlayerData().levelStuff, 1);
}

// The hand at Play follows a build, and doesn't greet a player who comes home from a level.
TEST_F(HomeTest, TheHandPointsAtPlayOnlyAfterBuilding) {
    StartAtHome(12);
    PlayerData().isShowStuffDecoTut = true;
    // All the checks that expect or rule out the idle hand wait the same six seconds, so a false
    // result doesn't just mean that it was read too early.
    const auto handAfterAWhile = [&] {
        game->Wait(6);
        return Home().m_panelTutPlay->ActiveInHierarchy();
    };
    EXPECT_FALSE(handAfterAWhile()) << "at the start";

    game->TapWhenReady("btnBuild");
    game->TapWhenReady("btnCloseBuild");
    EXPECT_TRUE(handAfterAWhile()) << "back from building";
    game->TapWhenReady("btnPlay");
    EXPECT_FALSE(Home().m_panelTutPlay->ActiveInHierarchy());
}

TEST_F(HomeTest, TwoTapsOnPlayAskForOneLevel) {
    StartAtHome(4);
    int requests = 0;
    // Each showing of the level screen counts as one request, so a second tap that got through
    // would make two.
    UI().FindScreen("ScreenInGameStuffMode")->onShow.Add(Home(), [&] { ++requests; });
    const auto buttons = game->Buttons();
    // The position is read once, up front. The second tap is then sent to the same point even if
    // Play can no longer be found by name.
    const Vec2 play = std::ranges::find(buttons, "btnPlay", &Driver::Reachable::name)->position;
    game->TapAt(play);
    game->TapAt(play);
    game->Wait(2);
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(Home().btnPlay->IsEnabled());
}

TEST_F(HomeTest, TheIconsComeBackEvenWhenTheyLeftWhileTheScreenWasHidden) {
    StartAtHome(4);
    StartLevel(*game);
    bool hasLeft = false;
    // The level covers home at this point, yet the callback still has to run, and the icons have
    // to be back once home is shown.
    Home().HideHomeIcons([&] { hasLeft = true; }, true);
    game->Wait(1);
    EXPECT_TRUE(hasLeft);
    RaiseEvent(EventList::GamePlay::SHOW_DECO);
    EXPECT_TRUE(Offers("btnPlay", 2));
}

TEST_F(HomeTest, ThePiggyBankGreetsThePlayerOnlyWithNews) {
    StartAtHome(27);
    const int open = Config().piggyBankConfig->OpenFrom(), full = Config().piggyBankConfig->Capacity();
    struct Visit {
        int coins, levelsWhileFull;
        bool greets;
    };
    // The rows build on one another. Reaching the opening amount is news, but one coin more isn't.
    // A full bank greets at once, stays quiet after 4 more levels and greets again after 5.
    const Visit visits[] = {{open - 1, 0, false}, {open, 0, true},  {open + 1, 0, false},
                            {full, 0, true},      {full, 4, false}, {full, 5, true}};
    for (const auto& [coins, levelsWhileFull, greets] : visits) {
        PlayerData().piggyBankCoin = PlayerData().piggyBankCoinTotal = coins;
        PlayerData().piggyBankReturnHomeTime = levelsWhileFull;
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
        EXPECT_EQ(game->IsShowing("PopupPiggyBank"), greets) << coins << " after " << levelsWhileFull;
        if (greets) game->TapWhenReady("btnClose");
    }
    // The greeting after five levels has set the count back to 0, so the next one is again five
    // levels away.
    EXPECT_EQ(PlayerData().piggyBankReturnHomeTime, 0);

    // The bank has no news now, but a tap on its button opens it all the same.
    game->TapWhenReady("btnPiggyBank");
    ASSERT_TRUE(Reaches("PopupPiggyBank"));
    game->TapWhenReady("btnClose");
    EXPECT_TRUE(Offers("btnPlay", 2));
}

TEST_F(HomeTest, TheIconsWiggleOneAtATimeDownTheLeftAndUpTheRight) {
    StartAtHome(2);
    PanelHome& panel = Home().panelHome;
    // Children run from top to bottom. The right column gets D above C, so going down the left and
    // up the right spells ABCD.
    for (const auto& [column, names] : {std::pair{panel.tranLeft, "AB"}, {panel.tranRight, "DC"}}) {
        column->DestroyChildren();
        for (const char name : std::string_view(names)) panel.AddIdleClip(column->AddChild({name}));
    }
    panel.ResetAnims();
    game->Wait(0.2f);
    // Resetting while the first round is under way must not leave two rounds running, or two icons
    // could wiggle at once and add extra letters.
    panel.ResetAnims();

    std::string order;
    // Each 1.52-second step moves on to the next icon's wiggle, so each look should find one icon
    // enlarged. Five looks cover the four icons and the return to A.
    for (game->Wait(1); order.size() < 5; game->Wait(1.52f)) {
        for (ClipPlayer& icon : panel.listAnimAuto) {
            if (icon.node().LocalScale().x > 1.01f) order += icon.node().name;
        }
        // Ends the loop if no icon ever grows, since order would then never reach five letters.
        ASSERT_LT(Time::SinceStart(), 60);
    }
    EXPECT_EQ(order, "ABCDA");
}

TEST_F(HomeTest, EveryIconAtOnceStaysClearOfThePlayRow) {
    for (const Vec2 size : {Vec2{540, 1170}, Vec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        game.reset();
        Start({.size = size}).SkipToLevel(40);
        const PanelHome& panel = *Home().panelHome;
        for (const Node* column : {panel.tranLeft.Get(), panel.tranRight.Get()}) {
            // Turned on whatever the player has unlocked, because the fullest column is the one
            // that could reach down to the Play row.
            for (const Ref<Node>& icon : column->Children()) icon->SetActive(true);
        }
        game->Wait(0.5f);
        const Rect play = Home().btnPlay->node().WorldRect();
        const Rect build = Home().btnBuild->node().WorldRect();
        for (const Node* column : {panel.tranLeft.Get(), panel.tranRight.Get()}) {
            const Rect icons = column->WorldRect();
            EXPECT_FALSE(icons.Overlaps(play) || icons.Overlaps(build)) << column->Parent()->name;
            // Shrinking the column far enough would satisfy the overlap check by itself. Its scale
            // relative to the screen therefore has to stay above half.
            EXPECT_GT(column->WorldScale().x, 0.5f * Home().node().WorldScale().x) << "still a size to tap";
        }
    }
}

// Lives, gold, trophies, hammers and settings all show at home, and fit side by side in the narrowest window.
TEST_F(HomeTest, TheHeaderCountersStandApart) {
    for (const Vec2 size : {Vec2{540, 1170}, Vec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        game.reset();
        Start({.size = size}).SkipToLevel(40);
        game->Wait(1);
        const std::vector<const Node*> widgets = HeaderWidgets(UI().PanelHeader());
        // Checked first, because Clashes would find nothing in an empty list either.
        ASSERT_EQ(widgets.size(), 5);
        EXPECT_THAT(Clashes(widgets), IsEmpty());
    }
}

}  // namespace
}  // namespace Qelv
