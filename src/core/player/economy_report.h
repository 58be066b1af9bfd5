#pragma once

#include <string>

namespace Qelv {

/// Where a gain came from, or what a spend was for.
struct RewardOrigin {
    const std::string& action;
    bool isRA;
    bool isIAP;
    const std::string& iapID;
};

/// Hears the gold and the counted items of the player's record come and go, for the tracking events. The services
/// hub implements it; the record can't name the hub, which stands above it.
class IEconomyReport {
public:
    virtual ~IEconomyReport() = default;
    /// A spend when negative. Never 0.
    virtual void ReportGold(int amount, const RewardOrigin& origin) = 0;
    /// `item` is its name in the events, `count` what the record holds now.
    virtual void ReportItem(const char* item, int amount, int count, const RewardOrigin& origin) = 0;
};

/// Switches the ads off for good, when a reward takes them away. The purchase controller implements it.
class INoAdsSwitch {
public:
    virtual ~INoAdsSwitch() = default;
    virtual void ActiveNoAds(bool isActive) = 0;
};

}  // namespace Qelv
