/*
 * Builds the node trees of goods and shelves and fills in the members that the container classes
 * work with. Furnish gives the normal and the empty shelf their slots, body, glow, sign, moving
 * looks and lock, while the stack shelf takes slots, a body, the sign and a counter. The container
 * is added to the node first, because AddSlots asks it for ITEM_PER_LAYER. The lock, the moving
 * looks and the sign are built inactive.
 */
#include "modes/goods_sort/shelves/shelf_templates.h"

#include "engine/animation/clip_player.h"
#include "modes/goods_sort/board/board_geometry.h"
#include "modes/goods_sort/board/world_parts.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/shelves/stuff_container_empty.h"
#include "modes/goods_sort/shelves/stuff_container_type2.h"

namespace Qelv::StuffMode {
namespace {

constexpr float kSlotSpacing = 1.02f;
constexpr float kFloorY = -0.98f;
constexpr Vec2 kStackSize{1.9f, kCellSize.y};
/// Nearer to the camera wins a touch: buttons, then goods, then the shelf itself.
constexpr float kGoodsZ = -1, kButtonZ = -2;

/// A button that the pointer reaches through its collider, and that sinks while it is pressed.
Button& AddButton(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(name).SetSize(size).SetLocalPosition({position, kButtonZ});
    node.Add<BoxCollider2D>(size);
    auto& button = node.Add<Button>();
    button.onPressed.Add(node, [&node](bool isPressed) { node.SetLocalScale(isPressed ? 0.92f : 1); });
    return button;
}

/// The shutter rolls down as the sign on it falls into place.
class Shutter : public Component {
public:
    static constexpr float kFall = 0.5f;
    Ref<Node> slats;

private:
    void LateUpdate() override {
        // SetSoldOut moves this node down to 0 and the slats follow. At height 0.5 they sit at
        // 0.59 with scale 0, at 0.25 they sit at 0.84 with scale 0.5, and at 0 they sit at 1.09
        // with scale 1. Height plus offset stays 1.09, so they hang from a fixed point of the
        // shelf. Heights outside 0 to kFall would take the scale out of the range 0 to 1.
        const float height = node().LocalPosition().y;
        slats->SetLocalPosition({0, 1.09f - height, 0}).SetLocalScale({1, 1 - height / kFall, 1});
    }
};

Node& AddSoldOutSign(Node& shelf, float width, float startHeight) {
    Node& node = shelf.AddChild("soldOutObject").SetActive(false).SetLocalPosition({0, startHeight, 0});
    node.Add<Shutter>().slats = AddPicture(node, "shelf_shutter", order::Cover, {}, {width - 0.23f, 2.14f}).node();
    Node& sign = node.AddChild("sign").SetLocalEuler({0, 0, 5}).SetLocalScale(width < kCellSize.x ? 0.66f : 1);
    AddPicture(sign, "shelf_sign", order::Sign, {0, 0.12f});
    AddLabel(sign, "SOLD OUT", theme::Caption.Sized(44).On(theme::Red), order::Label, {0, -0.08f});
    return node;
}

void AddSlots(IStuffContainer& shelf, Vec2 size) {
    Node& node = shelf.node();
    AddPicture(node, "shelf_shadow", order::ShelfShadow, {0, -0.1f}, size * Vec2{1.19f, 1.27f});
    shelf.m_boxCollider = node.Add<BoxCollider2D>(size);
    shelf.m_itemsParent = node.AddChild("m_itemsParent");
    const int slots = shelf.ITEM_PER_LAYER();
    for (int slot = 0; slot < slots; ++slot) {
        // The row is centred on the shelf: 3 slots stand at -1.02, 0 and 1.02, and 2 would stand
        // at -0.51 and 0.51. Anchors are added from left to right, and that order is the slot
        // index of records and views.
        const float x = kSlotSpacing * (static_cast<float>(slot) - static_cast<float>(slots - 1) / 2);
        shelf.m_itemPositions.push_back(node.AddChild("slot").SetLocalPosition({x, kFloorY, kGoodsZ}));
    }
}

void AddMovingLooks(StuffContainer& shelf) {
    // The return type is spelled out because a deduced one would drop the reference. The arrows
    // are children of their look, so they show and hide with it.
    const auto addLook = [&](const char* body, const char* arrows) -> Node& {
        Node& look = AddPicture(shelf.node(), body, order::Shelf, {}, kCellSize).node().SetActive(false);
        shelf.m_obj_arrows.push_back(AddPicture(look, arrows, order::ShelfTrim, {0, 0.66f}, {0.7f, 0.7f}).node());
        return look;
    };
    shelf.m_obj_movingShelf_horizontal = addLook("shelf_row", "shelf_arrows_right");
    shelf.m_obj_movingShelf_vertical = addLook("shelf_column", "shelf_arrows_up");
    AddPicture(shelf.m_obj_movingShelf_horizontal, "shelf_rollers", order::ShelfTrim, {0, -1.12f}, {3.36f, 0.2f});
}

Button& AddUnlockButton(Node& lock, const std::string& name, const char* icon) {
    // Both unlock buttons get this same place, so they would cover each other if shown together.
    Button& button = AddButton(lock, name, {1.05f, -0.6f}, {1.2f, 1.2f});
    AddPicture(button.node(), "round_green", order::Sign, {}, {0.92f, 0.96f});
    AddPicture(button.node(), icon, order::Sign, {0, 0.06f}, {0.58f, 0.58f});
    return button;
}

void AddLock(StuffContainer& shelf) {
    Node& lock = shelf.node().AddChild("m_ObjLock").SetActive(false);
    shelf.m_ObjLock = lock;
    shelf.m_LockGlass = AddPicture(lock, "shelf_glass", order::Cover);
    shelf.m_sprLockLock = Sprite("shelf_padlock");
    shelf.m_sprLockUnlock = Sprite("shelf_padlock_open");

    Node& padlock = lock.AddChild("padlock").SetLocalPosition({0, 0.12f, 0});
    shelf.m_LockView = AddPicture(padlock, "shelf_padlock", order::Sign);
    shelf.m_LockViewAnim = AddPicture(padlock, "shelf_padlock", order::Sign);
    auto& swing = shelf.m_LockViewAnim->node().Add<ClipPlayer>();
    // The angle leaves 0 at 2.2, swings to 7, -6 and 3, and is back at 0 at time 3, so the padlock
    // doesn't finish askew.
    swing.clips["rattle"] = {3, {{"", Clip::Channel::Angle, {{2.2f, 0}, {2.35f, 7}, {2.55f, -6}, {2.75f, 3}, {3, 0}}}}};
    swing.playOnEnable = "rattle";
    shelf.m_txtLockNumber = AddLabel(padlock, "", theme::Number.Sized(68).On(theme::Yellow), order::Label, {0, -0.29f});

    shelf.m_btnUnlock = AddUnlockButton(lock, "m_btnUnlock", "icon_ad");
    shelf.m_btnUnlockByGold = AddUnlockButton(lock, "m_btnUnlockByGold", "coin");
    // The burst hangs on the shelf instead of the lock, so hiding m_ObjLock doesn't hide it. It
    // waits to be played by code.
    shelf.m_UnlockChainEffect = AddParticles(shelf.node(), order::Effect,
                                             {.sprites = {Sprite("sparkle"), Sprite("confetti_strip")},
                                              .colors = {Color::White(), Color::Rgb(0xcdeeff), theme::Gold},
                                              .burst = 18,
                                              .duration = 0.1f,
                                              .life = {0.4f, 0.8f},
                                              .speed = {2, 6},
                                              .size = {0.2f, 0.5f},
                                              .spin = {-400, 400},
                                              .area = {1.2f, 0.8f},
                                              .gravity = {0, -12},
                                              .playOnEnable = false});
}

void Furnish(StuffContainer& shelf, const char* middle, const char* side) {
    Node& node = shelf.node();
    AddSlots(shelf, kCellSize);
    shelf.m_sprNormal = Sprite(middle);
    shelf.m_sprSide = Sprite(side);
    shelf.m_view = AddPicture(node, middle, order::Shelf, {}, kCellSize);
    shelf.m_objGlowEffect = AddPicture(node, "shelf_highlight", order::Highlight);
    // ActiveGlow reaches through m_objGlowEffect, so it can be called only once that is set.
    shelf.ActiveGlow(false);
    shelf.soldOutObject = AddSoldOutSign(node, kCellSize.x, Shutter::kFall);
    AddMovingLooks(shelf);
    AddLock(shelf);
}

void BuildCountingDot(Node& node) {
    AddPicture(node, "dot", order::ShelfTrim, {}, {0.14f, 0.14f});
}

}  // namespace

void BuildGood(Node& node) {
    // A picture's box is 112 pixels wide: this leaves a gap between neighbours in a slot of kSlotSpacing.
    constexpr float kPixelsPerUnit = 122;
    constexpr int kOrder = StuffModeConfig::SPRITE_SORTING_ORDER_ACTIVE;
    auto& good = node.Add<StuffItem>();
    Node& body = node.AddChild("m_body");
    good.m_body = body;
    good.m_shadow = AddPicture(body, "good_shadow", order::ShelfTrim, {0, 0.05f});
    good.m_contour = body.AddChild("m_contour").Add<SpriteRenderer>();
    good.m_contour->color = Color::Rgb(0x3c1a08, 0.34f);
    good.m_spriteRenderGlow = body.AddChild("m_spriteRenderGlow").SetActive(false).Add<SpriteRenderer>();
    good.m_spriteRender = body.AddChild("m_spriteRender").Add<SpriteRenderer>();
    // Contour, glow and picture share one scale so that they match in size. At 122 pixels to a
    // unit, 112 pixels make about 0.92, which leaves about 0.1 of the 1.02 between slots.
    good.m_spriteRender->pixelsPerUnit = good.m_spriteRenderGlow->pixelsPerUnit = good.m_contour->pixelsPerUnit =
        kPixelsPerUnit;
    good.SetLayerOrder(kOrder);
    good.m_blindRenderer = AddPicture(body, "shelf_parcel", order::ShelfTrim);
    good.m_blindRenderer->node().SetActive(false);
    // As tall as the shelf's opening, so that a touch above a small good still takes it.
    good.m_boxCollider = node.Add<BoxCollider2D>(Vec2{kSlotSpacing + 0.06f, 2.1f}, Vec2{0, 0.85f});
}

void BuildShelf(Node& node) {
    Furnish(node.Add<StuffContainer>(), "shelf_middle", "shelf_side");
}

void BuildEmptyShelf(Node& node) {
    auto& shelf = node.Add<StuffContainerEmpty>();
    Furnish(shelf, "shelf_spare", "shelf_spare");
    for (const Node& slot : shelf.m_itemPositions) {
        // The size is read before the push, so the numbers start at 0 and button i belongs to slot
        // i.
        const std::string name = fmt::format("m_btns_UnlockEmpty{}", shelf.m_btns_UnlockEmpty.size());
        Button& button = AddButton(node, name, {slot.LocalPosition().x, -0.15f}, {kSlotSpacing, 2});
        AddPicture(button.node(), "shelf_slot", order::ShelfTrim);
        shelf.m_btns_UnlockEmpty.push_back(button);
    }
}

void BuildStackShelf(Node& node) {
    auto& shelf = node.Add<StuffContainerType2>();
    AddSlots(shelf, kStackSize);
    AddPicture(node, "shelf_stack", order::Shelf, {}, kStackSize);
    // The sign starts at its final height, so the shutter is down as soon as SetSoldOut shows it,
    // and the tween moves nothing.
    shelf.soldOutObject = AddSoldOutSign(node, kStackSize.x, 0);
    shelf.m_panelCounting = node.AddChild("m_panelCounting").SetLocalPosition({0, 0.8f, 0});
    shelf.m_countingElement = Template("m_countingElement", BuildCountingDot);
    shelf.m_txtItemNumber = AddLabel(node, "", theme::Number.Sized(60).On(theme::Red), order::Label, {0.72f, -0.82f});
}

}  // namespace Qelv::StuffMode
