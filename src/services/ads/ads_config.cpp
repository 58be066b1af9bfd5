/*
 * Picks the ad ids of the running platform and names the fields of each ad settings record in a
 * field table.
 */
#include "services/ads/ads_config.h"

#include "engine/records/record.h"
#include "platform/platform.h"
#include "services/analytics/sdk_text.h"

namespace Qelv {

AdsPlatformConfig AdsConfig::ForPlatform() const {
    // The stored ids stay as they are; the caller gets trimmed copies, so an id made only of
    // blanks comes out empty and counts as switched off.
    const AdsPlatformConfig& ids = platform::Platform::Current().IsIos() ? ios : android;
    return {Trimmed(ids.appID), Trimmed(ids.interstitialID), Trimmed(ids.bannerID), Trimmed(ids.rewardID)};
}

void AdsPlatformConfig::Fields(engine::FieldTable& table) {
    RECORD_FIELDS(table, appID, interstitialID, bannerID, rewardID);
}

void AdsConfig::Fields(engine::FieldTable& table) {
    RECORD_FIELDS(table, android, ios);
}

void OguryAdsPlatformConfig::Fields(engine::FieldTable& table) {
    // Registers the inherited ids, which the line below doesn't name.
    AdsPlatformConfig::Fields(table);
    RECORD_FIELDS(table, thumbnailID);
}

void OguryAdsConfig::Fields(engine::FieldTable& table) {
    RECORD_FIELDS(table, android, ios);
}

void AdsConfigWithName::Fields(engine::FieldTable& table) {
    RECORD_FIELDS(table, name, adsConfig);
}

void EcpmAdConfig::Fields(engine::FieldTable& table) {
    RECORD_FIELDS(table, Config, Ecpm);
    table.Limit(Ecpm, engine::AtLeast(0));
}

}  // namespace Qelv
