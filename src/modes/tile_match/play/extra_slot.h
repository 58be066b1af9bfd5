#pragma once

#include <functional>

#include "core/base_behaviour.h"
#include "engine/collision/collider.h"

namespace Qelv {

/// One of the two tray slots that a player may buy during a level. Locked, it shows a "+" with the advert's icon
/// and takes a tap; bought, it is a slot like the others.
class ExtraSlot : public _BaseBehaviour, public IPointerHandler {
public:
    Ref<Node> addSlotButtonSprite, watchAdsIconInAddSlotButton;
    Ref<BoxCollider2D> collider;
    /// A tap on the locked slot.
    std::function<void()> onClick;

    void SetUnlocked(bool isUnlocked);
    bool IsUnlocked() const { return !collider->IsEnabled(); }

    void OnPointerClick(const PointerEvent& event) override;
};

/// The slot's picture, its "+" and the advert's icon, under `node`.
ExtraSlot& BuildExtraSlot(Node& node);

}  // namespace Qelv
