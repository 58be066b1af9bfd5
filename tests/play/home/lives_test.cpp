/*
 * Plays the game from its home screen to check how lives are spent, come back with time and are
 * refilled by a video or by gold. The fixture starts every test at home with five lives. The tests
 * spend them by giving up levels or straight through the controller, then move the clock with
 * Away. The expected counts and countdowns follow from one life per 15 minutes.
 */
#include "features/lives/live_controller.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr double kMinute = 60;

class LivesTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(2);
        Game().isHaveLiveV2 = false;
        PlayerData().lives = 5;
    }
    // Ends when UseLive has brought the count to zero, so call it while lives can be spent: during
    // unlimited time UseLive leaves the count alone and the loop would not finish.
    void SpendAll() {
        while (PlayerData().lives > 0) LiveController().UseLive();
    }
    void Away(double minutes) {
        game->Away(minutes * kMinute);
        // The extra tenth of a second lets the game act on its return, and it shows in the
        // expected times: 14 of 15 minutes gone leave just under a minute, read as 00:59.
        game->Wait(0.1f);
    }
};

TEST_F(LivesTest, FiveLevelsGivenUpCloseTheWayUntilLivesHaveComeBack) {
    for (int left = 4; left >= 0; --left) {
        StartLevel(*game);
        game->TapWhenReady(Game().isHelperV2 ? "m_btnSetting" : "btnSettings");
        game->TapWhenReady("btnMap");
        game->TapWhenReady("btnExit");
        ASSERT_TRUE(Reaches("ScreenDecoration"));
        ASSERT_EQ(PlayerData().lives, left);
    }
    game->TapWhenReady("btnPlay");
    ASSERT_TRUE(Reaches("PopupOutOfLive"));
    game->TapWhenReady("btnClose");
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration"));

    Away(100);
    EXPECT_EQ(PlayerData().lives, 5);
    EXPECT_THAT(game->Texts(), Contains("MAX"));
    game->TapWhenReady("btnPlay");
    EXPECT_TRUE(Reaches("ScreenInGameStuffMode"));
}

TEST_F(LivesTest, TimeCountsFromLeavingTheMaximumAndAPartIntervalIsDropped) {
    Away(600);
    SpendAll();
    Away(14);
    EXPECT_EQ(PlayerData().lives, 0);
    EXPECT_EQ(LiveController().StringTimeout, "00:59");
    // This makes 40 minutes in all: two full intervals give two lives and the other 10 minutes are
    // dropped, so the countdown reads 14:59 and not 04:59.
    Away(26);
    EXPECT_EQ(PlayerData().lives, 2);
    EXPECT_EQ(LiveController().StringTimeout, "14:59");
}

TEST_F(LivesTest, LivesTurnedOnWhileTheGameRunsComeBackAsTheyAreSpent) {
    // This variant starts without lives; the flag editor then turns them on.
    Do("variant AB_20240625_v2");
    ASSERT_FALSE(Game().isHaveLive);
    Do("set game.isHaveLive true");
    SpendAll();
    Away(31);
    EXPECT_EQ(PlayerData().lives, 2);
    EXPECT_EQ(LiveController().StringTimeout, "14:59");
}

TEST_F(LivesTest, UnlimitedTimeSuspendsSpendingAndItsLivesArriveAfterIt) {
    SpendAll();
    PlayerData().lives = 1;
    PlayerData().AddLiveUnlimitTime(75 * kMinute);
    LiveController().UseLive();
    Away(1);
    EXPECT_EQ(LiveController().StringTimeout, "73:59");
    Away(70);
    EXPECT_EQ(PlayerData().lives, 1);
    // At 76 minutes the unlimited time is over and the intervals that passed during it are paid
    // together: 1 life and at least 4 more reach the maximum of 5.
    Away(5);
    EXPECT_EQ(PlayerData().lives, 5);

    // With the best level at 0 UseLive takes nothing.
    PlayerData().bestLevelStuff = 0;
    LiveController().UseLive();
    EXPECT_EQ(PlayerData().lives, 5);
}

TEST_F(LivesTest, AVideoGivesOneLifeAndGoldAllOfThemWithoutStartingALevel) {
    SpendAll();
    game->TapWhenReady("btnPlay");
    game->TapWhenReady("btnAddItemAds");
    ASSERT_TRUE(Offers("btnPlay"));
    EXPECT_EQ(PlayerData().lives, 1);

    PlayerData().isUpgradeLive = true;
    PlayerData().gold = 1700;
    game->TapWhenReady("m_btn_LiveAdd");
    EXPECT_THAT(game->Texts(), Contains("+8"));
    game->TapWhenReady("btnAddItemGold");
    game->Wait(1);
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration"));
    // The label offers +8 while one life is left, yet the count stops at 8 and not 9. The refill
    // costs 1600 of the 1700 gold.
    EXPECT_EQ(PlayerData().lives, 8);
    EXPECT_EQ(PlayerData().gold, 100);
    EXPECT_EQ(Pushed("lives_popup"), 2);
}

TEST_F(LivesTest, TooLittleGoldOpensTheShopAndClosingItComesBack) {
    SpendAll();
    game->TapWhenReady("btnPlay");
    game->TapWhenReady("btnAddItemGold");
    ASSERT_TRUE(Reaches("PopupShop"));
    game->Wait(1);
    game->TapWhenReady("btnClose");
    ASSERT_TRUE(Offers("btnAddItemGold"));
    EXPECT_EQ(PlayerData().lives, 0);
    game->TapWhenReady("btnClose");
    EXPECT_TRUE(Offers("btnPlay"));
    EXPECT_TRUE(Offers("m_btnShop", 1));
}

}  // namespace
}  // namespace Qelv
