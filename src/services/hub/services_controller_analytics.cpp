// The way of every analytics event to the back-ends, and the reports that follow from the number of ads seen.

#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "platform/standins/analytics/analytics_sdks.h"
#include "services/analytics/sdk_text.h"
#include "services/hub/hub_modules.h"

namespace Qelv {
namespace {

/// Where older versions kept ServiceData's lastRevFBPurchase.
constexpr const char* LAST_TOTAL_REV = "ServicesController.LAST_TOTAL_REV";
// Interstitials and rewarded ads are counted together for this.
constexpr int kAdsForEachSocialPurchase = 10;

}  // namespace

// Gives the attribution back-end its event table before the back-end is listed, so no event
// reaches it without one.
void ServicesController::AddAnalyticBackEnds() {
    ServiceModules& modules = Modules();
    const AdjustAnalyticEventConfig& table = config->EventTable();
    Log::Warning("Firebase Analytic SDK Version: " + config->firebaseSDKVersion);
    modules.attribution.DictEvent = table.GetDictEvent();
    modules.attribution.SetListEventRev(table.NamesWhere(&AdjustAnalyticEventConfig::PlatformParam::isAdjustRev, true));
    // Replaces the whole list, whose order is the order in which each event is sent. The entries
    // are plain pointers into ServiceModules, which must therefore outlive their use.
    Local().analytics = {&modules.logAnalytic, &modules.socialAnalytic, &modules.appAnalytic, &modules.attribution};
}

void ServicesController::SetPushCustomEventFirebase() {
    const auto& remoteSwitch = config->remoteCustomEventFirebase;
    // The remote value says whether events are enabled, hence the negation. The fallback of true
    // keeps the back-end on when there is no remote value, and without a configured switch
    // IsDisable is left as it was.
    if (remoteSwitch) Modules().appAnalytic.IsDisable = !DataRemote().GetBool(remoteSwitch->keyName, true);
}

// Lets modules send events without knowing the hub; WhileAlive ties the callback to the hub's
// lifetime.
ServiceData::PushEventAction ServicesController::PushAction() {
    return WhileAlive(*this, [this](const std::string& eventName, float value, AnalyticParams param) {
        PushEvent(eventName, value, std::move(param));
    });
}

void ServicesController::PushEvent(const std::string& eventName, float value, AnalyticParams param) {
    PushEvent(eventName, {}, value, std::move(param), nullptr);
}

void ServicesController::PushEvent(const std::string& eventName, const std::string& position, float value,
                                   AnalyticParams param, const platform::StoreProduct* product) {
    // Events that the back-ends have held back go out first, so that they stay ahead of this one.
    PushCachedEvents();

    // Counted before anything is sent, so "count" includes this event: the third of its name
    // carries 3. The ad reports that read the count afterwards rely on this.
    const int count = Local().eventCount.IncreaseCount(eventName);
    param.Set("count", count);
    param.Set("Dx", Local().retention.GetCountDate());
    param.Set("Dy", Local().retention.GetCountDay());
    param.Set("cumulative_revenue", Data().revTotalAd);
    if (!position.empty()) param.Set("position", position);
    if (Data().dictCustomParams.contains(eventName)) {
        // The entry is a function called at each push, so its values are those of this moment. The
        // result is kept in a variable so that it lives as long as the loop over its entries.
        const AnalyticParams custom = Data().dictCustomParams.at(eventName)();
        for (const auto& [key, customValue] : custom.Entries()) param.Set(key, customValue);
    }
    for (IAnalyticEvent* backEnd : Local().analytics) backEnd->PushEvent(eventName, value, param, product);

    // Milestones call PushEvent again from inside this call. That ends after one level because
    // their names differ from the two ad events tested here, and a milestone must never be given
    // one of those names.
    if (eventName == kShowFullAd || eventName == kShowRewardAd) {
        PushEventMilestoneAd(eventName == kShowFullAd ? RevAdType::INTER : RevAdType::REWARD, count);
        PushEventMilestoneAd(RevAdType::INTER_N_REWARD, FullScreenAdCount());
    }
    // Set only when empty, so a listener assigned from outside takes the place of
    // LogSocialPurchase, not a place beside it. Milestone events pushed above have reached the
    // listener before the ad event that caused them.
    if (!onPushEvent) onPushEvent = [this](const std::string& name) { LogSocialPurchase(name); };
    Invoke(onPushEvent, eventName);
}

void ServicesController::PushCachedEvents() {
    for (IAnalyticEvent* backEnd : Local().analytics) backEnd->PushCachedEvents();
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& property) {
    for (IAnalyticEvent* backEnd : Local().analytics) backEnd->SetUserProperty(name, property);
}

int ServicesController::GetEventCount(const std::string& eventName) {
    return Local().eventCount.GetCount(eventName);
}

int ServicesController::FullScreenAdCount() {
    return GetEventCount(kShowFullAd) + GetEventCount(kShowRewardAd);
}

// One ad can reach several milestones. With milestones of 5 and 10, a count of 5 pushes only the
// first and a count of 10 pushes both.
void ServicesController::PushEventMilestoneAd(RevAdType adType, int count) {
    for (const int milestone : Local().adMilestones[adType]) {
        // The test for zero must stay first, since a remainder by zero is undefined.
        if (milestone <= 0 || count % milestone != 0) continue;
        const std::string eventName = ServiceData::GetPrefixEvent(adType) + std::to_string(milestone);
        const float sinceLast = Data().GetValueToSumRevAd(adType, milestone);
        Log::Info(fmt::format("{0} valueToSum:{1}", eventName, sinceLast));
        Log::Info(fmt::format("{0} lastRev:{1}", eventName, Data().GetDictMilestoneAd(adType)[milestone]));
        PushEvent(eventName, sinceLast);
        // Moves the mark only after the push and both log lines, which need the state from before
        // this milestone.
        Data().SetValueToSumRevAd(adType, milestone);
    }
}

/// The social SDK learns what a player is worth from purchases alone, so ad revenue is logged there as one.
void ServicesController::LogSocialPurchase(const std::string& eventName) {
    if (eventName != kShowFullAd && eventName != kShowRewardAd) return;
    platform::Platform& device = platform::Platform::Current();
    // Six interstitials and four rewarded ads make the first ten. If the social SDK is not running
    // at that moment nothing is logged, and the next try comes ten ads later.
    if (FullScreenAdCount() % kAdsForEachSocialPurchase != 0 || !device.Social().IsInitialized()) return;

    // Moves the old value into the record once. Deleting the key matters: otherwise the old value
    // would overwrite the newer one at each later purchase. This has to come before the sum below
    // is taken.
    if (device.Prefs().HasKey(LAST_TOTAL_REV)) {
        Data().lastRevFBPurchase = device.Prefs().GetFloat(LAST_TOTAL_REV);
        device.Prefs().DeleteKey(LAST_TOTAL_REV);
    }
    device.Social().LogPurchase(Data().GetRevFBPurchaseValueToSum(), kRevenueCurrency);
}

// For 345 the power goes from 10 to 100, where 345 / 100 is 3, and 100 is returned. Both 7 and 99
// give 10, as do zero and negative numbers. The largest 32-bit int stops at 1000000000, so the
// power does not overflow.
int ServicesController::GetMilestone(int number) {
    int power = 10;
    while (number / power > 9) power *= 10;
    return power;
}

float ServicesController::GetRevAllAd() {
    return Data().revTotalAd;
}

void ServicesController::SetRevAllAd(float value) {
    Data().revTotalAd = value;
}

}  // namespace Qelv
