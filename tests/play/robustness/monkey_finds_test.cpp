// What the monkey has found, each boiled down to the taps that matter, since a seed plays differently after any change.

#include "core/player/owed_payments.h"
#include "flow/home/screen_decoration.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "play/robustness/robustness_test.h"
#include "ui/framework/ui_group.h"
#include "watchman.h"

namespace Qelv {
namespace {

struct Find {
    const char* name;
    /// From home at level 30. A step with a space in it is a command; any other is a button to tap when it is there.
    std::vector<std::string> steps;
    // Looked for three seconds after the last step, and compared with isReachable.
    const char* button;
    bool isReachable;
};

class MonkeyFindTest : public RobustnessTest<Find> {
protected:
    void Play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            // Both arms of the conditional need the same type, hence the cast of what Do returns.
            // "wait 5" goes to Do, "btnPlay" is tapped.
            step.find(' ') == std::string::npos ? game->TapWhenReady(step) : static_cast<void>(Do(step));
        }
    }
};

TEST_P(MonkeyFindTest, StaysMended) {
    Start({.scripts = {{"ads", "watched"}}}).SkipToLevel(30);
    Play(GetParam().steps);
    game->Wait(3);
    EXPECT_EQ(game->CanReach(GetParam().button), GetParam().isReachable);
    // Whatever the row expects of its button, the game must be able to go on to another level from
    // there.
    ReachNewLevel(*game);
}

// The steps of a row depend on each other, as each button is there only once the steps before it
// have led to it. A row ending in false wants its button out of reach, even where tapping that
// button was the last step.
const Find kFinds[] = {
    {"AReceiptClosedOverTheShopOverOtherPopups",
     {"set player.numBoosterAddTimeStuff 0", "btnPlay", "m_btnState_addTime", "btnGoldPanel", "m_btnBuys",
      "btnStoreCancel", "btnClose"},
     "m_btnHome",
     true},
    {"TheShopOpenedWhileARewardsCoinsFly",
     {R"(set player.builtDecoration {"Lighthouse":3,"Surfboard":3,"Bar":3,"SandCastle":3,"Sunbed":3})",
      "raise GamePlay.SHOW_DECO", "btnNext", "btnClaim", "m_btn_gold", "wait 5", "m_btnHome", "m_btnNext", "btnPlay"},
     "m_btnSetting",
     false},
    {"LevelTappedWhileTheStartPopupCloses",
     {"raise GamePlay.STUFF_NEW_GAME", "wait 1", "btnClose", "btnPlay"},
     "m_btnPlay",
     true},
    {"TheShopPutAwayByTheNextScreen",
     {"m_btnShop", "wait 2", "raise GamePlay.STUFF_NEW_GAME_FROM_STARTPOPUP", "wait 2", "m_btnSetting"},
     "m_btnSetting",
     false},
    {"TheShopOverTheBuildViewUnderTheOnlineBoards",
     {"set game.isHaveSagaMap true", "set game.isHaveLeaderboardV3 true", "raise GamePlay.SHOW_DECO", "wait 2",
      "btnClose", "m_btnSetting", "btnShop"},
     "btnClose",
     true},
};
INSTANTIATE_TEST_SUITE_P(Finds, MonkeyFindTest, testing::ValuesIn(kFinds), kRowName);

class ImpatientPlayerTest : public PlayTest, public Shared {
protected:
    /// Wins level 30 with a streak of three behind it, up to the win screen, which then counts the streak up.
    void WinOnAStreak() {
        Start().SkipToLevel(30);
        Game().isHaveNewFlowEndGame = false;
        PlayerData().SetWinStreak(3);
        ReachLevel(*game);
        PlayMoves(*game, 1000);
        // The result of the wait is not checked here, so the tests that need the win screen assert
        // that it is showing.
        game->WaitUntil([&] { return game->IsShowing("ScreenLevelWin"); });
    }
};

TEST_F(ImpatientPlayerTest, CannotStartASecondHelperByWayOfTheComboSwitch) {
    Start().SkipToLevel(30);
    ReachLevel(*game);
    const int cleanUps = PlayerData().numCleanUpStuff;
    // The first tap starts a helper and spends one. The others go by way of the settings button
    // and the combo switch back to the same helper while it is still at work.
    for (const char* button : {"btnCleanUp", "m_btnSetting", "btnComboRocket", "btnClose", "btnCleanUp"}) {
        game->TapWhenReady(button);
    }
    ASSERT_TRUE(Qelv::StuffMode::Board().IsHinting);
    // One is spent and not two: from 3, the count must read 2.
    EXPECT_EQ(PlayerData().numCleanUpStuff, cleanUps - 1);
}

TEST_F(ImpatientPlayerTest, FindsNoPauseButtonOverTheWinStreak) {
    WinOnAStreak();
    ASSERT_TRUE(game->IsShowing("ScreenLevelWin"));
    EXPECT_FALSE(game->CanReach("m_btnSetting"));
}

