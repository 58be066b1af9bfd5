/*
 * Runs banner, interstitial and rewarded ads through the mediation SDK, with bids from a second
 * SDK attached to some loads. Init picks the units and starts both SDKs; until OnSdkStarted has
 * run, loads and shows fail at once. Full-screen ads then work by notices: Load and Show store a
 * callback in the format's record, and the SDK's notices report to it, move on to another unit
 * after a failed load and fetch the next ad. Paid impressions end in OnRevenuePaid, which passes
 * them to the listener, the event action and the attribution service.
 */
#include "services/ads/mediation_module.h"

#include "core/engine.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "platform/standins/analytics/analytics_sdks.h"
#include "services/analytics/sdk_text.h"

namespace Qelv {
namespace {

using platform::AdFormat;
using platform::IBiddingSdk;
using platform::Platform;

constexpr int kMaxImmediateReloads = 3;

void LogIds(const std::string& owner, const char* appLabel, const std::string& tail, const AdsPlatformConfig& ids) {
    // The app id can be the SDK key, so it is masked; the unit ids are logged in full.
    Log::Warning(owner + appLabel + tail + Masked(ids.appID));
    Log::Warning(owner + " Banner ID" + tail + ids.bannerID);
    Log::Warning(owner + " Inter ID" + tail + ids.interstitialID);
    Log::Warning(owner + " Reward ID" + tail + ids.rewardID);
}

}  // namespace

bool ApplovinModule::Units::Has(const std::string& unit) const {
    // Any alternative matches, not just the one in use, because position may have moved on since
    // the ad in question was loaded.
    return alternatives.empty() ? unit == main : std::ranges::count(alternatives, unit) > 0;
}

ApplovinModule::ApplovinModule(platform::IMediationSdk& sdk, IBiddingSdk& bidder) : m_Sdk(sdk), m_Bidder(bidder) {
    m_Interstitial.kind = {AdsEnum::INTERSTITIAL, AdFormat::Interstitial, "InterstitialAd", "full ad"};
    m_Rewarded.kind = {AdsEnum::REWARD, AdFormat::Rewarded, "RewardedAdsView", "reward"};
}

const ApplovinModule::Units& ApplovinModule::UnitsOf(AdsEnum adsType) const {
    if (IsBanner(adsType)) return m_Banner;
    return adsType == AdsEnum::REWARD ? m_Rewarded : m_Interstitial;
}

// --- Starting

void ApplovinModule::Init(const std::vector<AdsConfigWithName>& listHackConfig, const AdsConfig& adsConfig,
                          const AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
                          std::function<void(bool)> afterInitCallback, PushEventAction pushEventAction) {
    // Everything that OnSdkStarted and the notices use is stored before StartSdk, which may lead
    // to them at once.
    m_IsAcceptConsent = isAcceptConsent;
    m_IsAutoReload = isAutoReload;
    m_AfterInit = std::move(afterInitCallback);
    m_PushEvent = std::move(pushEventAction);

    const AdsPlatformConfig ids = adsConfig.ForPlatform();
    LogIds("Applovin", " App ID", ":", ids);
    // Alternative sets apply on iOS only. Elsewhere the list is empty and each format uses its
    // main unit.
    const auto units =
        ChooseUnits(ids, Platform::Current().IsIos() ? listHackConfig : std::vector<AdsConfigWithName>());
    StartBidder(amazonConfig.ForPlatform());
    for (const Units* format : AllUnits()) {
        if (format->alternatives.empty()) continue;
        m_Sdk.SetExtraParameter("disable_b2b_ad_unit_ids", fmt::format("{}", fmt::join(format->alternatives, ",")));
    }
    // Without a key the SDK isn't started, so afterInitCallback isn't called and loads keep
    // answering FAIL.
    if (!ids.appID.empty()) StartSdk(ids.appID, units);
}

/// Returns the units to announce to the SDK.
std::vector<std::string> ApplovinModule::ChooseUnits(const AdsPlatformConfig& main,
                                                     const std::vector<AdsConfigWithName>& sets) {
    const std::pair<Units&, std::string AdsPlatformConfig::*> formats[] = {
        {m_Banner, &AdsPlatformConfig::bannerID},
        {m_Interstitial, &AdsPlatformConfig::interstitialID},
        {m_Rewarded, &AdsPlatformConfig::rewardID}};
    std::vector<std::string> announced;
    const auto announce = [&](const std::string& unit) {
        if (!unit.empty() && std::ranges::count(announced, unit) == 0) announced.push_back(unit);
    };

    for (const AdsConfigWithName& set : sets) {
        const AdsPlatformConfig ids = set.adsConfig.ForPlatform();
        LogIds("Applovin Hack", " App ID", " " + set.name + ": ", ids);
        for (const auto& [units, id] : formats) {
            // Blank ids are left out, so the lists can differ in length: two sets with
            // interstitials, one of them without a banner, give two interstitial alternatives but
            // one banner. A position in one list therefore says nothing about another.
            if (!(ids.*id).empty()) units.alternatives.push_back(ids.*id);
            announce(ids.*id);
        }
    }
    for (const auto& [units, id] : formats) {
        // Must come before InUse(), as a format without alternatives works with its main unit.
        units.main = main.*id;
        announce(units.InUse());
    }
    return announced;
}

void ApplovinModule::StartBidder(const AdsPlatformConfig& ids) {
    LogIds("Amazon", " AppID", ":", ids);
    // An empty slot makes later loads of that format skip the bidding.
    m_Banner.bidSlot = ids.bannerID;
    m_Interstitial.bidSlot = ids.interstitialID;
    m_Rewarded.bidSlot = ids.rewardID;
    if (ids.appID.empty()) return;
    m_Bidder.Start(
        {.appId = ids.appID, .hasCustomMraidPolicy = true, .isMediated = true, .mraidVersions = {"1.0", "2.0", "3.0"}});
}

void ApplovinModule::StartSdk(const std::string& key, const std::vector<std::string>& units) {
    m_Sdk.SetSdkKey(key);
    if (Platform::Current().Prefs().GetInt(APPLOVIN_VERBOSE_LOGGING) != 0) m_Sdk.SetVerboseLogging(true);
    Log::Warning("Enable ads units: " + ToJson(units));
    m_Sdk.started.Add(*this, [this](platform::ConsentDialogState) { OnSdkStarted(); });
    m_Sdk.Start(units);
}

void ApplovinModule::OnSdkStarted() {
    // The consent screen starts the SDK too, and the notice of that start may come this late.
    m_Sdk.started.Remove(*this);
    // Set before the callback below, which may call Load; Load fails until this is true. The
    // listeners are added before it for the same reason, or the results of that load could go
    // unheard.
    m_IsInit = true;
    m_Sdk.SetHasUserConsent(true);
    ListenToBanner();
    ListenTo(m_Interstitial);
    ListenTo(m_Rewarded);
    Invoke(m_AfterInit, true);
    // With alternatives, OnLoadFailed itself moves on to the next unit, so the SDK is told not to
    // retry the failed one.
    for (const Units* format : AllUnits()) {
        for (const auto& unit : format->alternatives) m_Sdk.SetUnitExtraParameter(unit, "disable_auto_retries", "true");
    }
}

// Apart from revenue, banner notices are only logged: LoadBanner answers its caller itself,
// without waiting for them.
void ApplovinModule::ListenToBanner() {
    platform::AdNotices& notices = m_Sdk.Notices(AdFormat::Banner);
    notices.loaded.Add(*this, [] { Log::Info("BannerAd_OnAdLoaded"); });
    notices.clicked.Add(*this, [] { Log::Info("BannerAd_OnAdClicked"); });
    notices.expanded.Add(*this, [] { Log::Info("BannerAd_OnAdExpanded"); });
    notices.collapsed.Add(*this, [] { Log::Info("BannerAd_OnAdCollapsed"); });
    notices.loadFailed.Add(*this, [](const std::string& error) { Log::Info("BannerAd_OnAdFailedToLoad:" + error); });
    notices.revenuePaid.Add(*this, std::bind_front(&ApplovinModule::OnRevenuePaid, this));
}

// The handlers keep a reference to the ad, so it must be one of the module's own members, not a
// temporary copy.
void ApplovinModule::ListenTo(FullScreen& ad) {
    platform::AdNotices& notices = m_Sdk.Notices(ad.kind.format);
    notices.loaded.Add(*this, [this, &ad] { OnLoaded(ad); });
    notices.loadFailed.Add(*this, [this, &ad](const std::string& error) { OnLoadFailed(ad, error); });
    notices.displayFailed.Add(*this, [this, &ad](const std::string& error) { OnDisplayFailed(ad, error); });
    notices.hidden.Add(*this, [this, &ad] { OnHidden(ad); });
    notices.rewardEarned.Add(*this, [&ad] { AdsStateData::Report(ad.onShow, AdsEventArgs::DONE_NO_SKIP); });
    notices.revenuePaid.Add(*this, std::bind_front(&ApplovinModule::OnRevenuePaid, this));
}

// --- Loading

void ApplovinModule::Load(AdsEnum adsType, AdsCallback loadCallback) {
    if (!m_IsInit) return AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::FAIL);
    if (GetInfo(adsType).empty()) return AdsStateData::SafeInvoke(loadCallback, AdsEventArgs::FAIL_NO_ID);
    IsBanner(adsType) ? LoadBanner(adsType, loadCallback) : LoadFullScreen(FullScreenOf(adsType), loadCallback);
}

