/*
 * Plays balloon levels through the game's own screens and checks the board, the tray, the popups,
 * the rewards and the events reported. Most tests start at home on a given level, replace balloon
 * level 1 with a small one through Play, and tap balloons by kind until the level is won or lost.
 * Board and screens come from the pool and are also set directly, to shorten a clock or lengthen a
 * merge. Since taps count only while the board is open, the helpers wait for that before the next
 * step.
 */
#include "modes/balloon/board/balloon.h"
#include "core/config/special_level_config.h"
#include "engine/canvas/layout.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/fake_leaderboard_data.h"
#include "flow/saga_map/saga_path.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/board/orbital_camera.h"
#include "modes/balloon/drive/balloon_bot.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"
#include "modes/balloon/screens/screen_level_win_balloon.h"
#include "modes/balloon/screens/special_level_object.h"
#include "modes/goods_sort/drive/goods_sort_bot.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv::MatchBalloon {
namespace {

using enum TypeBall;
using testing::AllOf;
namespace Events = EventList::GamePlay;

class BalloonTest : public LevelFlowTest {
protected:
    static GroupBalloon& Board() { return Pool::Require<GroupBalloon>(); }
    static ScreenInGameBalloon& LevelScreen() { return Pool::Require<ScreenInGameBalloon>(); }

