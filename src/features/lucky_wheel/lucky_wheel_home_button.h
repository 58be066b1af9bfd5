#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The wheel's button on the home screen: the progress towards the next spin, and a "+" for the points that the last
/// won levels brought.
class LuckyWheelHomeButton : public _BaseBehaviour {
public:
    Ref<Button> button;
    Ref<Text> m_txtNewEarn;
    Ref<Node> m_objEffectAdd, m_objNoti, m_objBanner, m_objProgress;
    Ref<Image> m_imgProgress;

    /// Shown once a level has been won, with the wheel on.
    static bool IsUnlock();
    void UpdateUI();
    void PlayAddEffect();

protected:
    void Awake() override;
    void Update() override;

private:
    Vec2 m_posAddPass{};
    Sequence m_Add;
};

LuckyWheelHomeButton& AddLuckyWheelHomeButton(NodeArg parent);

}  // namespace Qelv