// Asks for a bid and runs the next step whatever the answer, so a failed bid delays a load but
// doesn't prevent it. The answer or the error is attached to the unit first, because the next step
// is what loads that unit. The units are held by reference and must be members of the module.
IBiddingSdk::RequestId ApplovinModule::Bid(const Units& units, IBiddingSdk::Request request, Action next) {
    return m_Bidder.RequestBid(request, WhileAlive(*this, [this, &units, next](const IBiddingSdk::Answer& answer) {
                                   const char* key = answer.isSuccess ? "amazon_ad_response" : "amazon_ad_error";
                                   m_Sdk.SetLocalExtraParameter(units.InUse(), key, answer.content);
                                   next();
                               }));
}

void ApplovinModule::LoadBanner(AdsEnum position, AdsCallback callback) {
    const Action create = [this, position, callback] {
        using enum platform::BannerPosition;
        m_Sdk.CreateBanner(m_Banner.InUse(), position == AdsEnum::BANNER_TOP ? TopCentre : BottomCentre);
        m_Sdk.SetBannerBackground(m_Banner.InUse(), Color::White());
        // DONE means that the banner has been created, not that an ad has arrived.
        AdsStateData::SafeInvoke(callback, AdsEventArgs::DONE);
    };
    if (m_Banner.bidSlot.empty()) return create();
    // Only the latest request's id is kept, so the previous request is destroyed before its id is
    // overwritten.
    if (bannerAdRequest) m_Bidder.DestroyRequest(bannerAdRequest);
    bannerAdRequest = Bid(m_Banner, {m_Banner.bidSlot, 320, 50, false}, create);
}

