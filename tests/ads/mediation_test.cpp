#include "ads/hub_test.h"
#include "services/ads/ecpm_ads_module.h"

namespace Qelv {
namespace {

using Mediation = HubTest;
using enum AdsEnum;

TEST_F(Mediation, ThreeFailuresAreRetriedAtOnceAndTheLoadLoopDoesTheRest) {
    device->Script("ads", "no-fill");
    Wake();
    Wait(2);
    // Four lines are the first load and its three retries.
    EXPECT_EQ(LinesWith("InterstitialAd_OnAdFailedToLoad"), 4);
    EXPECT_EQ(LinesWith("RewardedAdsView_OnAdFailedToLoad"), 4);

    device->Script("ads", "ok");
    Wait(1.5f);
    EXPECT_TRUE(hub->IsCanShowFullAds());
    EXPECT_TRUE(hub->IsRewardLoaded());
}

TEST_F(Mediation, AlternativeUnitsTakeTurnsAfterFailuresAndAShowGoesBackToTheFirst) {
    Restart(R"({"iosPaths":true})");
    // The blanks round the first unit must be trimmed, as the "A" expected below shows.
    for (const char* unit : {" A ", "B"})
        config->listApplovinHackConfig.push_back({unit, {.ios = {.interstitialID = unit}}});
    device->Script("ads", "no-fill");
    Wake();
    while (LinesWith("Reload full ad") == 0) Frames();
    EXPECT_EQ(hub->Ads().GetInfo(INTERSTITIAL), "B");

    device->Script("ads", "watched");
    Frames(2);
    // The show uses the ad loaded from B, so its revenue is reported for B, while the next load
    // already goes back to A.
    hub->ShowFullAds("", {});
    Frames(2);
    EXPECT_EQ(hub->Ads().GetInfo(INTERSTITIAL), "A");
    EXPECT_THAT(Received("social", "rev_full_ad"), testing::ElementsAre(testing::HasSubstr(R"("ad_unit_id":"B")")));
}

TEST_F(Mediation, AFailedBidStillLoadsAndABlankKeyNeverStarts) {
    device->Script("bidding", "fail");
    Start();
    EXPECT_TRUE(hub->IsCanShowFullAds());

    Restart();
    // Set between the restart and the start, because the hub is given the configuration when it
    // wakes.
    config->ApplovinConfig.android.appID = "  ";
    Start();
    EXPECT_EQ(Heard(EventList::Service::INIT_AD_DONE), 0);
    EXPECT_FALSE(hub->IsCanShowFullAds());
}

// The second interstitial is refused and its callback runs straight away, before the rewarded ad
// asked for after it pays out.
TEST_F(Mediation, ACallbackMayStartTheNextShow) {
    Start();
    std::string order;
    hub->ShowFullAds("", [&] {
        order += "closed ";
        hub->ShowFullAds("", [&] { order += "refused "; });
        hub->ShowRewardAds([&] { order += "rewarded"; }, {}, 0);
    });
    Frames(5);
    EXPECT_EQ(order, "closed refused rewarded");
}

/// Loads only when it has fill, and remembers being shown.
struct PricedAds : IAdsService {
    PricedAds(double ecpm, bool hasFill) : ecpm(ecpm), hasFill(hasFill) {}
    std::string GetInfo(AdsEnum) const override { return "unit"; }
    bool IsAcceptGDPR() const override { return true; }
    // The callback is ignored, so the chooser can learn of a load only through IsLoaded.
    void Load(AdsEnum, AdsCallback) override { isLoaded = hasFill; }
    void Show(AdsEnum, AdsCallback) override { ++shows; }
    bool IsLoaded(AdsEnum) const override { return isLoaded; }
    double GetEcpm(AdsEnum) const override { return ecpm; }
    float GetBannerHeight() const override { return 0; }

    double ecpm;
    bool hasFill, isLoaded = false;
    int shows = 0;
};

TEST_F(Mediation, TheChooserLoadsDownItsListAndShowsTheBestReadyAd) {
    PricedAds usual(1, true), empty(9, false), good(5, true), spare(3, true);
    EcpmAdsModule chooser(Scene::Create("Runner").Add<Component>(), usual, {&empty, &good, &spare});
    chooser.Load(REWARD, {});
    chooser.SetUseEcpm(REWARD, true);
    chooser.Load(REWARD, {});
    chooser.Show(REWARD, {});
    // The listed networks have had no time to load yet, so the usual one steps in.
    EXPECT_EQ(usual.shows, 1);

    Wait(10);
    // `empty` has the highest price but no fill, so the walk goes on to `good` at 5 and stops
    // there. `spare` is never asked to load.
    chooser.Show(REWARD, {});
    EXPECT_EQ(good.shows, 1);
    EXPECT_FALSE(spare.isLoaded);
}

}  // namespace
}  // namespace Qelv
