/*
 * Keeps the running totals of ad revenue and turns them into milestone events. OnAdRevenue adds a
 * payment to the totals and then asks each cent milestone whether the grand total has reached its
 * next value; if so, the event carries the revenue since that milestone last fired. Init has to
 * run first, since it builds the milestone list and supplies the push action. The marks per ad
 * type are left to the caller, who reads the difference and then sets the mark.
 */
#include "services/hub/service_data.h"

#include "core/engine.h"
#include "services/analytics/event_table.h"

namespace Qelv {
namespace {

struct RevenueKind {
    const char* eventPrefix;
    float ServiceData::*total;
    ServiceData::Marks ServiceData::*marks;
};

// The enum's value is the index, so the rows must stay in the order of RevAdType. A value beyond
// them makes at() throw.
const RevenueKind& KindOf(RevAdType adType) {
    static constexpr std::array<RevenueKind, 4> kKinds{{
        {"rev_banner_", &ServiceData::revBannerAd, &ServiceData::dictMilestoneBanner},
        {"rev_inter_", &ServiceData::revInterAd, &ServiceData::dictMilestoneInter},
        {"rev_reward_", &ServiceData::revRewardAd, &ServiceData::dictMilestoneReward},
        {"rev_inter_n_reward_", &ServiceData::revInterNReward, &ServiceData::dictMilestoneRewardNInter},
    }};
    return kKinds.at(static_cast<int>(adType));
}

std::vector<RevMilestone> BuiltInMilestones() {
    return {{"rev_all_ad_1_cent", 0.01f},
            {"rev_all_ad_5_cent", 0.05f},
            {"rev_all_ad_10_cent", 0.1f},
            {"rev_all_ad_50_cent", 0.5f},
            {"rev_all_ad_100_cent", 1.0f}};
}

// With step 0.05 and above 0.12, trunc(2.4) + 1 is 3, which gives 0.15.
float NextMultiple(float step, float above) {
    return step * (std::trunc(above / step) + 1);
}

}  // namespace

// The next value is worked out afresh from the mark: step 0.1 with a mark of 0.27 gives 0.3.
// Without a history the mark is 0 and the next value is the step itself.
void RevMilestone::InitRev(float savedRev) {
    value = NextMultiple(step, savedRev);
    Log::Warning("Init Rev:" + eventName);
    Log::Warning(fmt::format("Init Last Rev:{}", savedRev));
    Log::Warning(fmt::format("Init new milestone:{}", value));
}

// Passing several multiples at once fires a single time: with step 0.01 and value 0.03, a total of
// 0.065 answers true once and moves the value to 0.07.
bool RevMilestone::IsEnoughRev(float revCheck) {
    if (revCheck < value) return false;
    value = NextMultiple(step, revCheck);
    Log::Info(fmt::format("{0} new milestone: {1}", eventName, value));
    return true;
}

float RevMilestone::RaiseRev(float rev, float lastRev) const {
    Log::Info(fmt::format("{0} lastRev: {1}", eventName, lastRev));
    Log::Info(fmt::format("{0} valueToSum: {1}", eventName, rev - lastRev));
    return rev - lastRev;
}

void RevMilestone::Fields(FieldTable& table) {
    RECORD_FIELDS(table, step, value, eventName);
}

void ServiceData::Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction) {
    InitRevMilestone(config);
    m_PushEventAction = std::move(pushEventAction);
}

void ServiceData::InitRevMilestone(const AdjustAnalyticEventConfig* config) {
    // This replaces the list that came with the save; the progress survives in the marks, which
    // are kept apart from it.
    ListRevMilestones = config ? config->GetListRevAllAdCentMilestone() : BuiltInMilestones();
    for (RevMilestone& milestone : ListRevMilestones) milestone.InitRev(MarkOf(milestone));
}

// A step without a mark gets one of 0 here.
float& ServiceData::MarkOf(const RevMilestone& milestone) {
    return dictMilestoneCentRev[fmt::format("{}", milestone.step)];
}

void ServiceData::OnAdRevenue(AdsEnum adType, float revenue) {
    const auto add = [&](float& total, const char* label) { Log::Info(fmt::format("{}{}", label, total += revenue)); };
    if (adType == AdsEnum::INTERSTITIAL) add(revInterAd, "Rev Inter:");
    if (adType == AdsEnum::REWARD) add(revRewardAd, "Rev Reward:");
    // What is not a banner counts towards the joint total: an interstitial of 0.02 raises
    // revInterAd, revInterNReward and revTotalAd by 0.02 each.
    IsBanner(adType) ? add(revBannerAd, "Rev Banner:") : add(revInterNReward, "Rev Reward & Inter:");
    add(revTotalAd, "Total Rev:");

    for (RevMilestone& milestone : ListRevMilestones) {
        if (!milestone.IsEnoughRev(revTotalAd)) continue;
        // The exchange hands over the old mark while it stores the new one: at step 0.5, a mark of
        // 0.5 and a total of 1.03 push 0.53 and leave the mark at 1.03.
        const float sinceLast = milestone.RaiseRev(revTotalAd, std::exchange(MarkOf(milestone), revTotalAd));
        Invoke(m_PushEventAction, milestone.eventName, sinceLast, AnalyticParams());
    }
}

void ServiceData::SetDictEventParam(const std::string& eventName, std::function<AnalyticParams()> funcParams) {
    // An empty function is ignored and leaves an earlier one in place.
    if (funcParams) dictCustomParams[eventName] = std::move(funcParams);
}

std::string ServiceData::GetPrefixEvent(RevAdType adType) {
    return KindOf(adType).eventPrefix;
}

float ServiceData::GetRevAd(RevAdType adType) const {
    return this->*KindOf(adType).total;
}

ServiceData::Marks& ServiceData::GetDictMilestoneAd(RevAdType adType) {
    return this->*KindOf(adType).marks;
}

// With revenue 0.8 and a mark of 0.5 the answer is 0.3. A milestone not seen before gets a mark of
// 0, so it answers with the whole revenue.
float ServiceData::GetValueToSumRevAd(RevAdType adType, int milestone) {
    return GetRevAd(adType) - GetDictMilestoneAd(adType)[milestone];
}

// Read the difference before this call, because afterwards it is 0.
void ServiceData::SetValueToSumRevAd(RevAdType adType, int milestone) {
    GetDictMilestoneAd(adType)[milestone] = GetRevAd(adType);
}

// Reading moves the mark, so a second call without new revenue gives 0.
float ServiceData::GetRevFBPurchaseValueToSum() {
    Log::Info(fmt::format("Last Rev For Purchase:{}", lastRevFBPurchase));
    const float amount = revTotalAd - std::exchange(lastRevFBPurchase, revTotalAd);
    Log::Info(fmt::format("Value to sum purchase:{}", amount));
    return amount;
}

void ServiceData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, isNoAds, isNoAdsReward, isInterFallbackForReward, timeCheckType, revTotalAd, revInterAd,
                  dictMilestoneInter, revRewardAd, dictMilestoneReward, revBannerAd, dictMilestoneBanner,
                  revInterNReward, dictMilestoneRewardNInter, lastRevFBPurchase, dictMilestoneCentRev,
                  ListRevMilestones);
}

}  // namespace Qelv
