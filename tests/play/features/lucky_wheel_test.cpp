/*
 * Checks the lucky wheel at three depths: the draw on bare configs, the popup's points, spin and
 * payment, and its place among game starts, queued offers, the map and tile wins. LuckyWheelTest
 * shows the popup directly with a chosen number of points and makes each segment pay a different
 * sum. LuckyWheelDayTest turns the feature on through its variant, then moves the clock, restarts
 * the game or wins tile levels to see when the wheel opens or is offered. PayInGold has to be
 * repeated when a restarted game is to spin again, since it edits the loaded config and not the
 * player record.
 */
#include "core/config/game_config.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/lucky_wheel/lucky_wheel_group.h"
#include "features/lucky_wheel/lucky_wheel_item.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "features/lucky_wheel/popup_unlock_lucky_wheel.h"
#include "flow/saga_map/screen_map_saga.h"
#include "modes/game_play_group.h"
#include "modes/tile_match/drive/tile_match_bot.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "play/level_flow/level_flow_test.h"
#include "ui/framework/popup_stack.h"

namespace Qelv {
namespace {

using testing::Contains;

// Row i carries its own index and rates[i]. The rates needn't add up to 100, which the cases
// without a hit rely on.
LuckyWheelConfig WheelOfRates(std::vector<float> rates) {
    LuckyWheelConfig config;
    for (std::size_t i = 0; i < rates.size(); ++i) config.datas.push_back({static_cast<int>(i), {}, 1, rates[i], {}});
    return config;
}

TEST(LuckyWheelDrawTest, RowsAreTakenByRateHighestFirstAndCloseRatesKeepTheirOrder) {
    struct Case {
        std::vector<float> rates;
        float roll;
        int segment;
    };
    // A roll goes to the first row whose running total reaches it. For {20, 30, 50} the totals are
    // 50 (row 2), 80 (row 1) and 100 (row 0), so 50 still gives row 2 and 81 gives row 0. The
    // rates 10.4 and 10.9 stay in order: the totals are 78.7, 89.1 and 100, so 80 gives row 0,
    // where strict sorting would give row 1. {10, 10} ends at 20, so 50 hits nothing and gives -1.
    const Case cases[] = {
        {{50, 30, 20}, 60, 1},          {{50, 30, 20}, 50, 0},          {{20, 30, 50}, 50, 2}, {{20, 30, 50}, 81, 0},
        {{10.4f, 10.9f, 78.7f}, 80, 0}, {{10.4f, 10.9f, 78.7f}, 90, 1}, {{10, 10}, 50, -1},
    };
    for (const auto& [rates, roll, segment] : cases) {
        EXPECT_EQ(WheelOfRates(rates).IndexAtRoll(roll, false), segment) << roll;
    }
}

TEST(LuckyWheelDrawTest, TheTestersDrawGivesTheRowBeforeAndNeverLessThanTheFirst) {
    // With all the weight on one row the random draw has a single outcome. Row 0 has none before
    // it, so the index stays at 0 instead of becoming -1; a draw of row 2 gives 1.
    EXPECT_EQ(WheelOfRates({100, 0, 0}).GetHelperPackIndex(0), 0);
    EXPECT_EQ(WheelOfRates({0, 0, 100}).GetHelperPackIndex(0), 1);
    EXPECT_EQ(WheelOfRates({0, 0, 0}).GetRandomRewardIndex(0), 0) << "a draw that hits nothing pays row 0";
}

class LuckyWheelTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(12);
        PayInGold();
    }
    /// Each segment pays its own amount of gold, so that the gold tells which was paid.
    void PayInGold() {
        Game().isHaveLuckyWheel = true;
        for (LuckyWheelData& row : Config().luckyWheelConfig->datas) {
            row.rewardType = RewardType::Gold;
            // Segment 3, for example, pays 103. The tests expect 100 + segment, so they count on a
            // row's position being its index.
            row.quantity = 100 + row.position;
        }
    }
    PopupLuckyWheel& Wheel() { return UI().popups->PopupLuckyWheel(); }
    // Sets the points before showing the wheel, so that the labels, the bar and the buttons are
    // worked out from them.
    void Open(int points) {
        PlayerData().luckyWheelItemEatCount = points;
        Wheel().Show();
        game->Wait(1);
    }
    /// The segment nearest the pointer at the top of the wheel.
    int SegmentUnderPointer() {
        int best = 0;
        for (int i = 0; i < LuckyWheelConfig::kSegments; ++i) {
            // Higher up means a larger y. The strict comparison keeps the lower index on a tie.
            if (Wheel().items[i]->node().Position().y > Wheel().items[best]->node().Position().y) best = i;
        }
        return best;
    }
};

