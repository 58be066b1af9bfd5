#pragma once

#include "core/events/event_interfaces.h"
#include "core/player/economy_report.h"
#include "services/ads/ads_service.h"
#include "tracking/analytic_event.h"

namespace platform {
struct StoreProduct;
}

namespace Qelv {

class IAnalyticABTestService;
class IDataService;
class IInAppPurchaseService;
class IJsonService;
class ILeaderBoardService;
class ILoginService;
class IScoreService;
class ITimeServer;
class ITimeService;
class IUserLocation;
class ServiceData;
class ServicesConfig;
enum class RevAdType;
struct ABTestConfig;

/// The services hub, through which the game reaches everything outside its own logic. It decides which module stands
/// behind each interface and in which order the outside SDKs start, sends every analytics event to the back-ends, and
/// wraps the showing of ads. Screens ask for ads through AdsController, which adds the game's own rules.
/// The operations are spread over the services_controller*.cpp files by topic.
class ServicesController : public Component,
                           public IController,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp,
                           public IEconomyReport {
public:
    static constexpr const char* SERVICE_DATA_KEY = "ServiceData";
    static constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr const char* SERVER_URL_KEY = "ServerUrl";

    /// With the shipped configuration.
    ServicesController();
    explicit ServicesController(std::shared_ptr<ServicesConfig> config);
    ~ServicesController() override;

    const std::shared_ptr<ServicesConfig> config;
    /// For authoring tools, set before anything else: a save of its own, no consent and no ad network.
    bool isEditor = false;

    void LocateController() override;
    bool IsActive() const override { return node().ActiveSelf(); }
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool isPaused) override;
    void BehaviourQuitApp() override;
    void ReportGold(int amount, const RewardOrigin& origin) override;
    void ReportItem(const char* item, int amount, int count, const RewardOrigin& origin) override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    // --- Local modules, which are bound when the first of them is asked for
    void Init() { Local(); }
    IDataService& DataNormal();
    IDataService& DataSecure();
    IJsonService& Json();
    ITimeService& Time();
    ITimeServer& TimeServer();
    IUserLocation& Location();
    /// The same record as in Pool.
    ServiceData& Data();
    /// Writes the hub's two records and flushes both stores.
    void SaveData();
    /// As SaveData, without waiting for the disk.
    void SaveDataInBackground();

    // --- Service modules. These throw until the hub has woken.
    bool IsInitAllServices() const { return m_Services != nullptr; }
    IDataService& DataRemote();
    IAdsService& Ads();
    IInAppPurchaseService& IAP();
    ILeaderBoardService& LeaderBoard();
    IScoreService& Score();
    IAnalyticABTestService& ABTest();
    ILoginService& Login();

    bool IsNewInstall() const { return m_IsNewInstall; }
    void SetUpAbTest(const ABTestConfig& abTest) { SetUpAbTest(abTest, m_IsNewInstall); }
    void SetUpAbTest(const ABTestConfig& abTest, bool isNewInstall);
    void RequestTimeServer();
    /// Starts the SDKs now, without waiting for the consent form.
    void RequestATT() { InitSDKAfterATT(true); }

    // --- Analytics. Every event also gets "count", "Dx", "Dy" and "cumulative_revenue".
    template <CatalogueEvent Event>
    void PushEvent(const Event& evt) {
        PushEvent(evt.Build());
    }
    void PushEvent(const AnalyticEvent& evt) { PushEvent(evt.Name(), evt.GetValue(), evt.GetParams()); }
    void PushEvent(const std::string& eventName, float value = 1, AnalyticParams param = {});
    /// `position` is the ad placement, or empty; `product` is null except for a purchase.
    void PushEvent(const std::string& eventName, const std::string& position, float value, AnalyticParams param,
                   const platform::StoreProduct* product);
    void PushCachedEvents();
    void SetUserProperty(const std::string& name, const std::string& property);
    int GetEventCount(const std::string& eventName);
    /// Hears the name of each event after the back-ends. The hub puts its own here when it finds none.
    std::function<void(const std::string& eventName)> onPushEvent;

