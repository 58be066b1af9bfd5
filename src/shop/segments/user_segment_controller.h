#pragma once

#include "core/base_behaviour.h"
#include "shop/segments/user_segment_config.h"

namespace Qelv {

/// Sorts the player into a pay segment by what they spent over their last twenty levels, and walks the chain of that
/// segment's offers: one step after a purchase, another when an offer has been left standing for long enough. The
/// stored truth is the player's record.
class UserSegmentController : public BaseController<Qelv::UserSegmentController>, public IEventStart {
public:
    /// Under the second rule version, a new offer stays out of sight for this many levels.
    static constexpr int kQuietLevels = 5;

    /// The results of the last check.
    SegmentType currentType = SegmentType::NA;
    bool isCommitedNonpay = false;

    void BehaviourStart() override { CheckSegment(); }

    /// `lastIAPPack` is the product just bought, or empty for a plain check.
    void CheckSegment(const std::string& lastIAPPack = {});
    /// Checks first. Null when the configuration has no row.
    const UserSegmentData* CurrentUserSegmentType();
    /// These players are shown the rewarded ad before the price in gold.
    bool IsHighSpender() const { return currentType == SegmentType::Highpay || currentType == SegmentType::Super; }
    void OnLevelStart();
    /// Lets the segment offers pop up again today.
    void ClearSegmentPopupToday();

private:
    static SegmentType IAPPackToSegmentType(const InappProduct& pro);
    static float TotalInappLastLevels(int numLevel);
    int GetLevelRuleBySegemt() const;
    /// Of the standing offer; it is due at 0.
    int LevelsToNextOffer() const;

    void UpdateOffer(SegmentType old, float spend, bool hasBought);
    void InitSegmentOffer();
    void StepChain(bool hasBought);
    void EnterSegment();
    void ShowDebugReadout(float spend) const;
};

}  // namespace Qelv