TEST_F(LuckyWheelTest, ThePointsShowWhatIsLeftTowardsTheNextSpinAndSpinsNeedThirty) {
    Open(29);
    EXPECT_THAT(game->Texts(), Contains("29/30"));
    EXPECT_FALSE(game->CanReach("btnFree"));
    EXPECT_FALSE(game->CanReach("btnAds")) << "only points buy a spin";
    EXPECT_TRUE(Wheel().outOfSpinObj->ActiveSelf());
    Wheel().Hide();
    // 75 points are two spins of 30 with 15 over: the label reads 15/30, the spin count 2, and the
    // bar is 15 / 30 = 0.5 full.
    Open(75);
    EXPECT_THAT(game->Texts(), Contains("15/30"));
    EXPECT_THAT(game->Texts(), Contains("2"));
    EXPECT_FLOAT_EQ(Wheel().imgLuckyWheelProgress->fillAmount, 0.5f);
}

TEST_F(LuckyWheelTest, TheSegmentUnderThePointerIsTheOnePaidAndTheSpinCostsThirty) {
    // The second round turns a wheel that has been spun before, so an angle left over from the
    // first would show up as a wrong segment.
    for (const int spins : {1, 2}) {
        SCOPED_TRACE(spins);
        Open(75);
        const int gold = PlayerData().gold;
        game->TapWhenReady("btnFree");
        ASSERT_TRUE(game->WaitUntil([&] { return game->IsShowing("PopupGetReward"); }, 8));
        const int segment = Wheel()._rewardIndex;
        EXPECT_EQ(SegmentUnderPointer(), segment);
        EXPECT_TRUE(Wheel().items[segment]->light->ActiveSelf());
        // Checked before btnClaim is tapped: gold and points have already changed when the reward
        // shows. 75 - 30 leaves 45, enough for one more spin.
        EXPECT_EQ(PlayerData().gold, gold + 100 + segment);
        EXPECT_EQ(PlayerData().luckyWheelItemEatCount, 45);
        game->TapWhenReady("btnClaim");
        ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupGetReward"); }, 8));
        // The event count runs on through both rounds, so it equals the round number.
        EXPECT_EQ(Pushed("luckywheel_reward"), spins);
        EXPECT_TRUE(game->CanReach("btnFree")) << "back at the wheel, with a spin left";
        Wheel().Hide();
    }
}

TEST_F(LuckyWheelTest, AGameEndedMidSpinKeepsThePointsAndOneEndedAfterKeepsThePrize) {
    Open(30);
    const int gold = PlayerData().gold;
    game->TapWhenReady("btnFree");
    // The wheel must still be turning when the game ends. What is saved at this moment may hold
    // neither the charge nor the prize, so the restarted game has 30 points and the old gold.
    game->Wait(2);
    game->KillAndRestart();
    PayInGold();
    EXPECT_EQ(PlayerData().luckyWheelItemEatCount, 30);
    EXPECT_EQ(PlayerData().gold, gold);

    Open(30);
    game->TapWhenReady("btnFree");
    ASSERT_TRUE(game->WaitUntil([&] { return game->IsShowing("PopupGetReward"); }, 8));
    // Read before the game is ended, since the restarted game's gold is compared with this
    // segment's prize.
    const int segment = Wheel()._rewardIndex;
    game->Wait(0.2f);
    game->KillAndRestart();
    EXPECT_EQ(PlayerData().luckyWheelItemEatCount, 0);
    EXPECT_EQ(PlayerData().gold, gold + 100 + segment);
}

