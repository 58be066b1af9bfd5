/*
 * Plays what follows a level in the running game: a test solves or forces a win, or shows the lose
 * screen directly, then taps buttons by name and compares the player's data with what the screens
 * display. Progress, modes and feature flags are written straight into the game's shared state,
 * and this has to happen before the win or the showing that depends on them. Gold is noted before
 * or after the win according to whether the win's own gold belongs in the sum. The last test
 * checks the streak ranges alone, with no game running.
 */
#include "core/config/win_streak_config.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "flow/end_screens/end_game_reward.h"
#include "flow/end_screens/screen_level_lose.h"
#include "flow/end_screens/screen_level_win.h"
#include "flow/home/screen_decoration.h"
#include "modes/game_play_group.h"
#include "play/level_flow/level_flow_test.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "ui/header/panel_header.h"
#include "ui/widgets/panel_win_streak.h"

namespace Qelv {
namespace {

using testing::Contains;

class WinTest : public LevelFlowTest {
protected:
    static EndGameReward& Bar() { return UI().ScreenLevelWin().endGameReward; }
    static std::string HeaderGold() { return UI().PanelHeader().txtGold->text; }
    // A failed assertion in here returns only from this helper, so the calling test carries on
    // with its next line.
    void WinAndWait(int gold) {
        Win(gold);
        ASSERT_TRUE(Offers("btnNext"));
    }
    // The multiplier changes as the arrow moves. Waiting first for a different value and then for
    // the wanted one puts the tap at the moment the arrow enters the zone, not at its end, where
    // the value could change before the tap lands.
    void TapMultiplier(float multiplier) {
        ASSERT_TRUE(game->WaitUntil([=] { return Bar().Mul() != multiplier; }));
        ASSERT_TRUE(game->WaitUntil([=] { return Bar().Mul() == multiplier; }));
        game->Tap("btnGetX2Decor");
    }
};

TEST_F(WinTest, TheFirstWinGoesThroughIntroStreakAndWinScreenToTheFirstBuild) {
    Start().Wait(1);
    const int goldBefore = PlayerData().gold;
    ASSERT_TRUE(SolveLevel(*game).won);
    // Read while the solved board is still there, before the end screens take over.
    const int earned = Qelv::StuffMode::Board().GoldEarn();
    ASSERT_GT(earned, 0);

    ASSERT_TRUE(Reaches("ScreenNewEndGameV2"));
    ASSERT_TRUE(Reaches("ScreenLevelWin"));
    // The streak counts up in view, from 0 before this win to 1 a second later, and the way onward
    // stays shut meanwhile.
    EXPECT_THAT(game->Texts(), Contains("0"));
    game->Wait(1);
    EXPECT_THAT(game->Texts(), Contains("1"));
    EXPECT_FALSE(game->CanReach("btnNext"));

    ASSERT_TRUE(Offers("btnNext"));
    // The header keeps the old amount until the player leaves the win screen; the new sum is
    // checked at home below.
    EXPECT_EQ(HeaderGold(), std::to_string(goldBefore));
    EXPECT_TRUE(UI().ScreenLevelWin().hammerReward->ActiveInHierarchy()) << "the hammer this win pays";
    game->Tap("btnNext");
    // One tap is enough to close the button, so a second one can't start the way home again.
    EXPECT_FALSE(game->CanReach("btnNext"));
    ASSERT_TRUE(Reaches("ScreenDecoration"));
    EXPECT_TRUE(Offers("btnBuild"));
    EXPECT_EQ(PlayerData().gold, goldBefore + earned);
    EXPECT_EQ(HeaderGold(), std::to_string(goldBefore + earned));
    EXPECT_EQ(PlayerData().currentHammer, 1);
}

TEST_F(WinTest, AClaimMultipliesTheLevelsGoldAndLeavesByItself) {
    StartAtHome(12);
    // Totals for a win of 25 gold: 25 x 3 = 75, and 25 x 1.5 = 37.5, which is rounded up to 38.
    // They count from before the win, so the level's own 25 is included and not paid on top.
    for (const auto& [multiplier, total] : {std::pair{3.0f, 75}, {1.5f, 38}}) {
        const int goldBefore = PlayerData().gold;
        WinAndWait(25);
        // Whatever the last showing ended on.
        EXPECT_EQ(Bar().textClaim->text, "Claim x3");
        EXPECT_EQ(Bar().textGold->text, "75");
        TapMultiplier(multiplier);
        ASSERT_TRUE(Reaches("ScreenDecoration"));
        EXPECT_EQ(PlayerData().gold, goldBefore + total);
    }
    EXPECT_EQ(PlayerData().currentHammer, 2);
    EXPECT_EQ(Pushed("ra_x3gold"), 2);
}

TEST_F(WinTest, AnAdThatPaysNothingLetsTheArrowGoOn) {
    StartAtHome(12);
    WinAndWait(25);
    // Taken after the win, so that only gold from the failed ads would make a difference.
    const int gold = PlayerData().gold;
    for (const std::string outcome : {"closed-early", "no-fill"}) {
        Do("service ads " + outcome);
        TapMultiplier(3);
        EXPECT_TRUE(game->WaitUntil([] { return Bar().Mul() != 3; })) << outcome;
        EXPECT_TRUE(Offers("btnNext"));
        EXPECT_EQ(PlayerData().gold, gold);
    }
}

TEST_F(WinTest, ALevelWithoutGoldOffersNothingOfTheLevelBefore) {
    StartAtHome(12);
    WinAndWait(40);
    const int gold = PlayerData().gold;
    // The second win comes while the first one's win screen is still up, so an offer left over
    // from the 40 gold would show here.
    WinAndWait(0);
    game->Wait(1);
    EXPECT_FALSE(game->CanReach("btnGetX2Decor"));
    EXPECT_EQ(HeaderGold(), std::to_string(gold));
    game->Tap("btnNext");
    EXPECT_TRUE(Reaches("ScreenDecoration"));
    EXPECT_EQ(PlayerData().gold, gold);
}

TEST_F(WinTest, WhatAWinCreditsSurvivesASuddenEndEvenAfterAnAbandonedTileTutorial) {
    StartAtHome(12);
    // A copy, because the game it is read from is killed before the values are compared.
    const PiggyBankConfig piggy = *Config().piggyBankConfig;
    const int goldBefore = PlayerData().gold;
    // One coin short of full: the win fills the bank and the excess is cut off, while the running
    // total below still counts the whole amount for the level.
    PlayerData().piggyBankCoin = piggy.Capacity() - 1;
    // Leftovers of a tutorial that was abandoned; they must not keep the win from being credited.
    GamePlay().hasWon = GamePlay().isTutorialLevel = Game().isTutorial = true;
    WinAndWait(25);
    EXPECT_THAT(game->Texts(), Contains("Level 12"));
    game->Frame();
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(PlayerData().gold, goldBefore + 25);
    EXPECT_EQ(PlayerData().currentHammer, 1);
    EXPECT_EQ(PlayerData().piggyBankCoin, piggy.Capacity());
    EXPECT_EQ(PlayerData().piggyBankCoinTotal, piggy.goldPiggyPerlevel);
}

TEST_F(WinTest, ThePlainFlowGoesStraightOnToAPlayableLevel) {
    StartAtHome(3);
    Game().isHaveNewFlowEndGame = Game().isHaveWinStreak = Game().isHaveDecoration = false;
    Win(10);
    ASSERT_TRUE(Offers("btnNext", 1));
    game->Tap("btnNext");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    EXPECT_EQ(PlayerData().levelStuff, 3);
    EXPECT_EQ(PlayerData().currentHammer, 0);
    EXPECT_TRUE(UI().PanelHeader().m_btnSetting->IsActiveAndEnabled());
}

TEST_F(WinTest, TheRatingHoldsTheButtonsBackAndIsAskedAgainUntilGiven) {
    StartAtHome(8);
    PlayerData().hasRated = false;
    // Declining at level 8 brings the question back five levels later, at 13, and rating there
    // ends it. An empty answer marks a level where the popup must stay away.
    for (const auto& [level, answer] : {std::pair{8, "btnNoThanks"}, {9, ""}, {13, "btnRate"}, {18, ""}}) {
        SCOPED_TRACE(level);
        // This holds the last level won, so 7 makes the coming win that of level 8.
        PlayerData().levelStuff = level - 1;
        Win(10);
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach("btnNext") || game->CanReach("btnRate"); }));
        ASSERT_EQ(game->IsShowing("PopupRating"), *answer != '\0');
        if (*answer) game->Tap(answer);
        game->TapWhenReady("btnNext");
        ASSERT_TRUE(Reaches("ScreenDecoration"));
    }
}

