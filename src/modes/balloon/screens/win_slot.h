#pragma once

#include "core/base_behaviour.h"

namespace Qelv::MatchBalloon {

/// One slot of the balloon tray. The board places the balloons over it.
class WinSlot : public _BaseBehaviour {
public:
    Ref<Node> mainRect;
    Ref<Button> btnUnlockSlot;

    void ActiveUnlockSlotButton(bool isActive) {
        if (btnUnlockSlot) btnUnlockSlot->node().SetActive(isActive);
    }
};

}  // namespace Qelv::MatchBalloon