/// The wheel's own variant, in which it is on from the first moment of every start.
class LuckyWheelDayTest : public LevelFlowTest {
protected:
    // Notes whether the wheel came up unasked, then closes it so that each test begins with it
    // hidden; the note has to be taken before Hide. A failed ASSERT_ here keeps the test body from
    // running.
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(12);
        game->Run("variant AB_20241104_v3");
        ASSERT_TRUE(Game().isHaveLuckyWheel);
        game->Wait(1);
        m_isShownAtStart = Wheel().IsShow;
        Wheel().Hide();
        game->Wait(0.5f);
    }
    PopupLuckyWheel& Wheel() { return UI().popups->PopupLuckyWheel(); }
    static ScreenMapSaga& Map() { return Pool::Require<ScreenMapSaga>(); }
    LuckyWheelGroup& Entry() { return *Map().luckyWheelGroup; }
    void Restart() {
        game->Restart();
        game->Wait(1);
    }
    /// Wins tile-match level `level` by real taps and leaves its win screen by Next.
    void WinTiles(int level) {
        PlayerData().level = level;
        DealNextStartAsFirstPlay();
        RaiseEvent(EventList::GamePlay::NEW_GAME);
        // A visible level isn't enough: the wait also covers isPlaying, so that the solver's taps
        // don't come before play has begun.
        ASSERT_TRUE(game->WaitUntil([] { return IsTileLevelShown() && Pool::Require<TileMatchGroup>().isPlaying; }, 5));
        ASSERT_THAT(game->Run("solve"), testing::HasSubstr(R"("won":true)"));
        ASSERT_TRUE(Offers("btnNext"));
        game->Tap("btnNext");
    }
    /// Below the wheel's level, with the map's own level that can't be lower than the next goods-sort level.
    static void BelowTheWheel() {
        PlayerData().levelStuff = 3;
        PlayerData().sagaMapLevel = 4;
    }

    bool m_isShownAtStart = false;
};

TEST_F(LuckyWheelDayTest, TheWheelOpensByItselfAtTheFirstStartOfEachDayOnceItIsOpen) {
    EXPECT_TRUE(m_isShownAtStart) << "the first start with the wheel on";
    Restart();
    EXPECT_FALSE(Wheel().IsShow) << "a second start on the same day";

    // Twelve hours on from about 15:00 is 03:00 the next day, which also refills the day's turns.
    game->Away(12 * 3600.0);
    Restart();
    EXPECT_TRUE(Wheel().IsShow) << "the next day";
    EXPECT_EQ(PlayerData().luckyWheelInDay, Config().luckyWheelConfig->TotalTurn());
    Wheel().Hide();

    BelowTheWheel();
    // Zero makes the next start count as the first of a new day, so the level is the one thing
    // left to keep the wheel closed.
    PlayerData().lastTimeOpenGame = 0;
    Restart();
    EXPECT_FALSE(Wheel().IsShow) << "below the wheel's level";
}

TEST_F(LuckyWheelDayTest, TheDaysQueuedOffersWaitUntilTheWheelIsClosed) {
    game->Away(12 * 3600.0);
    Restart();
    ASSERT_TRUE(Wheel().IsShow);
    const PopupStack& queue = UI().popups->PopupStack();
    // Without this check an empty queue would pass for one that is waiting.
    ASSERT_FALSE(queue.popupStacks.empty()) << "a new day queues the shop's offers";
    EXPECT_FALSE(queue.isShow);
    EXPECT_EQ(game->Showing().back(), "PopupLuckyWheel");

    game->TapWhenReady("btnClose");
    ASSERT_TRUE(game->WaitUntil([&] { return queue.isShow; }, 3)) << "then the queue goes on";
    EXPECT_FALSE(Wheel().IsShow);
}

