/*
 * Loads the hub's configuration from three files and answers questions about it: which AB tests
 * apply, which version entry belongs to the platform, and in what order the ad units rank.
 * SetActiveAbByVersion, GetEcpmAdsWaterfall and GetRemoteConfigs change the loaded object itself.
 * CompareVersion parses both texts into lists of numbers and compares those.
 */
#include "services/hub/services_config.h"

#include "core/engine.h"
#include "core/utils/parse_number.h"
#include "core/utils/string_helper.h"

namespace Qelv {

std::shared_ptr<ServicesConfig> ServicesConfig::Load() {
    auto config = std::make_shared<ServicesConfig>();
    LoadConfig("config/services.json", *config);
    LoadConfig("config/event_table.json", config->adjustEventConfig);
    LoadConfig("config/ab_tests.json", config->abTestConfigs);
    return config;
}

const AdjustAnalyticEventConfig& ServicesConfig::EventTable() const {
    // Static, so the returned reference stays valid after the call.
    static const AdjustAnalyticEventConfig empty;
    return adjustEventConfig ? *adjustEventConfig : empty;
}

// The pointers lead into abTestConfigs and hold only while that vector is not resized.
std::vector<const ABTestConfig*> ServicesConfig::GetListAbTestConfig() const {
    std::vector<const ABTestConfig*> tests;
    for (const ABTestConfig& test : abTestConfigs) {
        if (!isVersionByPlatform || test.IsPlatform(platform)) tests.push_back(&test);
    }
    return tests;
}

void ServicesConfig::SetActiveAbByVersion() {
    if (!isVersionByPlatform) return;
    // This overwrites the flags from the file, both ways; without isVersionByPlatform they stand
    // as loaded.
    for (ABTestConfig& test : abTestConfigs) test.IsActive = test.KeyName == GetPlatformVersion().abTest;
}

const ServicesConfig::VersionConfig& ServicesConfig::GetPlatformVersion(std::string_view platformName) const {
    // "iOS" matches too, and any other name, even an empty one, gets the Android entry.
    return StringHelper::ToLower(platformName) == "ios" ? versionIOS : versionAndroid;
}

const std::vector<EcpmAdConfig>& ServicesConfig::GetEcpmAdsWaterfall() {
    // Stable, so units of equal Ecpm keep their order in the file.
    std::ranges::stable_sort(EcpmAds, std::greater(), &EcpmAdConfig::Ecpm);
    return EcpmAds;
}

const std::vector<RemoteConfigData>& ServicesConfig::GetRemoteConfigs() {
    const auto& remoteSwitch = remoteCustomEventFirebase;
    // The check by key keeps a second call from adding the switch again, and lets an entry already
    // listed under that key stand.
    if (remoteSwitch && std::ranges::count(remoteConfigs, remoteSwitch->keyName, &RemoteConfigData::keyName) == 0) {
        remoteConfigs.push_back(*remoteSwitch);
    }
    return remoteConfigs;
}

void ServicesConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, projectChecklistUrl, bundleVersion, IsTestNoAnalytic, dailyMissionConfigs, AppodealConfig,
                  IronSourceConfig, OguryConfig, IapTestFree, LegacyAppId, SecretKey, IsLoginOldNick, kochavaConfig,
                  isTestRemoteConfig, firebaseRemoteSDKVersion, GDPR_KEY);
    // The event table and the AB tests are absent here because Load reads them from their own
    // files.
    RECORD_FIELDS(table, isVersionByPlatform, platform, versionAndroid, versionIOS, IsNoAds, IsEditorAdsLoaded,
                  ApplovinConfig, listApplovinHackConfig, AmazonConfig, EcpmAds, IapConfig, adjustConfig,
                  remoteCustomEventFirebase, remoteConfigs, firebaseSDKVersion, emailSupport, privacyPolicy);
}

void ServicesConfig::VersionConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, version, abTest);
}

void ServicesConfig::PlatformConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, androidID, iosID);
}

// Numbers are compared one by one, so 1.10 is higher than 1.9.
std::vector<int> CompareVersion::Parse(Text version) {
    std::vector<int> parts;
    // The <= lets a dot at the end yield one more, empty part, so "1.2." is seen as three parts.
    for (std::size_t from = 0; from <= version.size();) {
        const std::size_t to = std::min(version.find('.', from), version.size());
        // A part that does not parse becomes -1, which the check below rejects along with negative
        // numbers.
        parts.push_back(ParseWholeText<int>(version.substr(from, to - from)).value_or(-1));
        from = to + 1;
    }
    if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0)
        Fail("Not a version: " + std::string(version));
    return parts;
}

}  // namespace Qelv
