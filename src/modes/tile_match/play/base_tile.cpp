#include "modes/tile_match/play/base_tile.h"

#include "core/config/game_config.h"
#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/render/sprite_renderer.h"
#include "modes/tile_match/levels/level_layout.h"

namespace Qelv {
namespace {

/// The parts of one tile draw in this order, and each tile's parts in one block of the sorting order.
enum Part { kBase, kIcon, kBlind, kIce, kCover, kGlow, kParts };
constexpr int kFrontOrder = 4000;
constexpr Vec2 kTileSize{1.0f, 1.12f};
constexpr float kIconSize = 0.74f;
/// The face sits on the top of the tile, above its front edge.
constexpr float kFaceLift = 0.06f;

SpriteRenderer& AddPart(Node& parent, std::string_view name, std::string_view picture, Vec2 size, Vec2 at = {}) {
    Node& node = parent.AddChild(std::string(name)).SetLocalPosition({at.x, at.y, 0});
    auto& sprite = node.Add<SpriteRenderer>(Sprite(picture));
    sprite.size = size;
    return sprite;
}

}  // namespace

void BuildTile(Node& node) {
    auto& tile = node.Add<BaseTile>();
    Node& root = node.AddChild("root");
    tile.root = root;
    tile.baseSprite = AddPart(root, "base", "tile_base", kTileSize);
    tile.iconSprite = AddPart(root, "iconSprite", "tile_blind", Vec2(kIconSize), {0, kFaceLift});
    tile.blindObj = AddPart(root, "m_objBlind", "tile_blind", kTileSize);
    for (int level = 1; level <= 3; ++level) {
        tile.lockModeObjects[level - 1] =
            AddPart(root, "lockMode" + std::to_string(level), "tile_ice_" + std::to_string(level), kTileSize);
    }
    tile.lockObj = AddPart(root, "lockObj", "tile_cover", kTileSize);
    tile.glowObj = AddPart(root, "m_objGlow", "tile_glow", {1.32f, 1.44f});
    tile.boxCollider = node.Add<BoxCollider2D>(Vec2(2 * TileMatch::kColliderHalfSize));
    for (const auto& part : {tile.blindObj, tile.lockObj, tile.glowObj}) part->node().SetActive(false);
    for (const auto& ice : tile.lockModeObjects) ice->node().SetActive(false);
}

void BaseTile::OnInit(int tileIndex, int faceId, Sprite face) {
    index = tileIndex;
    id = faceId;
    iconSprite->sprite = face;
    m_isGone = false;
    m_shownLock = 0;
}

void BaseTile::ShowState(bool isCovered, int lockLevel, bool isBlind) {
    lockObj->node().SetActive(isCovered);
    blindObj->node().SetActive(isBlind);
    iconSprite->node().SetActive(!isBlind);
    for (int level = 1; level <= 3; ++level) lockModeObjects[level - 1]->node().SetActive(level == lockLevel);
    // Each level that breaks drops its shard.
    for (int level = m_shownLock; level > lockLevel; --level) DropShard(level);
    m_shownLock = lockLevel;
}

void BaseTile::SetDepth(float z) {
    const int rank = kFrontOrder - static_cast<int>(std::lround(z * 8)) * kParts;
    baseSprite->sortingOrder = rank + kBase;
    iconSprite->sortingOrder = rank + kIcon;
    blindObj->sortingOrder = rank + kBlind;
    for (const auto& ice : lockModeObjects) ice->sortingOrder = rank + kIce;
    lockObj->sortingOrder = rank + kCover;
    glowObj->sortingOrder = rank + kGlow;
}

void BaseTile::SetGlow(bool isActive) {
    glowObj->node().SetActive(isActive);
    if (isActive) tween::Fade(*glowObj, 1, 0.15f);
}

void BaseTile::EnableCollider(bool enable) {
    boxCollider->SetEnabled(enable);
}

void BaseTile::MoveTo(Vec3 position, float seconds, Action onArrive) {
    tween::Kill(MoveId());
    SetDepth(position.z);
    if (seconds <= 0) {
        node().SetPosition(position);
        if (onArrive) onArrive();
        return;
    }
    auto move = tween::Move(node(), position, seconds).SetId(MoveId());
    if (onArrive) move.OnComplete(std::move(onArrive));
}

void BaseTile::Shake() {
    tween::Kill(tween::Id("TileShake", node()), true);
    tween::Shake(root, tween::Property::Rotation, {0, 0, 10}, 0.3f).SetId(tween::Id("TileShake", node()));
}

void BaseTile::Disappear(float seconds) {
    Vanish(seconds, false);
}

void BaseTile::DisappearHint() {
    Vanish(0.05f, true);
}

void BaseTile::StartWaringAnim() {
    tween::Scale(root, 1.06f, 0.25f).SetEase(Ease::InOutQuad).SetLoops(4, LoopType::Yoyo);
}

bool BaseTile::IsBlind() const {
    return blindObj->node().ActiveSelf();
}

void BaseTile::Vanish(float seconds, bool isHint) {
    if (std::exchange(m_isGone, true)) return;
    EnableCollider(false);
    tween::Scale(root, 1.15f, seconds).SetEase(Ease::OutQuad).OnComplete([this, isHint] {
        const Template& effect = isHint ? Config().tileHintFxTemplate : Config().tileMatchFxTemplate;
        if (effect && node().ActiveInHierarchy()) {
            Node& fx = TemplateHelper::Clone(effect);
            fx.SetPosition(node().Position());
            tween::Delay(fx, 2.5f, [fx = Ref<Node>(fx)] { TemplateHelper::Destroy(fx); }).SetUnscaled();
        }
        node().SetActive(false);
    });
    tween::Fade(*baseSprite, 0.6f, seconds);
}

void BaseTile::DropShard(int level) {
    if (!Config().iceVfxTemplate) return;
    Node& fx = TemplateHelper::Clone(Config().iceVfxTemplate);
    fx.SetPosition(node().Position() + Vec3{level == 1 ? 0.3f : -0.3f, 0.2f, -1});
    tween::Delay(fx, 2, [fx = Ref<Node>(fx)] { TemplateHelper::Destroy(fx); });
}

void BaseTile::OnHandleMouseDown() {
    if (m_isGone) return;
    if (onPress) onPress(*this);
}

void BaseTile::OnPointerDown(const PointerEvent&) {
    OnHandleMouseDown();
}

void BaseTile::OnPointerUp(const PointerEvent&) {}

void BaseTile::OnPointerClick(const PointerEvent&) {
    if (m_isGone || !boxCollider->IsEnabled()) return;
    if (onClick) onClick(*this);
}

}  // namespace Qelv
