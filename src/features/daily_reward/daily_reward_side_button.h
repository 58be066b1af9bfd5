#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

namespace kit {
struct SideIconParts;
template <class Parts>
struct Widget;
}  // namespace kit

/// A daily reward's side button: shown while its reward is on and unlocked, with a badge while something waits and
/// a hand that points at it the first time. Each reward decides when it shows and what its badge says.
class DailyRewardSideButton : public _BaseBehaviour {
public:
    Ref<Button> button;
    Ref<Node> objNoti, objHandTut;

    bool IsActive() const { return node().ActiveSelf(); }
    bool IsShowHand() const { return objHandTut->ActiveInHierarchy(); }
    virtual void CheckState() = 0;
    virtual void CheckIconNoti() = 0;
    void HideHand() { objHandTut->SetActive(false); }
    /// Takes the side icon on its node as its button, its badge, and a hand that points at it.
    void BindSideIcon(const kit::Widget<kit::SideIconParts>& icon);

protected:
    /// A claim, or midnight, turns the badge while the button shows.
    void Update() override { CheckIconNoti(); }
};

}  // namespace Qelv
