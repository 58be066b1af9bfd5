#pragma once

#include <vector>

#include "engine/base/failure.h"
#include "platform/standins/ads/bidding_sdk.h"
#include "platform/standins/ads/mediation_sdk.h"
#include "services/ads/ads_config.h"
#include "services/ads/ads_service.h"
#include "tracking/analytic_event.h"

namespace Qelv {

/// The game's working ad service. It drives the mediation SDK for one banner, one interstitial and one rewarded unit,
/// asks the bidding partner first, moves through alternative units when loads fail, and reports what each ad earned.
/// A rewarded ad that is closed early is not reported at all.
class ApplovinModule final : public IAdsService, public engine::Object {
public:
    static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    using PushEventAction = std::function<void(const std::string& eventName, float value, AnalyticParams param)>;

    /// Hears of each paid impression before its events are pushed.
    std::function<void(AdsEnum adType, float revenue)> onAdRevenueAction;

    ApplovinModule(platform::IMediationSdk& sdk, platform::IBiddingSdk& bidder);

    /// With a blank SDK key the module never starts, and `afterInitCallback` never runs.
    void Init(const std::vector<AdsConfigWithName>& listHackConfig, const AdsConfig& adsConfig,
              const AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
              std::function<void(bool)> afterInitCallback, PushEventAction pushEventAction);

    std::string GetInfo(AdsEnum adsType) const override { return UnitsOf(adsType).InUse(); }
    bool IsAcceptGDPR() const override { return m_IsAcceptConsent; }
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    bool IsLoaded(AdsEnum adsType) const override;
    void Hide(AdsEnum adsType) override;
    float GetBannerHeight() const override;

    /// The format's alternative units. Android has none.
    const std::vector<std::string>& GetListHackId(AdsEnum adsType) const { return UnitsOf(adsType).alternatives; }
    bool IsHaveApplovinHack(AdsEnum adsType) const { return !GetListHackId(adsType).empty(); }
    /// Gives both formats their immediate reloads again.
    void ResetLoadCount() { m_Interstitial.reloadCount = m_Rewarded.reloadCount = 0; }
    bool IsInterUnit(const std::string& adUnit) const { return m_Interstitial.Has(adUnit); }
    bool IsRewardUnit(const std::string& adUnit) const { return m_Rewarded.Has(adUnit); }
    /// The name of the revenue event of that unit.
    std::string EventName(const std::string& adUnitId) const;

private:
    /// The ids of one format. Alternatives, when there are any, take the place of the main unit.
    struct Units {
        std::string main;
        std::vector<std::string> alternatives;
        std::size_t position = 0;
        std::string bidSlot;

        const std::string& InUse() const { return alternatives.empty() ? main : alternatives.at(position); }
        bool Has(const std::string& unit) const;
    };
    /// All that differs between the interstitial and the rewarded ad.
    struct FullScreenKind {
        AdsEnum type;
        platform::AdFormat format;
        const char* logPrefix;
        const char* logNoun;
    };
    struct FullScreen : Units, AdsStateData {
        FullScreenKind kind;
        bool isFirstLoad = true;
        /// Immediate reloads after a failure, in the whole run.
        int reloadCount = 0;
    };

    const Units& UnitsOf(AdsEnum adsType) const;
    FullScreen& FullScreenOf(AdsEnum adsType) { return adsType == AdsEnum::REWARD ? m_Rewarded : m_Interstitial; }
    std::vector<const Units*> AllUnits() const { return {&m_Interstitial, &m_Rewarded, &m_Banner}; }

    std::vector<std::string> ChooseUnits(const AdsPlatformConfig& main, const std::vector<AdsConfigWithName>& sets);
    void StartBidder(const AdsPlatformConfig& ids);
    void StartSdk(const std::string& key, const std::vector<std::string>& units);
    void OnSdkStarted();
    void ListenToBanner();
    void ListenTo(FullScreen& ad);

    platform::IBiddingSdk::RequestId Bid(const Units& units, platform::IBiddingSdk::Request request,
                                         engine::Action next);
    void LoadBanner(AdsEnum position, AdsCallback callback);
    void LoadFullScreen(FullScreen& ad, AdsCallback callback);
    void LoadDirectly(FullScreen& ad, AdsCallback callback);
    void ShowFullScreen(FullScreen& ad, AdsCallback callback);
    bool IsReady(const Units& units) const;

    void OnLoaded(FullScreen& ad);
    void OnLoadFailed(FullScreen& ad, const std::string& error);
    void OnHidden(FullScreen& ad);
    void OnDisplayFailed(FullScreen& ad, const std::string& error);
    void OnRevenuePaid(const std::string& adUnitId, const platform::AdImpression& adInfo);
    static void AdjustTrackAdRevenue(const platform::AdImpression& adInfo);
    static void LogAlternative(const FullScreen& ad, const std::string& text);

    platform::IMediationSdk& m_Sdk;
    platform::IBiddingSdk& m_Bidder;
    Units m_Banner;
    FullScreen m_Interstitial, m_Rewarded;
    platform::IBiddingSdk::RequestId bannerAdRequest = 0;
    bool m_IsInit = false;
    bool m_IsAcceptConsent = false;
    bool m_IsAutoReload = false;
    std::function<void(bool)> m_AfterInit;
    PushEventAction m_PushEvent;
};

}  // namespace Qelv
