#pragma once

#include <string>

namespace engine {
class FieldTable;
}

namespace Qelv {

/// The ids that one ad network has given the game on one platform. An empty unit switches its format off.
struct AdsPlatformConfig {
    /// For the mediation network this is its SDK key, which must stay out of the log.
    std::string appID;
    std::string interstitialID, bannerID, rewardID;

    void Fields(engine::FieldTable& table);
};

struct AdsConfig {
    AdsPlatformConfig android, ios;

    /// The running platform's ids, without surrounding blanks.
    AdsPlatformConfig ForPlatform() const;
    void Fields(engine::FieldTable& table);
};

/// The bidding partner's app id and slots.
using AmazonConfig = AdsConfig;

/// The ids of a network that also has thumbnail ads.
struct OguryAdsPlatformConfig : AdsPlatformConfig {
    std::string thumbnailID;

    void Fields(engine::FieldTable& table);
};

struct OguryAdsConfig {
    OguryAdsPlatformConfig android, ios;

    void Fields(engine::FieldTable& table);
};

/// A set of alternative ad units.
struct AdsConfigWithName {
    std::string name;
    AdsConfig adsConfig;

    void Fields(engine::FieldTable& table);
};

/// Ad units with what a thousand views of them are expected to earn.
struct EcpmAdConfig {
    AdsConfig Config;
    double Ecpm = 0;

    void Fields(engine::FieldTable& table);
};

}  // namespace Qelv
