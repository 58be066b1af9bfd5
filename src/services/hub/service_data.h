#pragma once

#include "engine/records/record.h"
#include "services/ads/ads_service.h"
#include "services/interfaces/time_server.h"
#include "tracking/analytic_event.h"

namespace Qelv {

struct AdjustAnalyticEventConfig;

enum class RevAdType { BANNER, INTER, REWARD, INTER_N_REWARD };
ENUM_NAMES(RevAdType, BANNER, INTER, REWARD, INTER_N_REWARD)

/// An event that is pushed each time the total ad revenue passes another multiple of `step` dollars.
struct RevMilestone {
    float step = 0;
    /// The total at which it fires next.
    float value = 0;
    std::string eventName;

    RevMilestone() = default;
    RevMilestone(std::string eventName, float step) : step(step), value(step), eventName(std::move(eventName)) {}

    /// Takes up from the total at which it last fired.
    void InitRev(float savedRev);
    /// When true, it has also moved on to the first multiple above `revCheck`.
    bool IsEnoughRev(float revCheck);
    float RaiseRev(float rev, float lastRev) const;
    void Fields(engine::FieldTable& table);
};

/// The services hub's own save: the no-ads switches, the server-time policy, and the ad revenue in dollars with the
/// marks of its milestones. A mark is the revenue at which a milestone last fired.
class ServiceData {
public:
    using PushEventAction = std::function<void(const std::string& eventName, float value, AnalyticParams param)>;
    using Marks = std::map<int, float>;

    /// No interstitials and no banner. Change it through the hub's ActiveNoAds.
    bool isNoAds = false;
    /// Rewards are granted without an ad.
    bool isNoAdsReward = false;
    bool isInterFallbackForReward = false;
    TimeCheckType timeCheckType = TimeCheckType::AllOffline;

    float revTotalAd = 0, revInterAd = 0, revRewardAd = 0, revBannerAd = 0, revInterNReward = 0;
    Marks dictMilestoneInter, dictMilestoneReward, dictMilestoneBanner, dictMilestoneRewardNInter;
    float lastRevFBPurchase = 0;
    /// By the text of the step, so a milestone keeps its history when it is renamed.
    std::map<std::string, float> dictMilestoneCentRev;
    std::vector<RevMilestone> ListRevMilestones;

    /// More parameters for the events of a name. Not saved.
    std::map<std::string, std::function<AnalyticParams()>> dictCustomParams;

    /// Runs after every load. Without an event table the five built-in cent milestones serve.
    void Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction);
    /// Adds a paid ad to the totals, and fires the cent milestones that it passes.
    void OnAdRevenue(AdsEnum adType, float revenue);
    void SetDictEventParam(const std::string& eventName, std::function<AnalyticParams()> funcParams);

    static std::string GetPrefixEvent(RevAdType adType);
    float GetRevAd(RevAdType adType) const;
    Marks& GetDictMilestoneAd(RevAdType adType);
    /// The type's revenue since the milestone last fired.
    float GetValueToSumRevAd(RevAdType adType, int milestone);
    void SetValueToSumRevAd(RevAdType adType, int milestone);
    /// The revenue since the last call.
    float GetRevFBPurchaseValueToSum();

    void Fields(engine::FieldTable& table);

private:
    void InitRevMilestone(const AdjustAnalyticEventConfig* config);
    float& MarkOf(const RevMilestone& milestone);

    PushEventAction m_PushEventAction;
};

}  // namespace Qelv
