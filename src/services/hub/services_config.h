#pragma once

#include "services/ab_test/ab_test_config.h"
#include "services/ads/ads_config.h"
#include "services/analytics/event_table.h"
#include "services/extras/daily_mission_module.h"
#include "services/extras/remote_config_data.h"
#include "services/store/iap_config.h"

namespace Qelv {

/// The services hub's configuration: ad units, attribution ids, the analytics event table, the AB tests and the
/// studio's addresses. Only the tests' IsActive flags change while the game runs.
class ServicesConfig {
public:
    /// An app version and the AB test that is active in it.
    struct VersionConfig {
        std::string version = "1.0.0";
        std::string abTest = "AB_20220414";

        void Fields(engine::FieldTable& table);
    };
    struct PlatformConfig {
        std::string androidID, iosID;

        void Fields(engine::FieldTable& table);
    };

    /// The shipped configuration, from config/services.json, event_table.json and ab_tests.json.
    static std::shared_ptr<ServicesConfig> Load();

    /// Lets the version of `platform` ("android" or "ios") choose the one active AB test.
    bool isVersionByPlatform = false;
    std::string platform = "android";
    VersionConfig versionAndroid, versionIOS;
    std::vector<ABTestConfig> abTestConfigs;

    /// A build without ads: interstitials are skipped and rewards are granted at once.
    bool IsNoAds = false;
    bool IsEditorAdsLoaded = false;
    AdsConfig ApplovinConfig;
    std::vector<AdsConfigWithName> listApplovinHackConfig;
    Qelv::AmazonConfig AmazonConfig;
    std::vector<EcpmAdConfig> EcpmAds;

    Qelv::IapConfig IapConfig;

    /// The attribution SDK's app tokens.
    PlatformConfig adjustConfig;
    /// May be null.
    std::shared_ptr<AdjustAnalyticEventConfig> adjustEventConfig;
    /// The remote switch of the app-analytics back-end.
    std::optional<RemoteConfigData> remoteCustomEventFirebase;
    std::vector<RemoteConfigData> remoteConfigs;
    std::string firebaseSDKVersion;

    std::string emailSupport;
    std::string privacyPolicy;

    // Settings that the file may hold and that have no effect.
    std::string projectChecklistUrl, LegacyAppId, SecretKey, firebaseRemoteSDKVersion, GDPR_KEY = "Gdpr";
    int bundleVersion = 0;
    bool IsTestNoAnalytic = false, IapTestFree = false, IsLoginOldNick = false, isTestRemoteConfig = false;
    std::vector<DailyMissionConfig> dailyMissionConfigs;
    AdsConfig AppodealConfig, IronSourceConfig;
    OguryAdsConfig OguryConfig;
    PlatformConfig kochavaConfig;

    /// An empty table when there is none.
    const AdjustAnalyticEventConfig& EventTable() const;
    std::vector<const ABTestConfig*> GetListAbTestConfig() const;
    void SetActiveAbByVersion();
    const VersionConfig& GetPlatformVersion() const { return GetPlatformVersion(platform); }
    const VersionConfig& GetPlatformVersion(std::string_view platformName) const;
    /// Sorts EcpmAds, best first.
    const std::vector<EcpmAdConfig>& GetEcpmAdsWaterfall();
    /// With the app-analytics switch among them.
    const std::vector<RemoteConfigData>& GetRemoteConfigs();

    void Fields(engine::FieldTable& table);
};

/// Compares versions of two to four numbers with dots between them. Any other text throws.
struct CompareVersion {
    using Text = std::string_view;
    static bool IsHigher(Text version, Text other) { return Parse(version) > Parse(other); }
    static bool IsLower(Text version, Text other) { return Parse(version) < Parse(other); }
    static bool IsEqual(Text version, Text other) { return Parse(version) == Parse(other); }
    static bool IsHigherOrEqual(Text version, Text other) { return !IsLower(version, other); }
    static bool IsLowerOrEqual(Text version, Text other) { return !IsHigher(version, other); }

private:
    static std::vector<int> Parse(Text version);
};

}  // namespace Qelv
