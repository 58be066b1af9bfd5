#include "ads/ads_break_controller.h"
#include "ads/hub_test.h"
#include "modes/game_play_group.h"
#include "platform/standins/ads/test_ad_views.h"
#include "services/ads/banner_ads_ui.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

class AdRules : public HubTest {
protected:
    void StartPastTheLevelGate() {
        // The level is set to the gate itself, the lowest value that passes, so taking one off is
        // enough to be too early.
        Start();
        Shared::PlayerData().bestLevelStuff = Shared::Game().LevelStartSFA;
    }
    bool IsBannerShowing() {
        // Gives a change of the banner two frames to reach the scene before it is searched.
        Frames(2);
        return Scene::Find<platform::BannerAdView>() != nullptr;
    }
};

TEST_F(AdRules, AnInterstitialsCloseCallbackRunsOnceInEveryCase) {
    const std::tuple<const char*, bool, Action> cases[] = {
        {"shown", true, [] {}},
        {"no fill", false, [&] { device->Script("ads", "no-fill"); }},
        {"display fails", false, [&] { device->Script("ads", "fail"); }},
        {"offline", false, [&] { device->Script("network", "off"); }},
        {"too early a level", false, [] { --Shared::PlayerData().bestLevelStuff; }},
        {"too soon", false, [&] { hub->ResetTimeShowFullAds(); }},
        {"ads removed", false, [&] { hub->ActiveNoAds(true); }},
    };
    // The arranging lambdas read `device` and `hub` through the fixture when they run, so they act
    // on the objects made after the restart.
    for (const auto& [name, isShown, arrange] : cases) {
        Restart();
        StartPastTheLevelGate();
        // The "shown" case passes right after the start, so this delay holds an ad back only once
        // the timer has been reset, as in "too soon".
        Shared::Game().timeDelayFullAds = 30;
        arrange();
        std::string calls;
        ads->ShowFullAdsWithTime(
            0, [&] { calls += "close"; }, [&] { calls += "shown "; });
        Wait(4);
        // Comparing the whole text catches a missing call, a second one and a wrong order alike.
        EXPECT_EQ(calls, isShown ? "shown close" : "close") << name;
    }
}

// An ad closed early runs neither callback, while one that fails or has no fill runs the second.
// The daily task event is heard once for a paid reward and not at all otherwise.
TEST_F(AdRules, ARewardIsPaidOnlyForAWatchedAd) {
    for (const auto& [outcome, expected] :
         {std::pair{"watched", "paid"}, {"closed-early", ""}, {"fail", "skipped"}, {"no-fill", "skipped"}}) {
        Restart();
        Start();
        device->Script("ads", outcome);
        std::string calls;
        ads->ShowRewardAds([&] { calls += "paid"; }, [&] { calls += "skipped"; });
        Wait(1);
        EXPECT_EQ(calls, expected) << outcome;
        EXPECT_EQ(Heard(EventList::DailyTask::UPDATE_TASK), calls == "paid") << outcome;
    }
}

TEST_F(AdRules, ARewardedAdEarlyInTheRunStillPutsOffTheNextInterstitial) {
    Start();
    Shared::Game().timeDelayFullAds = 30;
    hub->ShowRewardAds({}, {}, 60);
    // Checked on both sides of the 30 seconds: held back at 29, allowed at 31.
    Wait(29);
    EXPECT_FALSE(hub->IsCanShowFullAdsWithTime(60));
    Wait(2);
    EXPECT_TRUE(hub->IsCanShowFullAdsWithTime(60));
}

TEST_F(AdRules, TheBannerFollowsTheOverrideButNeverShowsWithAdsRemoved) {
    Wake();
    // Asked for before the first frame, so the refusal must still hold once the ads have loaded.
    ads->ActiveBanner(false);
    Frames(10);
    EXPECT_FALSE(IsBannerShowing());
    ads->ActiveBanner(true);
    // The hub is told to hide the banner last, yet the controller's override keeps it up.
    hub->SetActiveBanner(AdsEnum::BANNER_BOTTOM, false);
    EXPECT_TRUE(IsBannerShowing());
    hub->ActiveNoAds(true);
    EXPECT_FALSE(IsBannerShowing());
    ads->ActiveBanner(true);
    EXPECT_FALSE(IsBannerShowing());
}