    // --- Ads. Any callback may be empty. Times are real seconds.
    bool IsNoAds();
    bool IsConfigNoAds() const;
    /// Waits for the disk only when this changes the setting.
    void ActiveNoAds(bool isActive);

    bool IsCanShowFullAds();
    bool IsCanShowFullAdsWithTime(float timeCondition);
    /// `closeCallback` runs exactly once, last, whether or not an ad was shown.
    void ShowFullAds(const std::string& position, Action closeCallback);
    void ShowFullAds(Action closeCallback, Action canShowCallback, Action cantShowCallback,
                     const std::string& position);
    /// The same, unless the last one was less than `timeCondition` ago. False when it didn't even try.
    bool ShowFullAdsWithTime(float timeCondition, const std::string& position, Action closeCallback);
    bool ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback,
                             const std::string& position);
    /// When the last interstitial of this run closed, or is deemed to have; that may be before the run began.
    std::optional<double> LastFullAdsTime() const { return lastFullAdsTime; }
    void ResetTimeShowFullAds();

    bool IsRewardLoaded();
    /// `closeCallback` grants the reward, and `skipCallback` says that no ad could be shown. Neither runs when the
    /// player closes the ad early. `timeCondition` is the spacing of interstitials, the next of which is put off.
    void ShowRewardAds(Action closeCallback, Action skipCallback, float timeCondition);

    AdsEnum bannerPos = AdsEnum::BANNER_BOTTOM;
    /// While set, the banner follows `customActiveBannerStatus` whatever is asked, unless ads were removed.
    bool isCustomActiveBanner = false;
    bool customActiveBannerStatus = false;
    void SetActiveBanner(AdsEnum bannerType, bool isActive);

    /// Lays a white placeholder of the banner's height over the bottom of the UI.
    void ShowWhiteBanner();

    /// The power of ten of the number's first digit, and at least 10.
    static int GetMilestone(int number);
    float GetRevAllAd();
    void SetRevAllAd(float value);

    // --- The device
    bool RateUs();
    /// False when the mail could not be prepared.
    bool SendEmail();
    void OpenPrivacyPolicyURL() const;
    void RequestUserIdfa();
    const std::string& UserIDFA() const { return m_UserIDFA; }
    bool IsHaveIDFA() const { return !m_UserIDFA.empty(); }

private:
    struct LocalModules;
    struct ServiceModules;

    LocalModules& Local();
    ServiceModules& Modules();
    void InitBindingInjection();
    void InitServices();
    void AddAnalyticBackEnds();
    void InitAnalyticAndSetupAbTest();
    void ReportAbVariant(const std::string& keyName, const std::string& variantName);
    void StartTimeRefresh();
    void OnTimeRefreshed(bool isSuccess);
    Routine IE_CountOneSec();
    void RaiseInitEvent(std::string_view sEvent);
    void LoadRemoteData();
    void SetPushCustomEventFirebase();
    void SaveUnlessReset();

    void RequestCMP();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void LoadForm();
    void GiveUpOnForm(const std::optional<std::string>& error);
    Routine IE_WaitConsent();
    void InitSDKAfterATT(bool isHaveIDFA);
    void InitAdsAfterGDPR();
    void StartMediation();

    std::function<void(const std::string&, float, AnalyticParams)> PushAction();
    void PushEventMilestoneAd(RevAdType adType, int count);
    void LogSocialPurchase(const std::string& eventName);
    int FullScreenAdCount();

    void StartAds();
    Routine IE_LoadAd(AdsEnum adsEnum);
    bool IsFullAdsDue(float timeCondition) const;
    void OnFullAdsShown(const std::string& position);
    void OnRewardAdsShown(float timeCondition);

    std::unique_ptr<LocalModules> m_Local;
    std::unique_ptr<ServiceModules> m_Services;
    bool m_IsNewInstall = true;
    /// Until the start step, the SDKs' events wait in m_InitEvents, so that every listener has woken.
    bool m_IsInitializing = true;
    std::vector<std::string> m_InitEvents;
    bool m_IsCMPDontShow = false;
    std::optional<double> lastFullAdsTime;
    std::string m_UserIDFA;
};

}  // namespace Qelv
