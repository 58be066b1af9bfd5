#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The wheel's entry on the level map: locked below the wheel's level, then a free spin's sign or the time to
/// midnight, when the day's turns come back.
class LuckyWheelGroup : public _BaseBehaviour {
public:
    Ref<Button> button;
    Ref<Node> lockPanel, freePanel, timePanel, handObj, iconAnimationObj, iconObj;
    Ref<Text> textTime;
    /// The lock's level.
    Ref<Text> m_textUnlock;
    double _remainTime = 0;

    /// Gives the day's turns back when the last reset was on another day.
    static void CheckLuckyWheel();
    /// Nothing while the wheel spins.
    static void TriggerOnNewDay();
    static void ResetNewDay();
    void CheckState();
    void HideHand();
    /// The time to midnight as "hh:mm:ss".
    std::string RemainTime() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

LuckyWheelGroup& AddLuckyWheelGroup(NodeArg parent);

}  // namespace Qelv
