/*
 * Plays runs of the treasure island event, from joining on the home screen through seven won
 * levels to the payment, and the ways in which a run is lost, runs out of time or is cut off. The
 * run lives in the island fields of PlayerData(), which the tests write to place a run at a given
 * point and read back after taps, wins and restarts. JoinWithWins() sets up such a run, Share()
 * works out what it should pay, and the popup is then opened to settle it. The rule behind most
 * tests is that a seventh win is paid exactly once, however it is interrupted.
 */
#include "features/treasure_island/popup_island.h"
#include "features/treasure_island/treasure_island_config.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "flow/home/screen_decoration.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The best level from which the island is offered: 11 is not enough, 12 is.
constexpr int kUnlock = 12;

class IslandTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(kUnlock + 2);
        Arrange();
    }
    /// The shipped flags, with nothing else asking for the player's attention at home.
    void Arrange() {
        Game().isHaveTreasureIsland = true;
        // The second variant stays off here, and the one test about it turns it on itself.
        Game().isHaveTreasureIslandV2 = false;
        Game().isHaveEconomicBalance = Game().isHavePiggyBank = Game().isHaveIAPShop = false;
        // The board's unlock popup would take over the win screen of the level that opens it, and a finished quest
        // would bring its popup up at home.
        Game().isHaveLeaderboard = Game().isHaveDailyQuest = false;
        PlayerData().hasRated = true;
    }
    static TreasureIslandConfig& Table() { return *Config().treasureIslandConfig; }
    static PopupIsland& Popup() { return UI().popups->PopupIsland(); }
    static Qelv::TreasureIslandController& Island() { return TreasureIslandController(); }

    /// Joins by real taps, from the home screen's button to the island map.
    void Join() {
        game->TapWhenReady("btnTreasureIsland");
        game->TapWhenReady("m_btnIntroStart");
        ASSERT_TRUE(Offers("m_btnPlay", 5));
    }
    /// A run joined this far, the way the levels leave it.
    void JoinWithWins(int wins) {
        // The new run is started first, so that nothing it sets up can overwrite the step and the
        // win count written after it.
        Island().StartNewEvent();
        PlayerData().islandStep = 2;
        PlayerData().islandWinCount = wins;
    }
    /// Plays the next level to a win and goes home through the win screen.
    void WinToHome() {
        Win(10);
        // The way home may lead through the win screen or straight to the home screen, so either
        // one ends the wait. If neither comes, the ASSERT below reports it.
        game->WaitUntil([&] { return game->CanReach("btnNext") || game->IsShowing("ScreenDecoration"); });
        if (game->CanReach("btnNext")) game->Tap("btnNext");
        ASSERT_TRUE(Reaches("ScreenDecoration"));
    }
    /// The offers that greet a start come before the island in the queue.
    void CloseOffers() {
        // Gives the first offer time to appear. More than one may be queued, so each closing is
        // followed by another second before the next look.
        game->Wait(1);
        while (game->IsShowing("PopupIAPOffer")) game->TapWhenReady("btnClose"), game->Wait(1);
    }
    // The total for the runs completed so far, divided among the players of the last round in
    // whole coins: 20000 among 18 is 1111. Read it before the payment, which raises the count of
    // completed runs and so may select another total. The list of players must not be empty.
    int Share() const {
        return Table().TotalRewardAmount(PlayerData().islandWinEventCount) /
               PlayerData().islandPlayerRemainList->back();
    }
};

TEST_F(IslandTest, PlayersLeftFallRoundByRoundToALastRoundThatRepeatsEveryFiveRuns) {
    // The last round starts at 18 and loses one player with each completed run, then begins again
    // after five: 18 - runs % 5 gives 17 after one run, 14 after four and 18 after five.
    for (const auto& [runs, last] : {std::pair{0, 18}, {1, 17}, {4, 14}, {5, 18}}) {
        SCOPED_TRACE(runs);
        PlayerData().islandWinEventCount = runs;
        PlayerData().islandIsJoinedEvent = false;
        Island().StartNewEvent();
        const std::vector<int> list = PlayerData().islandPlayerRemainList.value();
        // The 100 players at the start and one number for each of the seven rounds.
        ASSERT_EQ(list.size(), 8u);
        EXPECT_EQ(list.front(), 100);
        EXPECT_EQ(list.back(), last);
        EXPECT_TRUE(std::ranges::is_sorted(list, std::greater{})) << testing::PrintToString(list);
        // The sort check lets equal neighbours pass, so the step into the last round is checked
        // separately to be a real drop.
        EXPECT_GT(list[6], last);
    }
    PlayerData().islandWinEventCount = 0;
    PlayerData().islandPlayerRemainList = std::vector<int>{100, 80, 60, 50, 40, 30, 20, 18};
    EXPECT_EQ(Island().WinReward(), 20000 / 18);
    // The win count picks an entry from the list and is held within its ends: 9 takes the last
    // one, 18, -1 takes the first, 100, and 3 takes the fourth, 50.
    for (const auto& [wins, players] : {std::pair{9, 18}, {-1, 100}, {3, 50}}) {
        PlayerData().islandWinCount = wins;
        EXPECT_EQ(Island().PlayerNumberRemain(), players);
    }
    // An empty list must give 0 for both, with no division by a missing last round.
    PlayerData().islandPlayerRemainList = std::vector<int>{};
    EXPECT_EQ(Island().WinReward(), 0);
    EXPECT_EQ(Island().PlayerNumberRemain(), 0);
}