// The screen is centred on the origin, so its bottom is at -1000 and the bar, 20 above it, starts
// at -980. The bar is moved up by the strip's height; the body gives up that height at its lower
// edge and keeps its top at 1000.
TEST_F(AdRules, AStripKeepsItsLayoutAboveItself) {
    Start();
    Node& screen = Scene::Create("Screen").SetSize({1000, 2000});
    Node& bar = screen.AddChild().Place(anchor::Bottom, {0, 20}, {500, 100}).SetPivot(anchor::Bottom);
    Node& body = screen.AddChild().Stretch();
    BannerAdsUI& strip = AddBannerStrip(screen).KeepAbove(bar).KeepAbove(body);

    const auto expectHeight = [&](float asked, float height) {
        strip.SetSize(asked);
        EXPECT_NEAR(bar.WorldRect().min.y, -980 + height, 0.01) << asked;
        EXPECT_NEAR(body.WorldRect().min.y, -1000 + height, 0.01) << asked;
        EXPECT_NEAR(body.WorldRect().max.y, 1000, 0.01) << asked;
    };
    // The height asked for is kept within limits: 50 becomes 100, and 500 becomes 400.
    expectHeight(50, 100);
    expectHeight(500, 400);
    Shared::PlayerData().isNoAds = true;
    expectHeight(200, 0);
    strip.isFixSize = true;
    // A fixed strip takes 150 whatever is asked, and keeps its place even with ads removed.
    expectHeight(200, 150);
    Shared::Game().isHaveNavigation = true;
    // With a navigation bar the fixed strip takes the asked height again.
    expectHeight(231, 231);
}

TEST_F(AdRules, TheEndScreenFollowsTheResultRecordedWhenTheLevelClosed) {
    Start();
    auto& root = Scene::Create("GamePlay").Add<GamePlayGroup>();
    Pool::Set(root);
    // The recorded result and the live one are made to disagree, so the event heard tells which of
    // them was read.
    root.isClosedLevelWon = true;
    ASSERT_FALSE(root.IsWin());
    RaiseEvent(EventList::GamePlay::END_LEVEL_ADS);
    EXPECT_EQ(Heard(EventList::GamePlay::SHOW_LEVEL_WIN), 1);
    EXPECT_EQ(Heard(EventList::GamePlay::SHOW_LEVEL_LOSE), 0);
}

TEST_F(AdRules, TheEndOfADailyChallengeGoesOnToTheNextLevelOnceWhetherOrNotAnInterstitialShows) {
    // Before the gate no interstitial can show, so both ways to the next level are covered.
    for (const bool isPastTheGate : {false, true}) {
        Restart();
        isPastTheGate ? StartPastTheLevelGate() : Start();
        RaiseEvent(EventList::GamePlay::END_LEVEL_ADS_DAILY_CHALLENGE);
        Wait(4);
        EXPECT_EQ(Heard(EventList::GamePlay::NEW_GAME), 1) << isPastTheGate;
    }
}

TEST_F(AdRules, AnAdBreakNeedsHalfAMinuteAwayAndAMinuteOfPlay) {
    StartPastTheLevelGate();
    Shared::Game().isHaveAdsBreak = true;
    int breaks = 0;
    Scene::Create("AdsBreak").Add<AdsBreakController>().showAdBreak = [&](const Action& onDone) {
        ++breaks;
        onDone();
    };

    struct Step {
        int played, away, breaksSoFar;
    };
    // Played time adds up since the last break, and time away does not count towards it. After the
    // break in the second step, 20 played is too little even with 40 away; at 40 played the 10
    // away are too short; at 70 played and 40 away the second break comes. The first break needs
    // no play before it.
    for (const Step step : {Step{0, 29, 0}, {0, 30, 1}, {20, 40, 1}, {20, 10, 1}, {30, 40, 2}}) {
        clock.local = clock.local.AddSeconds(step.played);
        runtime->SetFocus(false);
        clock.local = clock.local.AddSeconds(step.away);
        runtime->SetFocus(true);
        Wait(1.1f);
        EXPECT_EQ(breaks, step.breaksSoFar) << step.played << " played, " << step.away << " away";
    }
}

TEST_F(AdRules, AFailureAfterAnInterstitialDoesNotKeepItsScreenWaiting) {
    Start();
    bool isClosed = false;
    // The second callback fails on purpose, and the first must still run.
    hub->ShowFullAds([&] { isClosed = true; }, [] { Fail("broken"); }, {}, "win_screen");
    Frames(3);
    EXPECT_TRUE(isClosed);
    expectedFailures = 1;
}

TEST_F(AdRules, ThePlaceholderIsAsHighAsTheBannerAndMoreOnATallScreen) {
    Start();
    hub->ShowWhiteBanner();
    // A height of 131.25 raised by a fifth is 157.5.
    EXPECT_NEAR(Scene::Find<BannerAds>()->node().SizeDelta().y, 1.2f * 131.25f, 0.5f);
}

}  // namespace
}  // namespace Qelv
