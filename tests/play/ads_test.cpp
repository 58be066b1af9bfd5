/*
 * Runs the game through a driver and checks when ads may appear, what they pay and what stands
 * still behind them. A typical test jumps to a level, asks the shared ads controller for an ad,
 * lets time pass with Wait and closes the ad by its button. The waits sit close to the limits
 * under test, so changing one can change what a test proves.
 */
#include "ads/ads_controller.h"
#include "core/core.h"
#include "level_bot.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "play/play_test.h"

namespace Qelv {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Ads : public PlayTest {
protected:
    static bool AskForInterstitial() { return Shared::AdsController().ShowFullAdsWithTime(0, {}); }
    // The callback raises the counter, so a test can tell an ad that paid from one that was merely
    // closed.
    void AskForReward() {
        Shared::AdsController().ShowRewardAds([this] { ++rewards; });
    }
    // The short wait after the tap is part of the timings that the tests below count on.
    void CloseAd() {
        game->TapWhenReady("btnCloseAd");
        game->Wait(0.1f);
    }

    int rewards = 0;
};

TEST_F(Ads, ANewInstallWaitsForAcceptOnce) {
    game = std::make_unique<Driver>(Driver::Options{.dataDir = dataDir});
    game->Wait(10);
    EXPECT_THAT(game->Showing(), IsEmpty());
    EXPECT_EQ(Do("events"), R"({"ok":true,"events":[]})");

    game->Tap("btnAccept");
    game->Wait(1);
    EXPECT_THAT(game->Showing(), Not(IsEmpty()));
    EXPECT_THAT(Do("events"), HasSubstr(R"("name":"AB_Version")"));

    // The answer has to survive a killed process, so the button may not come back.
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_FALSE(game->CanReach("btnAccept"));
    EXPECT_THAT(game->Showing(), Not(IsEmpty()));
}

TEST_F(Ads, InterstitialsBeginAtBestLevelFourAndKeepTwoMinutesApart) {
    Start().SkipToLevel(4);
    EXPECT_FALSE(AskForInterstitial());

    game->SkipToLevel(5);
    ASSERT_TRUE(AskForInterstitial());
    game->Wait(2.9f);
    EXPECT_THAT(game->Buttons(), IsEmpty());
    CloseAd();

    // Counted from the tap on the close button, 0.1 + 119 seconds is just short of two minutes,
    // and one second more is just past it.
    game->Wait(119);
    EXPECT_FALSE(AskForInterstitial());
    game->Wait(1);
    EXPECT_TRUE(AskForInterstitial());
}

TEST_F(Ads, ARewardedAdPaysOnlyWhenWatchedAndSaysWhenThereIsNone) {
    Start().SkipToLevel(5);
    AskForReward();
    // Closed at 4.5 seconds the ad pays nothing, closed at 5.1 it pays.
    game->Wait(4.5f);
    EXPECT_THAT(game->Texts(), Contains("Test ad"));
    CloseAd();
    EXPECT_EQ(rewards, 0);

    AskForReward();
    game->Wait(5.1f);
    CloseAd();
    EXPECT_EQ(rewards, 1);

    Do("service ads no-fill");
    AskForReward();
    game->Wait(0.5f);
    EXPECT_THAT(game->Texts(), Contains("The ads is not ready"));
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, TheBannerLeavesTheLevelsControlsFree) {
    Start().SkipToLevel(30);
    StartLevel(*game);
    game->Wait(2);
    const auto buttons = game->Buttons();
    const auto banner = std::ranges::find(buttons, "btnBannerAd", &Driver::Reachable::name);
    ASSERT_NE(banner, buttons.end());
    ASSERT_GT(buttons.size(), 2u);
    for (const auto& [name, centre, size] : buttons) {
        if (name == banner->name) continue;
        // Two boxes are clear of each other vertically when their centres are at least half their
        // summed heights apart: 80 for heights of 100 and 60.
        EXPECT_GE(std::abs(centre.y - banner->position.y), (size.y + banner->size.y) / 2) << name;
    }
}

TEST_F(Ads, AReturnToALevelBringsAnAdBreakThatPaysAndLetsPlayGoOn) {
    Start().SkipToLevel(30);
    StartLevel(*game);
    Shared::Game().isHaveAdsBreak = true;
    const int gold = Shared::PlayerData().gold;
    game->Wait(61);
    game->Away(31);
    CloseAd();
    game->Wait(5);
    EXPECT_GT(Shared::PlayerData().gold, gold);
    EXPECT_FALSE(Qelv::StuffMode::Board().IsPauseGame());
    EXPECT_TRUE(game->CanReach("m_btnSetting"));
}

TEST_F(Ads, TheLevelClockStandsUnderAFullScreenAd) {
    Start().SkipToLevel(5);
    StartLevel(*game);
    StuffModeGroup& board = Qelv::StuffMode::Board();
    board.StartGameManual();

    const Action shows[] = {[] { Shared::AdsController().ShowFullAds({}, {}); }, [&] { AskForReward(); }};
    for (const Action& show : shows) {
        const float before = board.m_timePlay;
        show();
        game->Wait(20);
        CloseAd();
        game->Wait(1);
        // The clock counts down, so the difference is the time played: the 0.1 second in CloseAd
        // and the second after it, but none of the 20 under the ad.
        EXPECT_NEAR(before - board.m_timePlay, 1.1f, 0.1f);
    }
}

}  // namespace
}  // namespace Qelv
