/*
 * Switches a buyable tray slot between locked and bought, and builds its nodes. The collider's
 * enabled flag is the one record of that state: SetUnlocked writes it, and IsUnlocked and the tap
 * handler read it.
 */
#include "modes/tile_match/play/extra_slot.h"

#include "core/core.h"
#include "engine/render/sprite_renderer.h"
#include "ui/kit/motion.h"

namespace Qelv {

void ExtraSlot::SetUnlocked(bool isUnlocked) {
    addSlotButtonSprite->SetActive(!isUnlocked);
    watchAdsIconInAddSlotButton->SetActive(!isUnlocked);
    collider->SetEnabled(!isUnlocked);
}

void ExtraSlot::OnPointerClick(const PointerEvent&) {
    // A bought slot has its collider off and so reports no tap; a locked one without a handler
    // ignores it.
    if (collider->IsEnabled() && onClick) onClick();
}

ExtraSlot& BuildExtraSlot(Node& node) {
    auto& slot = node.Add<ExtraSlot>();
    node.Add<SpriteRenderer>(Sprite("tile_slot"), -9).size = {0.96f, 1.04f};
    Node& add = node.AddChild("addSlotButtonSprite").SetLocalPosition({0, 0.02f, -0.1f});
    add.Add<SpriteRenderer>(Sprite("tile_extra_slot_add"), -8).size = {0.86f, 0.93f};
    slot.addSlotButtonSprite = add;
    Node& ad = node.AddChild("watchAdsIconInAddSlotButton").SetLocalPosition({0.3f, 0.36f, -0.2f});
    ad.Add<SpriteRenderer>(Sprite("icon_ad"), -7).size = {0.46f, 0.4f};
    slot.watchAdsIconInAddSlotButton = ad;
    slot.collider = node.Add<BoxCollider2D>(Vec2{0.96f, 1.04f});
    // The "+" breathes, to be seen.
    add.Add<kit::Pulse>(0.95f, 1.06f, 1.2f);
    return slot;
}

}  // namespace Qelv