TEST_F(WinTest, AMilestoneChestPaysOnlyWhenCollectedAndLeadsToTheWinScreenEitherWay) {
    StartAtHome(10);
    Game().isHaveSagaMap = true;
    const int hints = PlayerData().numHintStuff;
    // Skipping has to come first: it leaves the chest of level 10 unopened, so the same level can
    // be won again and the chest collected. The flag then counts as 0 or 1 hint.
    for (const bool isCollected : {false, true}) {
        PlayerData().levelStuff = 9;
        Win(10);
        game->TapWhenReady(isCollected ? "collectBtn" : "btnSkip");
        ASSERT_TRUE(Offers("btnNext"));
        EXPECT_EQ(PlayerData().numHintStuff, hints + isCollected);
        EXPECT_EQ(PlayerData().IsMilestoneNotOpen(10), !isCollected);
    }
    game->Tap("btnMapDecor");
    EXPECT_TRUE(Reaches("ScreenMapSaga"));
}

TEST_F(WinTest, TheLoseScreenRetriesAndOffersEachTileLevelOneContinue) {
    StartAtHome(3);
    StartLevel(*game);
    Game().gameLoseType = GameLoseType::OutOfSlot;
    UI().ShowScreen(UI().ScreenLevelLose());
    game->Wait(1);
    EXPECT_THAT(game->Texts(), Contains("The shelves are full"));
    EXPECT_FALSE(game->CanReach("btnContinue"));
    game->Tap("btnRetry");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));

    Game().gameMode = GameMode::TripleTile;
    // Level 3 is offered a continue at its first showing but not at its second, and level 5 isn't
    // offered one at all.
    for (const auto& [level, canContinue] : {std::pair{3, true}, {3, false}, {5, false}}) {
        PlayerData().level = level;
        UI().ShowScreen(UI().ScreenLevelLose());
        game->Wait(0.1f);
        EXPECT_EQ(game->CanReach("btnContinue"), canContinue) << level;
    }
}