void ApplovinModule::LoadFullScreen(FullScreen& ad, AdsCallback callback) {
    // Only the first load of a format bids. With a slot set, the exchange gives true once and
    // clears the flag, so the first call goes on to Bid and the second straight to LoadDirectly.
    // With no slot the flag isn't touched.
    if (ad.bidSlot.empty() || !std::exchange(ad.isFirstLoad, false)) return LoadDirectly(ad, callback);
    Bid(ad, {ad.bidSlot, 320, 480, true}, [this, &ad, callback] { LoadDirectly(ad, callback); });
}

void ApplovinModule::LoadDirectly(FullScreen& ad, AdsCallback callback) {
    ad.onLoad = std::move(callback);
    if (ad.isLoading) return;
    if (IsReady(ad)) return AdsStateData::Report(ad.onLoad, AdsEventArgs::DONE);
    ad.isLoading = true;
    LogAlternative(ad, "Load ads id: ");
    m_Sdk.Load(ad.kind.format, ad.InUse());
}

void ApplovinModule::OnLoaded(FullScreen& ad) {
    const std::string notice = fmt::format("{}_OnAdLoaded", ad.kind.logPrefix);
    Log::Info(notice);
    LogAlternative(ad, notice + ": ");
    ad.isLoading = false;
    AdsStateData::Report(ad.onLoad, AdsEventArgs::DONE);
}

