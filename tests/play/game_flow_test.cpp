/*
 * Tests how events move the player between levels, popups and saved states, in goods-sort and
 * blind play. A test starts the game through the driver, changes the player record or the feature
 * flags directly, raises an event or taps, and reads back the record, the visible screens or the
 * number of reported events. Killing and restarting the game tells what was really saved from what
 * was just in memory. In the record levelStuff is one behind the level being played, so level 5 is
 * levelStuff 4, while `level` keeps the progress that a blind win advances.
 */
#include "core/core.h"
#include "flow/game_controller.h"
#include "level_bot.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "play/play_test.h"
#include "services/hub/services_controller.h"
#include "services/reminders/module_controller.h"
#include "services/reminders/notification_behaviour.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

namespace Events = EventList::GamePlay;

class GameFlowTest : public PlayTest, public Shared {
protected:
    // Looked up at each call and not kept, so a restart can't leave a test holding an old
    // controller.
    static GameController& Flow() { return Controllers::Get<GameController>(); }
    // Counts by full name, so a number is part of what is asked for, as in play_level_200.
    static int Pushed(const std::string& eventName) { return Services().GetEventCount(eventName); }
};

TEST_F(GameFlowTest, ANewPlayerStartsInTheFirstLevelAndAWinAdvancesItOnce) {
    Start().Wait(1);
    EXPECT_TRUE(game->IsShowing("ScreenInGameStuffMode"));
    ASSERT_TRUE(SolveLevel(*game).won);
    ASSERT_TRUE(game->WaitUntil([] { return PlayerData().levelStuff > 0; }));
    // One more frame lets the game finish handling the win before it is killed. The counts are
    // then read from the restarted game, where a win taken twice would show as 2.
    game->Frame();
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(PlayerData().levelStuff, 1);
    EXPECT_EQ(PlayerData().bestLevelStuff, 1);
    EXPECT_EQ(PlayerData().levelFirstTimeComplete, 1);
    EXPECT_EQ(PlayerData().level, 1);
}

TEST_F(GameFlowTest, TheDriverSetsAndReadsTheRecordThatAPauseSaves) {
    Start().Wait(1);
    Do("set player.gold 4321");
    // The pause is what writes the record, so the gold set just before it has to survive the kill.
    Do("away 60");
    game->KillAndRestart();
    game->Wait(1);
    const std::string state = Do("state");
    // The comma closes the number, so 43210 wouldn't match.
    EXPECT_THAT(state, testing::HasSubstr(R"("gold":4321,)"));
    EXPECT_THAT(state, testing::HasSubstr(R"("session":2,)"));

    Do("raise " + std::string(Events::LEVEL_WIN));
    EXPECT_THAT(Do("state"), testing::HasSubstr(R"("levelStuff":1,)"));
}

TEST_F(GameFlowTest, ALostLevelIsDealtAgain) {
    Start().Wait(1);
    RaiseEvent(Events::LEVEL_LOSE);
    game->Wait(1);
    EXPECT_EQ(PlayerData().levelStuff, 0);
    // One deal at the start and one after the loss.
    EXPECT_EQ(PlayerData().countPlayLevel, 2);
    EXPECT_TRUE(Qelv::StuffMode::Board().node().ActiveSelf());
}

TEST_F(GameFlowTest, AReplayCountsOnButIsNoFirstPlay) {
    Start();
    // levelStuff 199 puts level 200 in play. Three calls without a win between them are one first
    // play and two replays, and the event is reported for all three.
    PlayerData().levelStuff = 199;
    for (int i = 0; i < 3; ++i) Flow().PushPlayLevelEvent();
    EXPECT_EQ(PlayerData().countPlayLevel, 3);
    EXPECT_EQ(PlayerData().levelFirstTime, 200);
    EXPECT_EQ(Pushed("play_level_200"), 3);

    // Another level starts the count again at 1, and no event goes out under its number.
    PlayerData().levelStuff = 209;
    Flow().PushPlayLevelEvent();
    EXPECT_EQ(PlayerData().countPlayLevel, 1);
    EXPECT_EQ(Pushed("play_level_210"), 0);
}