    /// Balloon level 1, made of these stages, with nothing grouped.
    void Play(const std::vector<std::vector<TypeBall>>& stages) {
        // Rewrites the first level in the loaded configuration before the event starts it, so the
        // new stages are the ones that get built.
        LevelInfo& level = Config().matchBalloonConfig->levelConfig.listLevel.at(0);
        level.listStage.clear();
        // A kind listed once stands for three balloons: {Red} is won by three taps, and {Red,
        // Blue, Green} makes nine.
        for (const auto& kinds : stages) level.listStage.push_back({.listBall = kinds});
        RaiseEvent(Events::NEW_GAME_BALLOON, {nullptr, 1});
        // A fatal assertion in a helper ends the helper but not the test that called it.
        ASSERT_TRUE(game->WaitUntil([] { return Board().IsTapOpen(); }));
    }
    /// Taps one balloon of that kind that a finger can reach, and waits until it is on its way.
    void Tap(TypeBall kind) {
        for (const Ref<Balloon>& balloon : Board().listBalloon) {
            if (balloon->typeBalloon != kind || !IsInReach(*balloon)) continue;
            game->TapAt(Qelv::PixelOf(*balloon));
            // Checked with no wait in between, so the tap itself has to put the balloon on its
            // way.
            ASSERT_EQ(balloon->stateBalloon, StateBalloon::InListResult);
            return;
        }
        FAIL() << "no " << EnumName(kind) << " in reach";
    }
    // For taps in a row: the board can be closed for a while after the last one.
    void TapWhenOpen(TypeBall kind) {
        ASSERT_TRUE(game->WaitUntil([] { return Board().IsTapOpen(); }));
        Tap(kind);
    }
    /// Joins the weekly board through its popup, and answers the trophies that the player starts with.
    int JoinWeeklyBoard() {
        // Turns the weekly board on and the ad break off, so that no ad comes between the steps.
        Game().isHaveLeaderboard = true;
        Game().isHaveAdsBreak = false;
        game->Tap("m_btnLeaderboard");
        auto& leaderboard = *FakeLeaderboardController().dataSave;
        EXPECT_TRUE(game->WaitUntil([&] { return leaderboard.isJoinedTournament; }, 5));
        game->Wait(0.5f);
        game->Tap("m_btnHome");
        game->Wait(1);
        Tracked();
        return leaderboard.userData->star;
    }
    // The piece of an event's JSON that tells trophies: StarsText(1, 8) gives
    // "star":1,"total_star":8.
    static std::string StarsText(int star, int totalStar) {
        return fmt::format(R"("star":{},"total_star":{})", star, totalStar);
    }
    // Lists the tray from its first slot on, with None for an empty one. The length is the number
    // of slots, seven at first and eight after a continue.
    static std::vector<TypeBall> Tray() {
        std::vector<TypeBall> kinds;
        for (const Ref<Balloon>& held : Board().listResultBalloon) kinds.push_back(held ? held->typeBalloon : None);
        return kinds;
    }
};

TEST_F(BalloonTest, TheOutOfHammersPopupLeadsToABalloonLevelThatIsWonByTaps) {
    StartAtHome(40);
    // Without hammers, building leads to the popup that offers the balloon level.
    PlayerData().currentHammer = 0;
    RaiseEvent(Events::SHOW_DECO);
    game->TapWhenReady("btnBuild");
    game->TapWhenReady("btnBuildBar");
    ASSERT_TRUE(Offers("btnPlayBalloon"));
    game->Tap("btnPlayBalloon");
    ASSERT_TRUE(Reaches("ScreenInGameBalloon"));
    EXPECT_THAT(game->Texts(), testing::Contains("Special Level 1"));
    const int gold = PlayerData().gold;
    EXPECT_THAT(Do("solve"), testing::HasSubstr(R"("won":true)"));
    ASSERT_TRUE(Reaches("ScreenLevelWinBalloon"));
    EXPECT_THAT(PlayerData().listCompleteBalloonLevel, testing::ElementsAre(1));
    // From none to one: the win brings a hammer.
    EXPECT_EQ(PlayerData().currentHammer, 1);
    EXPECT_EQ(PlayerData().gold, gold + Game().goldReward) << "credited with the win";
    EXPECT_EQ(Pushed("bm_game_over"), 1);
}

TEST_F(BalloonTest, ASpecialLevelsMarkerOnTheMapStartsItsBalloonLevel) {
    StartAtHome(18);
    Game().isHaveSagaMap = Game().isHaveBalloonMode = true;
    Game().isHaveDecoration = false;
    RaiseEvent(Events::SHOW_SAGA_MAP);
    ASSERT_TRUE(Reaches("ScreenMapSaga"));
    game->Wait(1);
    const auto items = Scene::FindAll<SagaPathItem>();
    // Starting at 18 puts the marker to look for on the item of level 17, the last one passed.
    const auto special = std::ranges::find(items, 17, [](const Ref<SagaPathItem>& item) { return item->level; });
    ASSERT_NE(special, items.end());
    const SpecialLevelObject& marker = *(*special)->m_SpecialLevelObj;
    ASSERT_TRUE(marker.m_Icon->ActiveInHierarchy());
    game->TapAt(PixelOf(marker.m_PlayBtn->node()));
    ASSERT_TRUE(Reaches("PopupPlayBalloon"));
    EXPECT_THAT(game->Texts(), testing::Contains("Level 3"));
    game->TapWhenReady("btnPlay");
    ASSERT_TRUE(Reaches("ScreenInGameBalloon"));
    EXPECT_THAT(Do("solve"), testing::HasSubstr(R"("won":true)"));
    ASSERT_TRUE(Reaches("ScreenLevelWinBalloon"));
    // The list takes the special level's own number, 3, and not the map level 17.
    EXPECT_THAT(PlayerData().listCompleteBalloonLevel, testing::ElementsAre(3));

    // With the mode off no item may show its marker, not even the one whose level was just won.
    Game().isHaveBalloonMode = false;
    RaiseEvent(Events::SHOW_SAGA_MAP);
    ASSERT_TRUE(Reaches("ScreenMapSaga"));
    game->Wait(1);
    for (const Ref<SagaPathItem>& item : Scene::FindAll<SagaPathItem>()) {
        EXPECT_FALSE(item->m_SpecialLevelObj->node().ActiveSelf()) << item->level;
    }
}

TEST_F(BalloonTest, TheMapsMarkersStayClearOfItsRightColumn) {
    for (const int level : {16, 21}) {
        SCOPED_TRACE(level);
        StartAtHome(level);
        Game().isHaveSagaMap = Game().isHaveBalloonMode = true;
        Game().isHaveDecoration = false;
        RaiseEvent(Events::SHOW_SAGA_MAP);
        ASSERT_TRUE(Reaches("ScreenMapSaga"));
        game->Wait(1);
        // Half a marker's size in window pixels, from 75 units on a width of 1080: in a window 540
        // wide, 37.5.
        const float width = Screen::Size().x, half = 75 * width / 1080;
        int seen = 0;
        for (const Ref<SagaPathItem>& item : Scene::FindAll<SagaPathItem>()) {
            const SpecialLevelObject& marker = *item->m_SpecialLevelObj;
            // An item that shows neither the icon nor the lock takes up no room, so there is
            // nothing to measure.
            if (!marker.m_Icon->ActiveInHierarchy() && !marker.m_LockIcon->ActiveInHierarchy()) continue;
            const Vec2 place = PixelOf(marker.node());
            ++seen;
            for (const Driver::Reachable& button : game->Buttons()) {
                // Compares just the buttons in the right quarter of the window that share some
                // height with the marker. For those the marker's right edge must end before the
                // button's left edge.
                const bool isInColumn = button.position.x > 0.75f * width;
                const bool isBeside = std::abs(button.position.y - place.y) < half + button.size.y / 2;
                if (isInColumn && isBeside) {
                    EXPECT_LT(place.x + half, button.position.x - button.size.x / 2)
                        << item->level << " " << button.name;
                }
            }
        }
        // Without a visible marker the loop would pass having checked nothing.
        EXPECT_GE(seen, 1);
    }
}

TEST_F(BalloonTest, BelowTheFirstSpecialLevelTheHammersPopupOffersNoBalloonLevel) {
    StartAtHome(5);
    PlayerData().currentHammer = 0;
    RaiseEvent(Events::SHOW_DECO);
    game->TapWhenReady("btnBuild");
    game->TapWhenReady("btnBuildBar");
    // The popup has to be up first, or a missing button would prove nothing.
    ASSERT_TRUE(Reaches("PopupGetMoreHammer"));
    game->Wait(1);
    EXPECT_FALSE(game->CanReach("btnPlayBalloon"));
}

TEST_F(BalloonTest, AKindJoinsItsLikeInTheTrayAndThreeMergeInTheMiddle) {
    StartAtHome(40);
    Play({{Red, Blue, Green}});
    for (const TypeBall kind : {Red, Blue}) TapWhenOpen(kind);
    TapWhenOpen(Red);
    // The second Red goes next to the first and pushes Blue from the second slot to the third.
    EXPECT_THAT(Tray(), testing::ElementsAre(Red, Red, Blue, None, None, None, None));
    TapWhenOpen(Red);
    game->Wait(1);
    // The three Reds are gone and Blue has moved up to the front.
    EXPECT_THAT(Tray(), testing::ElementsAre(Blue, None, None, None, None, None, None));
    // Three kinds make nine balloons, and three are merged. The Blue waiting in the tray doesn't
    // count.
    EXPECT_FLOAT_EQ(Board().CompletePercentage(), 3.0f / 9);
}

TEST_F(BalloonTest, TwoMergesEndingTogetherEndTheStageOnce) {
    StartAtHome(40);
    Play({{Red, Blue}, {Green}});
    // Long merges, so that the second starts before the first has ended.
    Board().speedMerge = 1.5f;
    // The fifth tap completes the Reds and the sixth the Blues, so the last two merges of the
    // stage overlap.
    for (const TypeBall kind : {Red, Red, Blue, Blue, Red, Blue}) TapWhenOpen(kind);
    ASSERT_TRUE(game->WaitUntil([] { return Board().numberStage == 2 && Board().IsTapOpen(); }, 10));
    // Leaves time for a second end of stage, which would move the number on to 3 or finish the
    // game.
    game->Wait(2);
    EXPECT_EQ(Board().numberStage, 2) << "the second stage is played, not skipped";
    EXPECT_EQ(Board().stateGamePlay, StateGame::Play);
    for (int i = 0; i < 3; ++i) TapWhenOpen(Green);
    ASSERT_TRUE(Reaches("ScreenLevelWinBalloon"));
    game->Wait(2);
    EXPECT_EQ(Pushed("bm_game_over"), 1) << "won once";
    EXPECT_TRUE(Game().isWinBalloonFirstTime);
}

TEST_F(BalloonTest, AfterAContinueForTheTrayTapsWaitForTheEighthSlot) {
    StartAtHome(40);
    Play({{Red, Red, Blue, Green, Yellow, Purple, Pink, LightBlue}});
    // Seven balloons fill the seven slots, and with just two Reds nothing merges, so the tray is
    // stuck.
    for (const TypeBall kind : {Red, Red, Blue, Green, Yellow, Purple, Pink}) TapWhenOpen(kind);
    ASSERT_TRUE(Reaches("PopupContinueBalloon"));
    // The event belongs to the player's answer, not to the popup's appearance.
    EXPECT_EQ(Pushed("bm_reward_ads_continue"), 0);
    game->TapWhenReady("btnContinue");
    ASSERT_TRUE(game->WaitUntil([] { return !Shared::UI().IsShowPopups(); }));
    EXPECT_FALSE(Board().IsTapOpen()) << "the eighth slot isn't there yet";
    ASSERT_TRUE(game->WaitUntil([] { return Board().IsTapOpen(); }, 2));
    EXPECT_EQ(Board().listResultBalloon.size(), 8u);
    // The third Red fits into the new slot and merges with the other two, which leaves five
    // balloons in eight slots.
    Tap(Red);
    game->Wait(1);
    EXPECT_THAT(Tray(), testing::ElementsAre(Blue, Green, Yellow, Purple, Pink, None, None, None));

    // The tray full again after the eighth slot: lost at once, by the tray.
    for (const TypeBall kind : {LightBlue, Blue, Green}) TapWhenOpen(kind);
    // LightBlue, a second Blue and a second Green took the last three slots without making three
    // alike. This time the lose screen comes with no further offer to continue.
    ASSERT_TRUE(Reaches("ScreenLevelLoseBalloon"));
    // The heart panel tells of a full tray, the time panel of a clock that ran out.
    EXPECT_TRUE(Pool::Require<ScreenLevelLoseBalloon>().m_PanelHeart->ActiveSelf());
}

TEST_F(BalloonTest, AnUndoWaitsForTheBalloonToLandAndThenSendsItHome) {
    StartAtHome(40);
    Play({{Red, Blue}});
    const int undos = PlayerData().numUndo;
    ASSERT_GT(undos, 0);
    // Tap doesn't wait for the landing, so the checks that follow meet the balloon in the air.
    Tap(Red);
    // The button is held while it flies, and the board holds out too.
    EXPECT_FALSE(game->CanReach("btnUndo"));
    // Calls the board directly, past the button, so its own refusal is tested as well.
    Board().Undo({});
    EXPECT_EQ(PlayerData().numUndo, undos) << "still flying: nothing spent";
    game->TapWhenReady("btnUndo");
    ASSERT_TRUE(game->WaitUntil([] { return Board().IsTapOpen(); }));
    EXPECT_EQ(PlayerData().numUndo, undos - 1);
    EXPECT_THAT(Tray(), testing::Each(None));
    // One event for two attempts: the refused undo isn't reported.
    EXPECT_EQ(Pushed("bm_use_helper"), 1);
    // The balloon is back in its place and can be tapped like before.
    Tap(Red);
}

TEST_F(BalloonTest, TheClockRunningOutOffersTimeAndDecliningLosesOnce) {
    StartAtHome(40);
    Play({{Red, Blue}});
    // A continue with a bonus of 0 leaves the clock next to nothing, so it runs out without the
    // wait for a whole level.
    LevelScreen().continueBonusTime = 0;
    LevelScreen().Continue();
    ASSERT_TRUE(Reaches("PopupContinueBalloon"));
    game->TapWhenReady("btnClose");
    ASSERT_TRUE(Reaches("ScreenLevelLoseBalloon"));
    game->Wait(1);
    EXPECT_EQ(Pushed("bm_game_over"), 1);
    // Declining the offer is reported too, once, next to the single loss.
    EXPECT_EQ(Pushed("bm_reward_ads_continue"), 1);
    const auto& lose = Pool::Require<ScreenLevelLoseBalloon>();
    EXPECT_TRUE(lose.m_PanelTime->ActiveSelf());
    EXPECT_FALSE(lose.m_PanelHeart->ActiveSelf());
    game->TapWhenReady("m_BtnRetry");
    ASSERT_TRUE(Reaches("ScreenInGameBalloon"));
    // After a retry the board has to open for taps again, not just show its screen.
    ASSERT_TRUE(game->WaitUntil([] { return Board().IsTapOpen(); }));
}

TEST_F(BalloonTest, TheLoseScreensTitleRisesIntoItsPlaceAndStaysThereWhenTheButtonsCome) {
    StartAtHome(40);
    Play({{Red, Blue}});
    // Ends the level as lost straight away, with no popup in between.
    Board().EndGame(false);
    ASSERT_TRUE(Reaches("ScreenLevelLoseBalloon"));
    const auto& lose = Pool::Require<ScreenLevelLoseBalloon>();
    game->Wait(0.5f);
    // Read while the title is still moving. The resting place is read later, once the retry button
    // has appeared.
    const float rising = lose.m_Title->AnchoredPosition().y;
    ASSERT_TRUE(game->WaitUntil([&] { return lose.m_BtnRetry->node().ActiveSelf(); }));
    game->Wait(0.5f);
    const float resting = lose.m_Title->AnchoredPosition().y;
    EXPECT_NEAR(resting - rising, 50, 20) << "halfway through its rise of 100";
    // A forced layout pass puts the title where the column wants it. If the rise ended anywhere
    // else, the title would jump here.
    Layout::RebuildNow(lose.node());
    EXPECT_FLOAT_EQ(lose.m_Title->AnchoredPosition().y, resting) << "where the screen's column puts it";
}

TEST_F(BalloonTest, TurningTheViewSpinsTheBunchInPlace) {
    StartAtHome(40);
    // The fewest balloons hang farthest towards the back of the places.
    Play({{Red, Blue, Green, Yellow, Red}});
    // The average of the balloons' places in the window, as a measure of where the bunch as a
    // whole stands.
    const auto middle = [] {
        Vec2 sum{};
        for (const Ref<Balloon>& balloon : Board().listBalloon) sum += Qelv::PixelOf(*balloon);
        return sum / static_cast<float>(Board().listBalloon.size());
    };
    const Vec2 before = middle();
    // The drag runs 270 pixels sideways with the bunch's middle at its centre.
    game->Drag(before - Vec2(135, 0), before + Vec2(135, 0));
    game->Wait(0.5f);
    ASSERT_GT(Board().OrbitalCamera().AngleX(), 60.0f) << "a drag across half the screen turns a quarter";
    // If the view turned about any point but the bunch's own middle, a quarter turn would carry
    // the bunch sideways.
    EXPECT_NEAR(middle().x, before.x, 20);
    const Vec3 box = Board().mainCamera3D->WorldToScreen(Board().box->Position());
    EXPECT_NEAR(Screen::ToWindow(Vec2(box)).x, before.x, 20) << "the strings still meet under the bunch";
}

TEST_F(BalloonTest, EveryWayOffTheWinScreenLeadsOn) {
    // The decoration switch decides which set of buttons the win screen shows, so each row sets it
    // to suit its button.
    const struct {
        bool hasDecoration;
        std::string button, screen;
        GameMode mode;
    } cases[] = {{true, "btnMapDecor", "ScreenMapSaga", GameMode::Stuff},
                 {true, "btnDecor", "ScreenDecoration", GameMode::Stuff},
                 {false, "btnMap", "ScreenMapSaga", GameMode::Stuff},
                 {false, "btnNext", "ScreenInGame", GameMode::TripleTile}};
    for (const auto& [hasDecoration, button, screen, mode] : cases) {
        SCOPED_TRACE(button);
        StartAtHome(40);
        Game().isHaveDecoration = hasDecoration;
        Game().isHaveSagaMap = true;
        Play({{Red}});
        for (int i = 0; i < 3; ++i) TapWhenOpen(Red);
        ASSERT_TRUE(Reaches("ScreenLevelWinBalloon"));
        game->TapWhenReady(button);
        EXPECT_TRUE(Reaches(screen));
        // Whichever way is taken, the balloon board has to be switched off, or it would stay
        // behind the next screen.
        EXPECT_FALSE(Board().node().ActiveSelf());
        EXPECT_TRUE(Shared::Level().PlaysMode(mode)) << "home and map ask goods sort, Next plays tile match";
    }
}

TEST_F(BalloonTest, AContinueForTimeGivesAMinuteAsOftenAsTheClockRunsOut) {
    StartAtHome(40);
    Play({{Red, Blue}});
    for (int round = 1; round <= 2; ++round) {
        // Sets the bonus to 0 just long enough to run the clock down, and keeps the real value. It
        // has to be back before the popup's button is tapped, because that continue grants it.
        const int continueBonus = std::exchange(LevelScreen().continueBonusTime, 0);
        LevelScreen().Continue();
        LevelScreen().continueBonusTime = continueBonus;
        ASSERT_TRUE(Reaches("PopupContinueBalloon"));
        game->TapWhenReady("btnContinue");
        ASSERT_TRUE(game->WaitUntil([] { return !Shared::UI().IsShowPopups(); }));
        // The tolerance of 10 seconds covers the time that passes while the popup closes.
        EXPECT_NEAR(LevelScreen().Counter(), continueBonus + 1, 10);
        EXPECT_TRUE(game->WaitUntil([] { return Board().IsTapOpen(); }));
        // The count is kept for the level and goes up with every round, and a second continue for
        // time is still allowed.
        EXPECT_EQ(PlayerData().GetBalloonCountContinueRA(1), round);
    }
    // The lose screen's other way: back to the map.
    Board().EndGame(false);
    ASSERT_TRUE(Reaches("ScreenLevelLoseBalloon"));
    game->TapWhenReady("m_BtnMap");
    EXPECT_TRUE(Reaches("ScreenMapSaga"));
}

TEST_F(BalloonTest, AGoodsSortLevelAfterABalloonLevelIsTheLevelInPlayAgain) {
    StartAtHome(40);
    Play({{Red}});
    // Makes sure that the balloon mode was in force, so the change checked further down is a real
    // one.
    EXPECT_TRUE(Shared::Level().PlaysMode(GameMode::Balloon));
    for (int i = 0; i < 3; ++i) TapWhenOpen(Red);
    ASSERT_TRUE(Reaches("ScreenLevelWinBalloon"));
    StartGoodsSortLevel(*game);
    EXPECT_TRUE(IsGoodsSortRunning());
    EXPECT_TRUE(Shared::Level().PlaysMode(GameMode::Stuff));
    EXPECT_FALSE(Board().node().ActiveSelf());
    // The board's 3D camera is a node of its own and has to be switched off along with the board.
    EXPECT_FALSE(Board().mainCamera3D->node().ActiveSelf());
}

TEST_F(BalloonTest, TheSettingsPopupHoldsTheLevelAndReplaysIt) {
    StartAtHome(40);
    Play({{Red, Blue}});
    // Puts a balloon into the tray, so that the replay has something to clear.
    Tap(Red);
    game->Wait(1);
    game->TapWhenReady("btnSetting");
    ASSERT_TRUE(game->WaitUntil([] { return Shared::UI().IsShowPopups(); }));
    // While the popup is up neither taps nor the clock go on.
    EXPECT_FALSE(Board().IsTapOpen());
    EXPECT_FALSE(LevelScreen().IsCounting);
    game->TapWhenReady("btnReplay");
    // Both conditions are needed: the popup must have closed and the new round must accept taps.
    ASSERT_TRUE(game->WaitUntil([] { return Board().IsTapOpen() && !Shared::UI().IsShowPopups(); }));
    EXPECT_THAT(Tray(), testing::Each(None)) << "a new start";
    EXPECT_TRUE(LevelScreen().IsCounting);
}

TEST_F(BalloonTest, DoublingTheWinPaysOnceAShowing) {
    StartAtHome(40);
    Play({{Red}});
    for (int i = 0; i < 3; ++i) TapWhenOpen(Red);
    ASSERT_TRUE(Reaches("ScreenLevelWinBalloon"));
    // The next level sets its own reward as it starts.
    const int gold = PlayerData().gold, reward = Game().goldReward;
    // The screen has two doubling buttons, and the decoration switch decides which of them is in
    // use.
    const std::string x2 = Game().isHaveDecoration ? "btnGetX2Decor" : "btnGetX2";
    game->TapWhenReady(x2);
    ASSERT_TRUE(game->WaitUntil([&] { return PlayerData().gold > gold; }));
    auto& win = Pool::Require<ScreenLevelWinBalloon>();
    // However the button comes back, it doesn't pay a second time.
    for (Button& button : {win.btnGetX2, win.btnGetX2Decor}) {
        // Undoes each way in which a button can be put out of use: hidden, disabled or deaf to
        // taps. What is left to stop a second payment is the screen's own memory of the first.
        button.node().SetActive(true);
        button.SetEnabled(true);
        button.node().Get<Image>().raycastTarget = true;
    }
    game->TapWhenReady(x2, 2);
    game->Wait(2);
    // The win itself was credited before gold was read, so the doubling adds the reward exactly
    // once more.
    EXPECT_EQ(PlayerData().gold, gold + reward);
}

TEST_F(BalloonTest, AFirstWinBringsTheWeeklyBoardATrophyThatTheAdDoubles) {
    StartAtHome(40);
    // The trophies on joining aren't known beforehand, so the checks below count from this number.
    const int stars = JoinWeeklyBoard();
    auto& leaderboard = *FakeLeaderboardController().dataSave;
    Play({{Red}});
    for (int i = 0; i < 3; ++i) TapWhenOpen(Red);
    ASSERT_TRUE(Reaches("ScreenLevelWinBalloon"));
    EXPECT_EQ(leaderboard.userData->star, stars + 1) << "credited with the win";
    EXPECT_THAT(Tracked(), AllOf(Has("bm_game_over", R"("result":1,"complete_percentage":1.0)"),
                                 Has("bm_game_over", StarsText(1, stars + 1))));
    auto& win = Pool::Require<ScreenLevelWinBalloon>();
    EXPECT_TRUE(win.starHolder->ActiveSelf());
    game->TapWhenReady(Game().isHaveDecoration ? "btnGetX2Decor" : "btnGetX2");
    ASSERT_TRUE(game->WaitUntil([&] { return leaderboard.userData->star == stars + 2; }));
    // The ad's event tells the doubled trophies, 2, and the total with both of them in it.
    EXPECT_THAT(Tracked(), Has("bm_ra_getx2_gold", StarsText(2, stars + 2)));
}

TEST_F(BalloonTest, ALossOrAWinOfALevelWonBeforeBringsNoTrophy) {
    StartAtHome(40);
    JoinWeeklyBoard();
    // Sets a known total of 7, which neither the loss nor the repeated win may change.
    const int stars = FakeLeaderboardController().dataSave->userData->star = 7;
    // Marks level 1 as won before, which makes the win further down a repeated one.
    PlayerData().listCompleteBalloonLevel = {1};
    Play({{Red, Blue}});
    // Merges three of the six balloons, then the clock is run out with the rest still hanging.
    for (int i = 0; i < 3; ++i) TapWhenOpen(Red);
    game->Wait(1);
    LevelScreen().continueBonusTime = 0;
    LevelScreen().Continue();
    ASSERT_TRUE(Reaches("PopupContinueBalloon"));
    game->TapWhenReady("btnClose");
    ASSERT_TRUE(Reaches("ScreenLevelLoseBalloon"));
    // Half of the balloons were merged, told as the fraction itself.
    EXPECT_THAT(Tracked(), AllOf(Has("bm_game_over", R"("result":0,"complete_percentage":0.5)"),
                                 Has("bm_game_over", StarsText(0, stars)),
                                 Has("bm_reward_ads_continue", R"("complete_percentage":0.5)")));

    game->TapWhenReady("m_BtnRetry");
    ASSERT_TRUE(game->WaitUntil([] { return Board().IsTapOpen(); }));
    for (const TypeBall kind : {Red, Red, Red, Blue, Blue, Blue}) TapWhenOpen(kind);
    ASSERT_TRUE(Reaches("ScreenLevelWinBalloon"));
    // The win is complete, yet it reports 0 trophies and the same total, because the level was
    // already on the list.
    EXPECT_THAT(Tracked(), AllOf(Has("bm_game_over", R"("result":1,"complete_percentage":1.0)"),
                                 Has("bm_game_over", StarsText(0, stars))));
}

}  // namespace
}  // namespace Qelv::MatchBalloon
