// What every showing of an ad needs, and the loops that keep ads loaded.

#include "core/core.h"
#include "platform/device/device_info.h"
#include "platform/platform.h"
#include "services/ads/banner_ads_ui.h"
#include "services/ads/mediation_module.h"
#include "services/hub/hub_modules.h"
#include "tracking/ad_events.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

// Pause between two load requests of one loop when the ad type has no alternative units.
constexpr float kLoadSeconds = 3;
/// Alternative units are given longer, since each failure already moves on to the next.
constexpr float kLoadSecondsWithAlternatives = 20;
/// Ads are reported by their number only below this.
constexpr int kNumberedAdLimit = 100;
// Together with the limit above this gives the 5th, 10th and so on up to the 95th rewarded ad; the
// 100th is already outside it.
constexpr int kNumberedRewardStep = 5;

// Every time kept in lastFullAdsTime is on this clock, so compare that field with nothing else.
double Now() {
    return engine::Time::RealSinceStart();
}

// The toast is a courtesy. Its failure is logged and goes no further, so ShowRewardAds, which has
// already run the skip callback by then, still returns normally.
void ToastAdsNotReady() {
    try {
        Pool::Get<ToastGroup>().Notify().ShowAdsNotReady();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

}  // namespace

// Needs the ad service in place. The banner is requested once, and SetActiveBanner then shows or
// hides it by the stored setting, while the two loops keep asking for full-screen ads.
void ServicesController::StartAds() {
    Ads().Load(bannerPos, {});
    SetActiveBanner(bannerPos, true);
    StartRoutine(IE_LoadAd(AdsEnum::INTERSTITIAL));
    StartRoutine(IE_LoadAd(AdsEnum::REWARD));
}

// Runs without end, one routine for each ad type. Whether there are alternative units is looked up
// only once, before the loop, so the pause stays the same from then on.
Routine ServicesController::IE_LoadAd(AdsEnum adsEnum) {
    const auto* mediation = dynamic_cast<const ApplovinModule*>(&Ads());
    const bool hasAlternatives = mediation && mediation->IsHaveApplovinHack(adsEnum);
    while (true) {
        // Removing ads stops the loading of interstitials but not of rewarded ads. The loop itself
        // goes on, so loading resumes within one pause if the setting is turned off again.
        if (adsEnum != AdsEnum::INTERSTITIAL || !Data().isNoAds) Ads().Load(adsEnum, {});
        co_await RealSeconds(hasAlternatives ? kLoadSecondsWithAlternatives : kLoadSeconds);
    }
}

bool ServicesController::IsNoAds() {
    return config->IsNoAds || Data().isNoAds;
}

bool ServicesController::IsConfigNoAds() const {
    Log::Info("config:" + FullTypeName(TypeKey<ServicesConfig>()));
    return config->IsNoAds;
}

void ServicesController::ActiveNoAds(bool isActive) {
    // Every start hands in the stored setting again, before the first frame: then the disk is not waited for.
    if (std::exchange(Data().isNoAds, isActive) != isActive) {
        SaveData();
    } else {
        SaveDataInBackground();
    }
    // Must come after the new value is stored, since SetActiveBanner reads Data().isNoAds to
    // decide.
    SetActiveBanner(AdsEnum::BANNER_BOTTOM, !isActive);
}

void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive) {
    const bool isWanted = isCustomActiveBanner ? customActiveBannerStatus : isActive;
    // The && binds before the ?:, so the banner is shown only when it is wanted and ads are not
    // removed; each other case hides it.
    isWanted && !Data().isNoAds ? Ads().Show(bannerType, {}) : Ads().Hide(bannerType);
}

void ServicesController::ShowWhiteBanner() {
    // Tall screens get a fifth more, except on these models.
    constexpr std::string_view kModelsWithoutExtra[] = {"iPhone10,3", "iPhone10,6", "iPhone11,2"};
    // A screen of 1080 by 2400 counts as tall, since 2400 is above 2160; one of 1080 by 1920 does
    // not.
    const bool needsExtra =
        Screen::Height() > 2 * Screen::Width() &&
        std::ranges::count(kModelsWithoutExtra, platform::Platform::Current().Device().Model()) == 0;

    Node& sheet = Shared::UI().PanelEffect;
    const float pixels = Ads().GetBannerHeight();
    // The ad service gives the height in screen pixels, while the sheet has units of its own. On a
    // screen 2400 high with a sheet 1200 high the scale is 2, so a banner of 150 pixels becomes 75
    // units, or 90 with the extra fifth.
    const float scale = Screen::Height() / sheet.Size().y;
    Log::Info(fmt::format("Banner height: {}, canvas scale: {}", pixels, scale));
    BannerAds::Create(sheet).SetBannerHeight((needsExtra ? 1.2f : 1) * pixels / scale);
}

// --- Interstitials

bool ServicesController::IsCanShowFullAds() {
    return Ads().IsLoaded(AdsEnum::INTERSTITIAL);
}

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    return IsCanShowFullAds() && IsFullAdsDue(timeCondition);
}

// Without an earlier time an ad is due at once. The limit is inclusive: after an ad at 100 and
// with a spacing of 30, the next is due from 130 on.
bool ServicesController::IsFullAdsDue(float timeCondition) const {
    return !lastFullAdsTime || Now() - *lastFullAdsTime >= timeCondition;
}

