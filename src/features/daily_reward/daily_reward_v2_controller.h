#pragma once

#include <cstdint>
#include <memory>

#include "core/base_behaviour.h"
#include "core/config/base_config.h"
#include "core/player/reward.h"

namespace Qelv {

/// The second daily reward's tuning: a free reward with a cooldown that grows through the day, and a ladder of
/// rewards that videos climb.
class DailyRewardV2Config : public BaseConfig {
public:
    int unlockLevel = 5;
    int hoursResetRewards = 12;
    Reward freeReward;
    /// Hours after the first, second... take of a day; the last repeats.
    std::vector<float> freeCooldowns;
    std::vector<Reward> adRewards;

    int UnlockLevel() const { return unlockLevel; }
    int HoursResetRewards() const { return hoursResetRewards; }
    const Reward& FreeReward() const { return freeReward; }
    float GetFreeCooldown(int step) const;
    const Reward& GetAdReward(int step) const;

    void Fields(FieldTable& table);
    /// Without a cooldown or a rung there is nothing to clamp a step to.
    void Validate() const;
};

/// The second daily reward's day, saved with every save.
struct DailyRewardData {
    /// 0: the hand points at the home button; 1: at the free reward; 2: done.
    int tutStep = 0;
    /// The end of the free cooldown; the minimum when there is none.
    DateTime timeResetFreeReward;
    /// When the ladder starts over; the minimum while its clock isn't running.
    DateTime timeResetRewards;
    /// The next local midnight, when everything starts over.
    DateTime timeResetNewDay;
    /// Rungs claimed, which is the next rung.
    int currentRewardIndex = 0;
    int freeClaimedCount = 0;
    bool isShowNotificationPopup = false;

    void Fields(FieldTable& table);
};

/// Runs the second daily reward's clocks: the free cooldown, the ladder's own reset, and midnight. Every take is paid
/// in the same save that records it.
class DailyRewardV2Controller : public BaseController<DailyRewardV2Controller>,
                                public IEventAwake,
                                public IEventUpdate {
public:
    static constexpr const char* DAILY_REWARD_DATA = "DailyRewardData";

    bool IsActive() const override { return true; }
    void BehaviourAwake() override;
    void BehaviourUpdate(float deltaTime) override;

    DailyRewardV2Config& Config() const;
    DailyRewardData& Data() const;

    void ClaimFreeReward();
    /// Records a rung and pays it.
    void UpdateAdRewardIndex(int index);
    void ResetNewDay();
    void ResetFreeReward(bool isNewDay);
    void ResetAdRewards();
    void CheckResetFreeReward();
    void CheckResetAdReward();

    bool IsCooldownFreeReward() const;
    bool IsCooldownAdReward() const;
    std::int64_t RemainSecondsResetAds() const;
    std::string GetCooldownString() const;

private:
    void Redraw(bool isFree) const;

    std::shared_ptr<DailyRewardData> m_Data;
};

}  // namespace Qelv