TEST_F(IslandTest, TheSecondVariantTakesItsRowAndKeepsTheSixthRoundAboveTheLast) {
    Game().isHaveTreasureIslandV2 = true;
    // With no completed runs the first row applies: 40 players in the last round, who share 9000
    // at 225 each.
    Table().dataV2Config = {{0, 9000, 40, 40}, {3, 12000, 1, 1}};
    PlayerData().islandIsJoinedEvent = false;
    Island().StartNewEvent();
    const std::vector<int> list = PlayerData().islandPlayerRemainList.value();
    // The round before the last stays one player above it, so that the last win still thins the
    // field.
    EXPECT_EQ(list[6], 41);
    EXPECT_EQ(list[7], 40);
    EXPECT_EQ(Island().WinReward(), 9000 / 40);
    // A count of completed runs with no row of its own takes the last row.
    EXPECT_EQ(Table().TotalRewardAmount(7), 12000);
}

TEST_F(IslandTest, IsOfferedAtItsUnlockLevelOnceAndAgainAfterFiveNewBestLevelsWithoutJoining) {
    PlayerData().islandListLevelFinishNotJoinEvent.reset();
    PlayerData().bestLevelStuff = kUnlock - 1;
    EXPECT_FALSE(Island().isNeedShowHomePopup());
    PlayerData().bestLevelStuff = kUnlock;
    // Asking uses the offer up: the first call answers yes, and the second, with nothing changed,
    // no.
    EXPECT_TRUE(Island().isNeedShowHomePopup());
    EXPECT_FALSE(Island().isNeedShowHomePopup());
    // Each best level is reported twice but must count once. The levels 12 to 16 make five
    // different ones, so the offer returns at 16 and not sooner.
    for (int best = kUnlock; best < kUnlock + 5; ++best) {
        PlayerData().bestLevelStuff = best;
        Island().UpdateShowHomePopup();
        Island().UpdateShowHomePopup();
        EXPECT_EQ(Island().isNeedShowHomePopup(), best == kUnlock + 4) << best;
    }
    // The offer clears the list, so the next one needs five new levels again.
    EXPECT_THAT(PlayerData().islandListLevelFinishNotJoinEvent.value(), ElementsAre());
}

TEST_F(IslandTest, AWinMovesThePlayerOnAndALossOrTheEndOfTheDayEndsTheRun) {
    Join();
    EXPECT_EQ(PlayerData().islandJoinCount, 1);
    EXPECT_TRUE(PlayerData().islandIsJoinedEvent);
    // The island map and the level's start popup both have a button of this name. Waiting for the
    // popup in between makes sure that the second tap lands on the popup's own.
    game->Tap("m_btnPlay");
    ASSERT_TRUE(Reaches("PopupStartLevel"));
    game->TapWhenReady("m_btnPlay");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    RaiseEvent(EventList::GamePlay::LEVEL_WIN);
    game->WaitUntil([&] { return game->CanReach("btnNext"); });
    game->Tap("btnNext");
    ASSERT_TRUE(Reaches("PopupIsland"));
    ASSERT_TRUE(Offers("m_btnPlay", 6));
    EXPECT_EQ(PlayerData().islandWinCount, 1);
    // The popup has shown the win by now, so nothing is left waiting to be shown.
    EXPECT_FALSE(PlayerData().islandIsUpdate);
    game->Tap("m_btnPlay");
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration")) << "after a level the button leads home";

    StartLevel(*game);
    RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    game->Wait(1);
    UI().ShowScreen(UI().ScreenDecoration());
    ASSERT_TRUE(Offers("m_btnLose", 8));
    EXPECT_FALSE(PlayerData().islandIsJoinedEvent);
    game->Tap("m_btnLose");
    game->TapWhenReady("btnTreasureIsland");
    ASSERT_TRUE(Offers("m_btnIntroStart", 3));
    EXPECT_THAT(game->Texts(), AllOf(Contains("0/7"), Contains("100/100"), Not(Contains("1/7"))))
        << "the intro counts from a new run's start, not from where the lost one ended";

    game->Tap("m_btnIntroStart");
    ASSERT_TRUE(Offers("m_btnPlay", 5));
    game->TapWhenReady("btnClose");
    // 25 hours, one more than the day a run lasts.
    game->Away(25 * 3600);
    ASSERT_TRUE(Offers("m_btnLose", 8));
    EXPECT_FALSE(PlayerData().islandIsJoinedEvent);
    // Neither the lost run nor the one that ran out of time counts as completed.
    EXPECT_EQ(PlayerData().islandWinEventCount, 0);
}