void ServicesController::ResetTimeShowFullAds() {
    lastFullAdsTime = Now();
}

void ServicesController::ShowFullAds(const std::string& position, Action closeCallback) {
    ShowFullAds(std::move(closeCallback), {}, {}, position);
}

void ServicesController::ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback,
                                     const std::string& position) {
    // Holds its own copy of the callback because the ad's answer may come after this method has
    // returned. The player's record is told before the caller goes on.
    const auto finish = [closeCallback] {
        Shared::PlayerData().OnShowInterAdsDone();
        Invoke(closeCallback);
    };
    // With ads removed neither canShowCallback nor cantShowCallback runs, only the closing step.
    if (IsNoAds()) {
        Log::Info("show full ads");
        return finish();
    }
    // Everything is captured by value, the position string included, since the caller's references
    // may be gone when the answer comes.
    Ads().Show(AdsEnum::INTERSTITIAL, [=, this](const AdsEventArgs& result) {
        // The screen that asked waits for `finish`, so nothing before it may keep that from running.
        Guard("an interstitial's result", [&] {
            // Reporting comes before the callbacks, so canShowCallback already finds the new count
            // and the restarted spacing.
            if (result.isSuccess) OnFullAdsShown(position);
            Invoke(result.isSuccess ? canShowCallback : cantShowCallback);
        });
        finish();
    });
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition, const std::string& position, Action closeCallback) {
    return ShowFullAdsWithTime(timeCondition, std::move(closeCallback), {}, position);
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback,
                                             const std::string& position) {
    // A refusal runs closeCallback directly, without the OnShowInterAdsDone step that ShowFullAds
    // puts before it.
    if (IsNoAds() || !IsFullAdsDue(timeCondition)) {
        Invoke(closeCallback);
        return false;
    }
    ShowFullAds(std::move(closeCallback), std::move(canShowCallback), {}, position);
    // True means that the request was passed on, not that an ad appeared; the answer comes through
    // the callbacks.
    return true;
}

void ServicesController::OnFullAdsShown(const std::string& position) {
    // This push raises the count that is read below, so the number sent with PUSH_SHOW_INTER
    // includes the current ad and runs from 1 to 99.
    PushEvent(kShowFullAd, position, 1, {}, nullptr);
    if (!position.empty()) PushEvent(TrackingEvent::inter_ads_general{position});
    ResetTimeShowFullAds();
    const int count = GetEventCount(kShowFullAd);
    if (count < kNumberedAdLimit) RaiseEvent(EventList::Service::PUSH_SHOW_INTER, {this, count});
}

// --- Rewarded ads

bool ServicesController::IsRewardLoaded() {
    return !isEditor && Ads().IsLoaded(AdsEnum::REWARD);
}

void ServicesController::ShowRewardAds(Action closeCallback, Action skipCallback, float timeCondition) {
    // Here the reward is granted without an ad. The stored isNoAds is not enough for that: it
    // removes interstitials and banners, while rewarded ads have isNoAdsReward.
    if (isEditor || config->IsNoAds || Data().isNoAdsReward) return Invoke(closeCallback);
    if (!IsRewardLoaded()) {
        Invoke(skipCallback);
        return ToastAdsNotReady();
    }
    Log::Info("Show reward ads");
    // An SDK loads and expires ads on threads of its own, so its answer may have changed by now.
    if (!IsRewardLoaded()) {
        // The reward callback goes in as canShowCallback, not as closeCallback, so that it is run
        // for an interstitial that was shown and the skip callback for one that failed.
        return Data().isInterFallbackForReward ? ShowFullAds({}, closeCallback, skipCallback, {})
                                               : Invoke(skipCallback);
    }
    Ads().Show(AdsEnum::REWARD, [=, this](const AdsEventArgs& result) {
        // Count and spacing follow isSuccess alone, whatever isSkip says. Guard keeps a failure in
        // the reporting from holding up the callback below.
        if (result.isSuccess) Guard("a rewarded ad's result", [&] { OnRewardAdsShown(timeCondition); });
        Invoke(result.isSuccess && !result.isSkip ? closeCallback : skipCallback);
    });
}

void ServicesController::OnRewardAdsShown(float timeCondition) {
    // Back-dates the last interstitial so that exactly timeDelayFullAds of the spacing is left. At
    // 200, with a spacing of 30 and a delay of 10, this gives 180, and IsFullAdsDue(30) turns true
    // at 210.
    const double leavingFullDelay = Now() - timeCondition + Shared::Game().timeDelayFullAds;
    // The later time wins, so a rewarded ad can put the next interstitial off but never bring it
    // forward. If the last one was at 195 in that example, 195 stays and the next is due at 225.
    lastFullAdsTime = std::max(lastFullAdsTime.value_or(leavingFullDelay), leavingFullDelay);

    // Pushed before the count is read, so that the fifth ad itself sends "reward_5".
    PushEvent(kShowRewardAd);
    const int count = GetEventCount(kShowRewardAd);
    if (count < kNumberedAdLimit && count % kNumberedRewardStep == 0) PushEvent(fmt::format("reward_{}", count));
}

}  // namespace Qelv