TEST_F(GameFlowTest, OnlyListedInterstitialCountsAreReported) {
    Start();
    Flow().ListEventInterAdjust = {7};
    for (const std::int64_t shown : {6, 7}) RaiseEvent(EventList::Service::PUSH_SHOW_INTER, {nullptr, shown});
    // A raise without arguments has no count to read; it must pass quietly and add to neither
    // total.
    RaiseEvent(EventList::Service::PUSH_SHOW_INTER);
    EXPECT_EQ(Pushed("inter_6"), 0);
    EXPECT_EQ(Pushed("inter_7"), 1);
}

TEST_F(GameFlowTest, NoLevelStartsWithoutALifeOrADay) {
    Start();
    // Serves as a marker: a start would change the mode to Stuff or BlindMode, so finding it
    // unchanged shows that both events were refused.
    Game().gameMode = GameMode::TripleTile;
    PlayerData().lives = 0;
    RaiseEvent(Events::STUFF_NEW_GAME);
    RaiseEvent(Events::NEW_BLIND_MODE_GAME, {nullptr, "tomorrow"});
    EXPECT_EQ(Game().gameMode, GameMode::TripleTile);

    // Lives are still 0, so it is the unlimited time that lets the level start.
    PlayerData().AddLiveUnlimitTime(60);
    RaiseEvent(Events::STUFF_NEW_GAME);
    EXPECT_EQ(Game().gameMode, GameMode::Stuff);
}

TEST_F(GameFlowTest, NothingCanBeTappedDuringAPurchase) {
    Start().Wait(1);
    // Shows that the button can be reached beforehand, or the check during the purchase would
    // prove nothing.
    ASSERT_TRUE(game->CanReach("m_btnSetting"));
    RaiseEvent(Events::PURCHASE_PRODUCT);
    EXPECT_FALSE(game->CanReach("m_btnSetting"));
    RaiseEvent(Events::PURCHASE_PRODUCT_RESULT);
    EXPECT_TRUE(game->WaitUntil([&] { return game->CanReach("m_btnSetting"); }, 2));
}

TEST_F(GameFlowTest, QuittingAtTheConsentScreenWritesNoRecord) {
    game = std::make_unique<Driver>(Driver::Options{.dataDir = dataDir});
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach("btnAccept"); }));
    // Leaves while consent is still unanswered. A record written here would make the next start
    // session 2, as in the test of the pause.
    game->Away(5);
    Start();
    EXPECT_EQ(PlayerData().session, 1);
    EXPECT_TRUE(PlayerData().isSoundTurnOn);
}

TEST_F(GameFlowTest, ALossIsSavedWhileItsInterstitialIsStillShowing) {
    Start().SkipToLevel(5);
    StartLevel(*game);
    game->Wait(1);
    // Set in memory just before the loss, so finding 777 after the kill proves that the loss saved
    // it without waiting for the interstitial to be closed.
    PlayerData().gold = 777;
    RaiseEvent(Events::LEVEL_LOSE);
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach("btnCloseAd"); }));
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(PlayerData().gold, 777);
}

TEST_F(GameFlowTest, ABlindWinAdvancesTheOtherLevelAndPaysAHundred) {
    Start().SkipToLevel(5);
    RaiseEvent(Events::NEW_BLIND_MODE_GAME, {nullptr, "3"});
    game->Wait(1);
    EXPECT_EQ(Game().gameMode, GameMode::BlindMode);
    EXPECT_TRUE(game->IsShowing("ScreenInGameStuffMode"));

    const int level = PlayerData().level;
    RaiseEvent(Events::LEVEL_WIN);
    EXPECT_EQ(PlayerData().level, level + 1);
    // Goods-sort progress stays where SkipToLevel(5) put it.
    EXPECT_EQ(PlayerData().levelStuff, 4);
    EXPECT_EQ(Game().goldReward, 100);
}

