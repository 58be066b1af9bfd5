#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// Gives lives back as time passes and keeps the header's lives timer. The count and its time stamps are in the
/// player's record, so what came due during an absence arrives in the first frame after it.
class LiveController : public BaseController<LiveController>, public IEventStart {
public:
    /// Until the next life or, while lives are unlimited, until that ends.
    double TimeSecondsToAddLive = 0;
    /// "MAX" or a countdown.
    std::string StringTimeout;

    /// With the upgrade, if the player has it.
    int LiveMax() const;
    int TimeToAddLive() const;
    int GoldFullLive() const;

    void BehaviourStart() override;
    /// Whether giving a level up now costs a life: not before the first win, nor while lives are unlimited. The
    /// warnings ask it, so that they never speak of a life that isn't taken.
    bool IsLifeAtStake() const;
    void UseLive();

private:
    void Update() override;
    void Regenerate();
    void ShowTimer(std::string text, bool isUnlimited, bool canAdd);
};

}  // namespace Qelv