void ApplovinModule::OnLoadFailed(FullScreen& ad, const std::string& error) {
    const std::string notice = fmt::format("{}_OnAdFailedToLoad", ad.kind.logPrefix);
    Log::Info(notice + " : " + error);
    ad.isLoading = false;
    // Tells the caller about the first failure; the reloads below run without a callback. It has
    // to come before Load, which overwrites onLoad.
    AdsStateData::Report(ad.onLoad, AdsEventArgs::FAIL);

    LogAlternative(ad, notice + ": ");
    // With three alternatives, position goes 0, 1, 2 and back to 0.
    if (!ad.alternatives.empty()) ad.position = (ad.position + 1) % ad.alternatives.size();
    // From a count of 0, the first three failures each start a reload and the fourth stops.
    if (ad.reloadCount >= kMaxImmediateReloads) return;
    Log::Info(fmt::format("Reload {} after failed to load:{}", ad.kind.logNoun, ++ad.reloadCount));
    Load(ad.kind.type, {});
}

bool ApplovinModule::IsLoaded(AdsEnum adsType) const {
    return m_IsInit && (IsBanner(adsType) || IsReady(UnitsOf(adsType)));
}

bool ApplovinModule::IsReady(const Units& units) const {
    // An ad already fetched still counts as not ready while the device is offline.
    return m_Sdk.IsReady(units.InUse()) && Platform::Current().IsReachable();
}

// --- Showing

void ApplovinModule::Show(AdsEnum adsType, AdsCallback showCallback) {
    if (!m_IsInit) return AdsStateData::SafeInvoke(showCallback, AdsEventArgs::FAIL);
    if (!IsBanner(adsType)) return ShowFullScreen(FullScreenOf(adsType), showCallback);
    m_Sdk.SetBannerBackground(m_Banner.InUse(), Color::White());
    m_Sdk.ShowBanner(m_Banner.InUse());
    AdsStateData::SafeInvoke(showCallback, AdsEventArgs::DONE);
}

void ApplovinModule::ShowFullScreen(FullScreen& ad, AdsCallback callback) {
    if (!IsReady(ad)) {
        return AdsStateData::SafeInvoke(callback,
                                        &ad == &m_Rewarded ? AdsEventArgs::FAIL_NOT_LOADED : AdsEventArgs::FAIL);
    }
    // Stored before Show, because the SDK's notices report to it and may come during the call.
    ad.onShow = std::move(callback);
    m_Sdk.Show(ad.kind.format, ad.InUse());
    LogAlternative(ad, "Show ads id: ");
    // The next load starts from the first alternative again. This follows the log line, which
    // reads the unit in use.
    ad.position = 0;
}

void ApplovinModule::OnHidden(FullScreen& ad) {
    Log::Info(fmt::format("{}_OnAdClosed", ad.kind.logPrefix));
    ad.isLoading = false;
    if (&ad == &m_Interstitial) AdsStateData::Report(ad.onShow, AdsEventArgs::DONE);
    if (m_IsAutoReload) Load(ad.kind.type, {});
}

void ApplovinModule::OnDisplayFailed(FullScreen& ad, const std::string& error) {
    const bool isInterstitial = &ad == &m_Interstitial;
    Log::Info(isInterstitial ? "InterstitialAd_OnAdFailedToDisplay" : "RewardedAdsView_OnAdFailedToShow : " + error);
    ad.isLoading = false;
    AdsStateData::Report(ad.onShow, AdsEventArgs::FAIL);
    if (isInterstitial && m_IsAutoReload) Load(ad.kind.type, {});
}