TEST_F(GameFlowTest, TheFlagsChooseWhatAnEventOpens) {
    struct Case {
        Action arrange;
        std::string_view gameEvent;
        const char* opens;
    };
    const auto setNewFlow = [](bool isOn, bool isV2) {
        Game().isHaveNewFlowEndGame = isOn;
        Game().isHaveNewFlowEndGameV2 = isV2;
    };
    const auto reachMilestone = [] {
        GamePlay().isClosedLevelWon = Game().isMilestoneLevel = Game().isHaveSagaMap = true;
    };
    // The rows run in order on one game and nothing is undone. When lives drop to 0, levelStuff is
    // still 5, so that row also shows that the check for lives comes before PopupStartLevel. The
    // first three rows show that V2 counts only while the new flow itself is on.
    const Case cases[] = {
        {[&] { setNewFlow(true, true); }, Events::SHOW_LEVEL_WIN, "ScreenNewEndGameV2"},
        {[&] { setNewFlow(true, false); }, Events::SHOW_LEVEL_WIN, "ScreenNewEndGame"},
        {[&] { setNewFlow(false, true); }, Events::SHOW_LEVEL_WIN, "ScreenLevelWin"},
        {[] { PlayerData().levelStuff = 4; }, Events::STUFF_NEW_GAME, "ScreenInGameStuffMode"},
        {[] { PlayerData().levelStuff = 5; }, Events::STUFF_NEW_GAME, "PopupStartLevel"},
        {[] { PlayerData().lives = 0; }, Events::STUFF_NEW_GAME, "PopupOutOfLive"},
        {reachMilestone, Events::END_LEVEL_ADS, "PopupMilestoneReward"},
    };
    Start().SkipToLevel(5);
    StartLevel(*game);
    for (const Case& one : cases) {
        // ElementsAre wants the exact list, so screens left by the row before have to go first.
        UI().HideAllScreens();
        one.arrange();
        RaiseEvent(one.gameEvent);
        EXPECT_THAT(game->Showing(), testing::ElementsAre(one.opens));
    }
}

TEST_F(GameFlowTest, QueuedOffersWithNothingToSellAreSkipped) {
    Start().Wait(1);
    PlayerData().DailyBundlesIDS = std::vector<std::string>{"withdrawn", "basiclow_2"};
    PlayerData().DailyBundlesLastTime = Time::Now().Ticks();
    PopupStack& queue = UI().popups->PopupStack();
    // PopupSetting has nothing to sell and can always show, so it alone may join the level on
    // screen. The cast to a reference throws if a name belongs to something other than a
    // BasePopup, which fails the test.
    for (const char* name : {"PopupSetting", "PopupIAPOffer", "PopupNoAds", "PopupDailyBundles"})
        queue.AddPopup(dynamic_cast<BasePopup&>(*UI().FindScreen(name)));
    queue.ShowPopup();
    EXPECT_THAT(game->Showing(), testing::UnorderedElementsAre("ScreenInGameStuffMode", "PopupSetting"));
}

TEST_F(GameFlowTest, OnlyAKnownReminderIsReportedAsHavingOpenedTheGame) {
    Start().Wait(1);
    const std::string known = NotificationData::Load()->listInfo.at(0).id;
    // The unknown id goes first because the count isn't reset between rounds: it must be 0 after
    // "-1" and 1 after the known id.
    for (const std::string& id : {std::string("-1"), known}) {
        Do("service reminders open " + id);
        // Run again by hand so that the reminder just set is looked at without restarting the
        // game.
        ModuleController::Instance().notificationBehaviour->Init();
        EXPECT_EQ(Pushed("notif_opened"), id == known ? 1 : 0);
    }
}

}  // namespace
}  // namespace Qelv