TEST_F(IslandTest, ASeventhWinIsPaidOnceWhateverClosesThePopupOrEndsTheDayBeforeIt) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a close during the move", [&] { game->Wait(0.5f), Popup().Hide(); }},
        {"the end of the day", [&] { Popup().Hide(), game->Away(25 * 3600); }},
        {"a restart", [&] { game->Wait(0.5f), game->Restart(), Arrange(), CloseOffers(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        JoinWithWins(6);
        // Both are read before the seventh win, because its payment raises the run count that
        // Share() goes by.
        const int share = Share(), runs = PlayerData().islandWinEventCount;
        WinToHome();
        // Read after the level, so that the level's own coins are already in it and the difference
        // below is the share alone.
        const int gold = PlayerData().gold;
        ASSERT_TRUE(Reaches("PopupIsland")) << testing::PrintToString(game->Showing());
        interrupt();
        // A run with seven wins must outlive its clock until it is paid, even when the day ends
        // first.
        ASSERT_TRUE(PlayerData().islandIsJoinedEvent) << "the clock ended a run whose win waits";
        // The popup may come back by itself after an interruption. It is opened from the button
        // only when it has not.
        if (!game->IsShowing("PopupIsland")) game->TapWhenReady("btnTreasureIsland");
        ASSERT_TRUE(Offers("m_btnWinNext", 6));
        EXPECT_EQ(PlayerData().gold, gold + share);
        EXPECT_EQ(PlayerData().islandWinEventCount, runs + 1);
        EXPECT_FALSE(PlayerData().islandIsJoinedEvent);
        game->Tap("m_btnWinNext");
        game->TapWhenReady("btnTreasureIsland");
        EXPECT_TRUE(Offers("m_btnIntroStart", 3)) << "a paid run opens on the intro";
        // Opening the popup a second time must not pay again.
        EXPECT_EQ(PlayerData().gold, gold + share);
        game->Tap("btnClose");
        game->Wait(1);
    }
}

TEST_F(IslandTest, TheGoldCounterTakesTheTitlesPlaceWhileTheTreasuresGoldFlies) {
    JoinWithWins(7);
    // Marks a result that is still to be shown, so the popup plays the move first. Without this it
    // goes straight to the win panel, as in the test that follows.
    PlayerData().islandIsUpdate = true;
    PlayerData().islandLastGameResult = false;
    const int last = PlayerData().islandPlayerRemainList->back();
    game->TapWhenReady("btnTreasureIsland");
    ASSERT_TRUE(Offers("m_btnWinNext", 6));
    const auto texts = game->Texts();
    EXPECT_EQ(std::ranges::count(texts, "Treasure Island"), 0) << "the lifted gold counter stands where it was";
    EXPECT_THAT(texts, AllOf(Contains("7/7"), Contains(fmt::format("{}/100", last)))) << "the run's own counts";
    game->Tap("m_btnWinNext");
    game->TapWhenReady("btnTreasureIsland");
    ASSERT_TRUE(Offers("m_btnIntroStart", 3));
    EXPECT_GT(std::ranges::count(game->Texts(), "Treasure Island"), 0);
}

TEST_F(IslandTest, AWinPanelThatOpensStraightAwayShowsTheRunsOwnCounts) {
    // As after a sudden end between the seventh win and its payment.
    JoinWithWins(7);
    const std::string lastRound = fmt::format("{}/100", PlayerData().islandPlayerRemainList->back());
    game->TapWhenReady("btnTreasureIsland");
    ASSERT_TRUE(Offers("m_btnWinNext", 6));
    EXPECT_THAT(game->Texts(), AllOf(Contains("7/7"), Contains(lastRound)));
}

TEST_F(IslandTest, TheAdPaysTheShareASecondTime) {
    JoinWithWins(7);
    PlayerData().islandIsUpdate = true;
    PlayerData().islandLastGameResult = false;
    // Read before the popup opens, since showing the win already pays the first share. The ad adds
    // the second, which makes twice the share in all.
    const int share = Share(), gold = PlayerData().gold;
    game->TapWhenReady("btnTreasureIsland");
    game->TapWhenReady("m_btnWinx2");
    ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupIsland"); }, 10));
    EXPECT_EQ(PlayerData().gold, gold + 2 * share);
    // The run is reported as completed once, although its share is paid twice.
    EXPECT_EQ(Pushed("treasure_island_complete"), 1);
}

TEST_F(IslandTest, ASuddenEndFromTheSeventhWinToItsPaymentPaysOnceByTheNextStart) {
    // Seconds from the win to the kill, spread over the win screen, the way home and the island
    // popup's move.
    for (const float seconds : {0.f, 0.4f, 1.2f, 2.1f, 2.6f, 4.f}) {
        SCOPED_TRACE(seconds);
        JoinWithWins(6);
        const int share = Share(), gold = PlayerData().gold;
        Win(10);
        game->Wait(seconds);
        game->KillAndRestart();
        Arrange();
        game->Wait(1);
        // Killed before the win's save, the level is to be played again.
        if (PlayerData().islandWinCount == 6) continue;
        // Two cases are left here. Either the share was paid before the kill and the run is over,
        // or the win was saved without its payment, and opening the popup must make up for it.
        if (PlayerData().islandIsJoinedEvent) {
            ASSERT_EQ(PlayerData().islandWinCount, 7);
            if (!game->IsShowing("PopupIsland")) game->TapWhenReady("btnTreasureIsland");
            ASSERT_TRUE(Offers("m_btnWinNext", 6));
        }
        // Besides the share, only the level's own few coins.
        EXPECT_GE(PlayerData().gold - gold, share);
        EXPECT_LT(PlayerData().gold - gold, share + 200);
        // The second kill comes right after the payment, to show that the end of the run is in the
        // save and the next start cannot pay it again.
        game->KillAndRestart();
        Arrange();
        game->Wait(1);
        EXPECT_FALSE(PlayerData().islandIsJoinedEvent);
        // A popup left open would stand in the way of the next round.
        if (Popup().IsShow) Popup().Hide();
    }
}

TEST_F(IslandTest, APopupOverARunningLevelHoldsItsClock) {
    JoinWithWins(2);
    StartLevel(*game);
    // The run's time is up one second into the level, which brings the island popup over the
    // running game.
    PlayerData().islandTimeEndEvent = Time::Now().AddSeconds(1);
    const float clock = StuffMode::Board().m_timePlay;
    ASSERT_TRUE(Reaches("PopupIsland"));
    game->Wait(5);
    // The level's clock may run on for about a second until the popup appears. If it were not
    // held, the five seconds of waiting alone would break the limit of 1.5.
    EXPECT_NEAR(StuffMode::Board().m_timePlay, clock, 1.5f);
    EXPECT_FALSE(PlayerData().islandIsJoinedEvent);
}

TEST_F(IslandTest, AQuickClickOnTheInfoButtonShowsTheTutorialUntilTheNextClick) {
    game->TapWhenReady("btnTreasureIsland");
    ASSERT_TRUE(Offers("m_btnIntroStart", 3));
    // A press and its release in one frame, as a mouse click often is.
    const Vec2 info = PixelOf(*Scene::Root().FindChild("btnTutIntro"));
    game->ClickAt(info);
    game->Wait(0.5f);
    EXPECT_TRUE(Popup().m_panelTut->ActiveInHierarchy());
    // This click lands on the same spot as the first, where the info button lies. It must close
    // the tutorial and not open it again.
    game->ClickAt(info);
    game->Wait(0.5f);
    EXPECT_FALSE(Popup().m_panelTut->ActiveInHierarchy());
}

TEST_F(IslandTest, NothingOfTheIslandShowsWithItsFlagOff) {
    Game().isHaveTreasureIsland = false;
    // The level is high enough for the island, so only the flag can be what hides it.
    PlayerData().bestLevelStuff = kUnlock;
    UI().ShowScreen(UI().ScreenDecoration());
    game->Wait(1);
    EXPECT_FALSE(game->CanReach("btnTreasureIsland"));
    EXPECT_FALSE(game->IsShowing("PopupIsland"));
}

}  // namespace
}  // namespace Qelv