TEST_F(LuckyWheelDayTest, TheMapsEntryIsLockedBelowItsLevelAndItsTurnsComeBackAtMidnight) {
    Game().isHaveSagaMap = true;
    const LuckyWheelConfig& config = *Config().luckyWheelConfig;
    BelowTheWheel();
    RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP);
    game->Wait(1);
    ASSERT_TRUE(Entry().node().ActiveInHierarchy());
    EXPECT_TRUE(Entry().lockPanel->ActiveSelf());
    EXPECT_FALSE(game->CanReach("luckyWheelGroup"));
    EXPECT_THAT(game->Texts(), Contains(fmt::format("Level {}", config.unlockLevel)));

    // Open, with the day's turns used: the time panel counts down to midnight.
    PlayerData().levelStuff = PlayerData().sagaMapLevel = config.unlockLevel;
    PlayerData().luckyWheelInDay = 0;
    // Showing the map again has its entry take up the changed record. The level is exactly
    // unlockLevel, so this also checks that the limit itself counts as open.
    Map().Show();
    game->Wait(1);
    EXPECT_FALSE(Entry().lockPanel->ActiveSelf());
    EXPECT_TRUE(Entry().timePanel->ActiveSelf());
    EXPECT_FALSE(Entry().freePanel->ActiveSelf());
    EXPECT_TRUE(Entry().iconObj->ActiveSelf());
    EXPECT_TRUE(Entry().handObj->ActiveSelf()) << "the first time it opens";
    // Nine hours to midnight, less the few seconds played so far. Leaving off the last digit
    // allows for up to ten of them.
    EXPECT_THAT(Entry().textTime->text, testing::StartsWith("08:59:5"));

    // Nine hours in two parts: 32400 / 60 = 540 seconds running, then 32400 - 540 = 31860 away.
    // That is a little more than the countdown had left, so midnight passes during the absence.
    // The single Frame lets the entry notice it without another Show.
    game->Wait(9 * 3600.0f / 60);  // the game left running
    game->Away(9 * 3600.0 - 9 * 60);
    game->Frame();
    EXPECT_EQ(PlayerData().luckyWheelInDay, config.TotalTurn());
    EXPECT_TRUE(Entry().freePanel->ActiveSelf());
    EXPECT_TRUE(Entry().iconAnimationObj->ActiveSelf());

    game->Tap("luckyWheelGroup");
    EXPECT_TRUE(game->WaitUntil([&] { return Wheel().IsShow; }, 2));
    EXPECT_FALSE(Entry().handObj->ActiveSelf());
}

TEST_F(LuckyWheelDayTest, TheTileWinThatOpensTheWheelOffersItOnceAndTryLeadsToIt) {
    const LuckyWheelConfig& config = *Config().luckyWheelConfig;
    for (const bool hasMap : {false, true}) {
        SCOPED_TRACE(hasMap ? "with the map" : "without the map");
        Game().isHaveSagaMap = hasMap;
        // One win short of the unlock level, so this win is the one that opens the wheel.
        WinTiles(config.unlockLevel - 1);
        ASSERT_TRUE(Reaches("PopupUnlockLuckyWheel"));
        game->TapWhenReady("buttonTry");
        // With the map on, Try leads to the map, where the entry still has to be tapped; without
        // it the wheel comes up directly.
        if (hasMap) {
            ASSERT_TRUE(Reaches("ScreenMapSaga"));
            game->TapWhenReady("luckyWheelGroup");
        }
        EXPECT_TRUE(game->WaitUntil([&] { return Wheel().IsShow; }, 3));
        Wheel().Hide();
        game->Wait(1);
        // Step 0 lets the offer come again, both in the next round and for the Later case after
        // the loop.
        PlayerData().stepUnlockLuckyWheel = 0;
    }
    // Later leads on as Next would have, and once the wheel has been spun the offer is over.
    WinTiles(config.unlockLevel - 1);
    game->TapWhenReady("buttonLater");
    EXPECT_TRUE(game->WaitUntil([] { return IsTileLevelShown(); }, 8)) << "the next tile level";
    // Stands in for a wheel that has been spun, so no spin is needed here.
    PlayerData().stepUnlockLuckyWheel = 3;
    WinTiles(config.unlockLevel - 1);
    // That a popup is missing means something only after the time in which it would have come.
    game->Wait(3);
    EXPECT_FALSE(game->IsShowing("PopupUnlockLuckyWheel"));
}

}  // namespace
}  // namespace Qelv