TEST_F(WinTest, InTheCalendarsDailyModeTheLoseScreenNamesTheDayAndRetriesWithNoContinue) {
    StartAtHome(3);
    StartLevel(*game);
    Game().gameMode = GameMode::TripleTile;
    PlayerData().level = 2;
    ChosenDay::Current().choosingDay = 7;
    UI().popups->PopupDailyChallenge().isInDailyMode = true;
    UI().ShowScreen(UI().ScreenLevelLose());
    game->Wait(0.1f);
    EXPECT_EQ(UI().ScreenLevelLose().levelTxt->text, "Day 7");
    EXPECT_FALSE(game->CanReach("btnContinue")) << "a level the continue would be offered on elsewhere";
    game->Tap("btnRetry");
    EXPECT_TRUE(Reaches("ScreenInGame"));
}

TEST_F(WinTest, TheHomeBadgeFollowsTheStreakAndCelebratesANewRangeMore) {
    StartAtHome(12);
    PanelWinStreak& badge = *UI().ScreenDecoration().PanelWinStreak();
    EXPECT_FALSE(badge.node().ActiveSelf());
    // A streak of 5 enters a new range and plays the extra effect; 6 stays inside that range and
    // must not.
    for (const auto& [streak, isNewRange] : {std::pair{5, true}, {6, false}}) {
        PlayerData().SetWinStreak(streak);
        EXPECT_TRUE(badge.node().ActiveSelf());
        badge.PlayLevelUpEffect();
        game->Wait(1.3f);
        EXPECT_EQ(badge.m_effectLevelupRank.at(0)->ActiveSelf(), isNewRange);
        game->Wait(2);
        EXPECT_EQ(badge.m_txtWinstreak->text, std::to_string(streak));
    }
    // The record is read back before home is made, and home shows what it read.
    game->Restart();
    game->Wait(1);
    // Fetched again, since the badge from before the restart went with the old game.
    const PanelWinStreak& restarted = *UI().ScreenDecoration().PanelWinStreak();
    EXPECT_TRUE(restarted.node().ActiveSelf());
    EXPECT_EQ(restarted.m_txtWinstreak->text, "6");
}

TEST(WinStreakConfigTest, AStreakOutsideEveryRangeWearsTheLastBadgeAndNoRangeIsRefused) {
    WinStreakConfig config;
    EXPECT_ANY_THROW(config.Validate());
    config.datas = {{1, 4}, {5, 9}, {10, 99}};
    // Both ends of a range belong to it: 4 is still in 1 to 4, and 5 begins the next. 0 and 150
    // lie in none and get the last range, whose minimum is 10.
    for (const auto& [streak, min] : {std::pair{4, 1}, {5, 5}, {0, 10}, {150, 10}}) {
        EXPECT_EQ(config.RangeOf(streak).min, min) << streak;
    }
}

}  // namespace
}  // namespace Qelv