TEST_F(ImpatientPlayerTest, IsPaidTheWinButNotShownItAgainWhenTakenHomeDuringTheStreak) {
    WinOnAStreak();
    ASSERT_TRUE(game->IsShowing("ScreenLevelWin"));
    // Read before going home and kept as a copy, since the payment may be settled on the way. The
    // next line makes sure that something is owed, or the sums after the restart would prove
    // nothing.
    const WinReward owed = OwedPayments().winReward.value_or(WinReward{});
    ASSERT_GT(owed.gold, 0);
    const int gold = PlayerData().gold, hammers = PlayerData().currentHammer, level = PlayerData().levelStuff;

    // Whatever it is that leads home while the streak counts up.
    Do("raise GamePlay.SHOW_DECO");
    game->Wait(4);
    EXPECT_FALSE(game->IsShowing("ScreenLevelWin"));
    EXPECT_TRUE(game->CanReach("btnPlay"));
    game->Restart();
    // Paid exactly once: with 200 gold and 50 owed, 250 is right, while 200 would be a lost win
    // and 300 a win paid twice.
    EXPECT_EQ(PlayerData().gold, gold + owed.gold);
    EXPECT_EQ(PlayerData().currentHammer, hammers + owed.hammers);
    EXPECT_EQ(PlayerData().bestLevelStuff, level);
    ReachNewLevel(*game);
}

TEST_F(ImpatientPlayerTest, LosesNoTimeUntilTheLastOfTwoPopupsIsClosed) {
    Start().SkipToLevel(30);
    ReachLevel(*game);
    game->TapWhenReady("m_btnSetting");
    // Opened from code, on top of the popup that the settings button has just brought up. The time
    // is read with both open.
    ScreenOfClass("PopupShop").Show();
    const float timeLeft = Qelv::StuffMode::Board().m_timePlay;
    game->TapWhenReady("btnClose");
    game->Wait(2);
    // The floats can be compared exactly, because the clock must stand still while one popup is
    // left. After the second is closed it has to run again.
    EXPECT_EQ(Qelv::StuffMode::Board().m_timePlay, timeLeft);
    game->TapWhenReady("btnClose");
    game->Wait(2);
    EXPECT_LT(Qelv::StuffMode::Board().m_timePlay, timeLeft);
}

// The map moves on with a tile win, and its Play then starts the goods-sort level of that node.
TEST_F(ImpatientPlayerTest, IsNotTakenToHaveSkippedALevelWhenTheMapPlaysTheNodeATileWinMovedTo) {
    Start().SkipToLevel(30);
    Do("set game.isHaveSagaMap true");
    PlayerData().sagaMapLevel = 31;
    Do("raise GamePlay.SHOW_DECO");
    game->TapWhenReady("btnCloseBuild");
    // In place before the tap, so that it sees the whole change from the map to the level. A Look
    // that throws inside the loop fails the test.
    Watchman watchman(*game);
    game->TapWhenReady("playBtn");
    for (int frame = 0; frame < 60 * 3; ++frame) {
        game->Frame();
        watchman.Look();
    }
    EXPECT_EQ(PlayerData().levelStuff, 30);
    game->TapWhenReady("m_btnPlay");
    // levelStuff is 30, so the level now started is number 31.
    ASSERT_TRUE(game->WaitUntil([] { return PlayerData().levelFirstTime == 31; }, 5));
    // A win beyond the level started is still seen.
    ++PlayerData().levelStuff;
    // The first step, to 31, is what a win of the started level gives. This one, to 32, goes
    // beyond it and has to be noticed.
    ++PlayerData().levelStuff;
    EXPECT_THAT([&] { watchman.Look(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("never started")));
}

TEST_F(ImpatientPlayerTest, IsWatchedForALevelButtonThatLeadsNowhere) {
    Start().SkipToLevel(30);
    // The order matters, as both faults run in the same game: the second leaves the button
    // disabled, which would disturb a fault tried after it. The first announces a tap that is then
    // not made, so nothing can follow from it.
    const std::pair<const char*, std::function<void(Watchman&)>> kFaults[] = {
        {"led nowhere",
         [](Watchman& watchman) { watchman.WillTap(PixelOf(UI().ScreenDecoration().BtnPlay().node())); }},
        {"stays dead", [](Watchman&) { UI().ScreenDecoration().BtnPlay().SetEnabled(false); }},
    };
    for (const auto& [complaint, fault] : kFaults) {
        // A Watchman for each fault, so that a complaint about one isn't carried over to the next.
        Watchman watchman(*game);
        fault(watchman);
        // This look has to pass without a complaint; the complaint is due at the look four seconds
        // later.
        watchman.Look();
        game->Wait(4);
        EXPECT_THAT([&] { watchman.Look(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Qelv