void ApplovinModule::Hide(AdsEnum adsType) {
    if (m_IsInit && IsBanner(adsType)) m_Sdk.HideBanner(m_Banner.InUse());
}

float ApplovinModule::GetBannerHeight() const {
    const float points = m_Sdk.AdaptiveBannerHeight(-1);
    const float density = m_Sdk.ScreenDensity();
    Log::Warning(fmt::format("GetAdaptiveBannerHeight: {}", points));
    Log::Warning(fmt::format("GetScreenDensity: {}", density));
    // A height of 50 points at a density of 3 gives 150 pixels.
    return points * density;
}

void ApplovinModule::LogAlternative(const FullScreen& ad, const std::string& text) {
    // Silent for a format without alternatives, whose unit doesn't vary.
    if (ad.alternatives.empty()) return;
    Log::Info(fmt::format("[Applovin Hack {0}] {1}", EnumName(ad.kind.type), text + ad.InUse()));
}

// --- Revenue

std::string ApplovinModule::EventName(const std::string& adUnitId) const {
    if (adUnitId == m_Banner.InUse()) return "rev_banner_ad";
    if (IsInterUnit(adUnitId)) return "rev_full_ad";
    return IsRewardUnit(adUnitId) ? "rev_reward_ad" : "rev";
}

void ApplovinModule::OnRevenuePaid(const std::string& adUnitId, const platform::AdImpression& adInfo) {
    Log::Warning(fmt::format(
        "Ads Revenue Event:{} rev:{} country code:{} network name:{} ad unit identifier:{} placement:{}", adUnitId,
        adInfo.revenue, m_Sdk.CountryCode(), adInfo.networkName, adInfo.adUnitId, adInfo.placement));
    const auto revenue = static_cast<float>(adInfo.revenue);
    // What is neither interstitial nor rewarded counts as a bottom banner, even if the banner is
    // shown at the top.
    const AdsEnum adType = IsInterUnit(adUnitId)    ? AdsEnum::INTERSTITIAL
                           : IsRewardUnit(adUnitId) ? AdsEnum::REWARD
                                                    : AdsEnum::BANNER_BOTTOM;
    Invoke(onAdRevenueAction, adType, revenue);

    if (m_PushEvent) {
        // One impression makes three events with the same revenue: one named after the format, one
        // for all ads, and ad_impression. A banner view worth 0.01 adds 0.01 to each, so totals
        // must not be summed across them.
        const std::string name = EventName(adUnitId);
        m_PushEvent(name, revenue,
                    {{"revenue", adInfo.revenue}, {"ad_unit_id", adUnitId}, {"network_name", adInfo.networkName}});
        m_PushEvent("rev_all_ad", revenue, {{"ad_type", name}, {"network_name", adInfo.networkName}});
        m_PushEvent("ad_impression", revenue,
                    {{"ad_platform", "AppLovin"},
                     {"ad_source", adInfo.networkName},
                     {"ad_unit_name", adInfo.adUnitId},
                     {"ad_format", adInfo.adFormat},
                     {"value", adInfo.revenue},
                     {"currency", kRevenueCurrency}});
    }
    // Sent even when no event action is set.
    AdjustTrackAdRevenue(adInfo);
}

void ApplovinModule::AdjustTrackAdRevenue(const platform::AdImpression& adInfo) {
    Log::Warning(fmt::format("[Adjust ad track] revenue: {0}-{1} | network: {2} | adUnit: {3}", adInfo.revenue,
                             kRevenueCurrency, adInfo.networkName, adInfo.adUnitId));
    Platform::Current().Attribution().TrackAdRevenue({"applovin_max_sdk",
                                                      {adInfo.revenue, kRevenueCurrency},
                                                      adInfo.networkName,
                                                      adInfo.adUnitId,
                                                      adInfo.placement});
}

}  // namespace Qelv
