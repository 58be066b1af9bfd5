/*
 * Builds a tile from sprites and ice shards, shows the state it is given and plays its moves,
 * lift, shuffle and disappearance. The outer node carries the position and the collider, while its
 * child root takes the scale and wobble, so a move and a press can run together. Moves share
 * MoveId and presses share PressId, which lets a new motion end the one it replaces. A press lifts
 * the tile from originPosition, a release returns it, and a click settles it before calling
 * onClick. Once Vanish sets m_isGone, input is refused until OnInit clears it.
 */
#include "modes/tile_match/play/base_tile.h"

#include "core/config/game_config.h"
#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "modes/tile_match/levels/level_layout.h"

namespace Qelv {
namespace {

/// The parts of one tile draw in this order, and each tile's parts in one block of the sorting order.
enum Part { kBase, kIcon, kBlind, kIce, kCover, kMask, kGlow, kParts };
// The sorting order of a tile at depth 0; smaller depths give higher orders.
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

/// A burst of ice splinters where a level of ice breaks.
const Template& IceBreakTemplate() {
    static const Template effect("IceBreak", [](Node& node) {
        ParticleStyle style;
        style.sprites = {Sprite("tile_shard")};
        style.colors = {Color::White(), Color::Rgb(0xbfefff)};
        style.burst = 10;
        style.duration = 0.6f;
        style.life = {0.35f, 0.6f};
        style.speed = {2.5f, 4.5f};
        style.size = {0.12f, 0.22f};
        style.spin = {-360, 360};
        style.gravity = {0, -9};
        style.inWorldSpace = true;
        node.Add<Particles>(style).sortingOrder = kFrontOrder + 200;
    });
    return effect;
}

/// The sparkle of a tile that clears.
const Template& ClearTemplate() {
    static const Template effect("TileClear", [](Node& node) {
        ParticleStyle style;
        style.sprites = {Sprite("sparkle")};
        style.colors = {Color::Rgb(0xffe27a), Color::White()};
        style.burst = 8;
        style.duration = 0.5f;
        style.life = {0.3f, 0.55f};
        style.speed = {2, 3.5f};
        style.size = {0.2f, 0.36f};
        style.sizeOverLife = {{0, 1}, {1, 0.2f}};
        style.inWorldSpace = true;
        node.Add<Particles>(style).sortingOrder = kFrontOrder + 200;
    });
    return effect;
}

/// The puff under a finger that presses a tile, with effects on.
const Template& TouchTemplate() {
    static const Template effect("TileTouch", [](Node& node) {
        ParticleStyle style;
        style.sprites = {Sprite("sparkle")};
        style.colors = {Color::White(), Color::Rgb(0xfff3c4)};
        style.burst = 6;
        style.duration = 0.3f;
        style.life = {0.25f, 0.4f};
        style.speed = {1.2f, 2};
        style.size = {0.12f, 0.22f};
        style.sizeOverLife = {{0, 1}, {1, 0.3f}};
        node.Add<Particles>(style).sortingOrder = kFrontOrder + 200;
    });
    return effect;
}

void AddIcePiece(Ref<IcePieces>& piece, Node& parent, std::string_view name, Vec2 at, int dir) {
    Node& node = parent.AddChild(std::string(name)).SetLocalPosition({at.x, at.y, 0});
    node.Add<SpriteRenderer>(Sprite("tile_shard")).size = {0.3f, 0.33f};
    piece = node.Add<IcePieces>();
    piece->dir = dir;
    piece->m_StartPosition = node.LocalPosition();
    node.SetActive(false);
}

}  // namespace

void IcePieces::Drop() {
    auto& random = Random::Cosmetic();
    node().SetPosition(node().Position() + Vec3{0, 0, -1});
    node().SetActive(true);
    // With dir 1 the sideways speed is negative, so the shard goes left. At 5 upward against -40
    // it climbs for about 0.125 seconds and 0.31 units before it falls.
    m_Velocity = {-static_cast<float>(dir) * random.Range(0.9f, 1.0f), random.Range(4.0f, 5.0f), 0};
    m_IsDropping = true;
    // Half a turn in the plane of the board, its way.
    tween::Rotate(node(), {0, 0, static_cast<float>(dir) * 180}, 0.5f, RotateMode::Beyond360);
}

void IcePieces::ResetPiece() {
    m_IsDropping = false;
    // The spin from Drop may still be running and would go on turning the shard after the reset.
    tween::KillTarget(node());
    node().SetActive(false);
    node().SetLocalPosition(m_StartPosition).SetLocalRotation(Quat{1, 0, 0, 0});
}

void IcePieces::Update() {
    if (!m_IsDropping) return;
    const float dt = Time::Delta();
    m_Velocity.y += dt * m_AccelerationY;
    node().SetPosition(node().Position() + m_Velocity * dt);
    // Far below its place it is out of sight for good.
    if (node().LocalPosition().y < m_StartPosition.y - 40) {
        m_IsDropping = false;
        node().SetActive(false);
    }
}

void BuildTile(Node& node) {
    auto& tile = node.Add<BaseTile>();
    Node& root = node.AddChild("root");
    tile.root = root;
    tile.baseSprite = AddPart(root, "base", "tile_base", kTileSize);
    // The blind picture only fills the place until OnInit sets the tile's face.
    tile.iconSprite = AddPart(root, "iconSprite", "tile_blind", Vec2(kIconSize), {0, kFaceLift});
    tile.blindObj = AddPart(root, "m_objBlind", "tile_blind", kTileSize);
    for (int level = 1; level <= 3; ++level) {
        tile.lockModeObjects[level - 1] =
            AddPart(root, "lockMode" + std::to_string(level), "tile_ice_" + std::to_string(level), kTileSize);
    }
    tile.lockObj = AddPart(root, "lockObj", "tile_cover", kTileSize);
    tile.tileMask = AddPart(root, "tileMask", "tile_base", kTileSize);
    // Active but transparent from the start; Vanish fades it in.
    tile.tileMask->color = Color::White().WithAlpha(0);
    tile.glowObj = AddPart(root, "m_objGlow", "tile_glow", {1.32f, 1.44f});
    // One shard falls each way when the last ice goes; the upper two fall as the first levels break.
    AddIcePiece(tile.icePiece1L, root, "icePiece1L", {-0.28f, -0.3f}, 1);
    AddIcePiece(tile.icePiece1R, root, "icePiece1R", {0.28f, -0.3f}, -1);
    AddIcePiece(tile.icePiece2, root, "icePiece2", {0.26f, 0.32f}, -1);
    AddIcePiece(tile.icePiece3, root, "icePiece3", {-0.24f, 0.36f}, 1);
    // On the outer node, so growing root in a lift doesn't widen the touch area.
    tile.boxCollider = node.Add<BoxCollider2D>(Vec2(2 * TileMatch::kColliderHalfSize));
    for (const auto& part : {tile.blindObj, tile.lockObj, tile.glowObj}) part->node().SetActive(false);
    for (const auto& ice : tile.lockModeObjects) ice->node().SetActive(false);
}

void BaseTile::OnInit(int tileIndex, int faceId, Sprite face) {
    index = tileIndex;
    id = faceId;
    iconSprite->sprite = face;
    m_isGone = false;
    m_isLifted = false;
    isLock = false;
    // Must be cleared for a reused tile: with 2 left over, a first state without ice would drop
    // two levels of shards.
    m_shownLock = 0;
    for (const auto& piece : {icePiece1L, icePiece1R, icePiece2, icePiece3}) piece->ResetPiece();
}

void BaseTile::ShowState(bool isCovered, int lockLevel, bool isBlind, bool isIconOff) {
    // A tile that a shuffle or an undo has just covered darkens, rather than blinking dark.
    if (isCovered && !lockObj->node().ActiveSelf()) {
        // An earlier fade is brought to its end first, so the shade read next is the full one; a
        // half-faded alpha would become the new target.
        tween::Kill(tween::Id("TileCover", node()), true);
        const Color shade = lockObj->color;
        lockObj->color = shade.WithAlpha(0);
        tween::Tint(*lockObj, shade, 0.3f).SetEase(Ease::OutSine).SetId(tween::Id("TileCover", node()));
    }
    lockObj->node().SetActive(isCovered);
    blindObj->node().SetActive(isBlind);
    iconSprite->node().SetActive(!isBlind && !isIconOff);
    for (int level = 1; level <= 3; ++level) lockModeObjects[level - 1]->node().SetActive(level == lockLevel);
    // Each level that breaks drops its shard.
    for (int level = m_shownLock; level > lockLevel; --level) DropShard(level);
    // Going from 3 to 1 drops the shards of 3 and 2, while a level that rises again drops none.
    // Storing the level keeps a repeat of the same state from dropping them twice.
    m_shownLock = lockLevel;
}

void BaseTile::TurnOffIcon() {
    iconSprite->node().SetActive(false);
}

bool BaseTile::IsIconShown() const {
    return iconSprite->node().ActiveSelf();
}

// Each eighth of a unit of depth is a block of kParts (7) orders. Depth 1 gives 4000 - 8 * 7 =
// 3944 for the base and 3950 for the glow, and depth 1.125 ends at 3943, just behind. Tiles less
// than an eighth apart can round into one block, and then their parts mix.
void BaseTile::SetDepth(float z) {
    for (const auto& piece : {icePiece1L, icePiece1R, icePiece2, icePiece3}) {
        // Shards share the glow's order, so they draw over their own tile's ice and cover.
        piece->node().Get<SpriteRenderer>().sortingOrder =
            kFrontOrder - static_cast<int>(std::lround(z * 8)) * kParts + kGlow;
    }
    const int rank = kFrontOrder - static_cast<int>(std::lround(z * 8)) * kParts;
    baseSprite->sortingOrder = rank + kBase;
    iconSprite->sortingOrder = rank + kIcon;
    blindObj->sortingOrder = rank + kBlind;
    for (const auto& ice : lockModeObjects) ice->sortingOrder = rank + kIce;
    lockObj->sortingOrder = rank + kCover;
    tileMask->sortingOrder = rank + kMask;
    glowObj->sortingOrder = rank + kGlow;
}

void BaseTile::SetGlow(bool isActive) {
    glowObj->node().SetActive(isActive);
    if (isActive) tween::Fade(*glowObj, 1, 0.15f);
}

void BaseTile::EnableCollider(bool enable) {
    boxCollider->SetEnabled(enable);
}

// The sorting depth changes at the start, not on arrival, so a tile flies in the order of its
// target. With zero or negative seconds it jumps there, and onArrive runs before MoveTo returns.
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
    // Ending the last shake first brings root back to rest, so repeated shakes don't add up to a
    // tilt.
    tween::Kill(tween::Id("TileShake", node()), true);
    tween::Shake(root, tween::Property::Rotation, {0, 0, 10}, 0.3f).SetId(tween::Id("TileShake", node()));
}

void BaseTile::Disappear(float seconds) {
    Vanish(seconds, false);
}

void BaseTile::DisappearHint() {
    if (Game().haveIntroAndEffect) PlayTouchEffect();
    Vanish(0.05f, true);
}

void BaseTile::SetInTempPosition() {
    isLock = false;
    EnableCollider(true);
    originPosition = node().LocalPosition();
}

void BaseTile::OnDestroyMe() {
    // Moves act on the node and presses on root, so both are stopped; a tween left over would go
    // on driving the tile after it is pooled.
    tween::KillTarget(node());
    tween::KillTarget(*root);
    tween::Kill(MoveId());
    TemplateHelper::Destroy(node());
}

void BaseTile::StartWaringAnim() {
    // Four yoyo loops go up, down, up and down in one second, and the even count brings root back
    // to its starting scale.
    tween::Scale(root, 1.06f, 0.25f).SetEase(Ease::InOutQuad).SetLoops(4, LoopType::Yoyo);
}

bool BaseTile::IsBlind() const {
    return blindObj->node().ActiveSelf();
}

void BaseTile::Vanish(float seconds, bool isHint) {
    // The first call wins: a second neither restarts the animation nor leaves another effect.
    if (std::exchange(m_isGone, true)) return;
    EnableCollider(false);
    tween::Scale(root, 1.15f, seconds).SetEase(Ease::OutQuad).OnComplete([this, isHint] {
        const Template& configured = isHint ? Config().tileHintFxTemplate : Config().tileMatchFxTemplate;
        const Template& effect = configured ? configured : ClearTemplate();
        if (node().ActiveInHierarchy()) {
            // A clone of its own, not a child of the tile, whose node goes inactive right after.
            Node& fx = TemplateHelper::Clone(effect);
            fx.SetPosition(node().Position());
            tween::Delay(fx, 2.5f, [fx = Ref<Node>(fx)] { TemplateHelper::Destroy(fx); }).SetUnscaled();
        }
        node().SetActive(false);
    });
    // Whitens as it grows, and leaves its sparkle.
    tween::Fade(*tileMask, 1, seconds).SetEase(Ease::OutQuad);
}

void BaseTile::ShuffleMove(Vec3 targetPos, Action onComplete) {
    const Vec3 local = node().LocalPosition();
    const float length = glm::length(local);
    // A tile at the very middle has no direction; zero keeps it there instead of dividing by zero.
    const Vec3 d = length > 1e-5f ? local / length : Vec3{};
    tween::Kill(MoveId());
    tween::Kill(PressId(), true);
    SetDepth(targetPos.z);
    // Out from the middle, across to its new place, and a little bounce there: 1.2 seconds in all.
    const Sequence flight(node());
    // Adds a third of the distance from the middle: a tile at x 3 goes out to x 4.
    flight.Append(tween::MoveLocal(node(), local + d * length / 3.0f, 0.4f).SetEase(Ease::OutQuad));
    flight.Join(tween::Scale(root, 1.15f, 0.4f).SetEase(Ease::OutQuad));
    flight.Append(tween::Move(node(), targetPos, 0.45f).SetEase(Ease::OutQuad));
    flight.Join(tween::Scale(root, 1.05f, 0.45f).SetEase(Ease::OutQuad));
    flight.Append(tween::Scale(root, 1.1f, 0.2f).SetEase(Ease::OutQuad));
    flight.Append(tween::Scale(root, 1, 0.15f).SetEase(Ease::OutQuad));
    flight.SetId(MoveId());
    // targetPos is in world space and presses work in local space, so the resting place is read
    // back from the node after landing.
    flight.OnComplete([this, onComplete = std::move(onComplete)] {
        originPosition = node().LocalPosition();
        if (onComplete) onComplete();
    });
}

void BaseTile::DropShard(int level) {
    const auto burst = [](const IcePieces& at) {
        Node& fx = TemplateHelper::Clone(IceBreakTemplate());
        fx.SetPosition(at.node().Position() + Vec3{0, 0, -1});
        tween::Delay(fx, 2, [fx = Ref<Node>(fx)] { TemplateHelper::Destroy(fx); });
    };
    // The level that breaks: 3 to 2 drops the top shard, 2 to 1 the next, and the last level both side shards.
    switch (level) {
        case 3:
            icePiece3->Drop();
            burst(*icePiece1L);
            break;
        case 2:
            icePiece2->Drop();
            burst(*icePiece1L);
            break;
        case 1:
            // The bursts take their places before the drops, as Drop moves a shard one unit nearer
            // and burst adds a unit of its own.
            burst(*icePiece1L);
            burst(*icePiece1R);
            icePiece1L->Drop();
            icePiece1R->Drop();
            break;
        default:
            break;
    }
}

bool BaseTile::MayLift() {
    // onPress is asked last, so it hears only of a tile that is present, unlocked and touchable.
    // Without a listener nothing lifts.
    return !m_isGone && !isLock && boxCollider->IsEnabled() && onPress && onPress(*this);
}

void BaseTile::OnHandleMouseDown() {
    if (!MayLift()) return;
    // Grows, wobbles and comes forward over every layer while the finger is down.
    tween::Kill(PressId(), true);
    // A tile at rest rests where it is, on the board or in the return area; one still settling keeps its place.
    if (!tween::IsTweening(MoveId())) originPosition = node().LocalPosition();
    // Set only once the lift is granted, so the release of a refused press does nothing.
    m_isLifted = true;
    tween::Scale(root, 1.5f, 0.5f).SetEase(Ease::OutQuart).SetId(PressId());
    tween::Shake(root, tween::Property::Rotation, {15, 0, 10}, 0.7f).SetId(PressId());
    tween::Kill(MoveId());
    // A tile on layer 3 comes 17 nearer and one on layer 0 comes 20. Counting from originPosition
    // keeps a second press from adding to the first.
    tween::MoveLocal(node(), originPosition + Vec3{0, 0, -static_cast<float>(20 - layer)}, 0.7f).SetId(MoveId());
    SetDepth(originPosition.z - static_cast<float>(20 - layer));
    if (Game().haveIntroAndEffect) PlayTouchEffect();
}

void BaseTile::PlayTouchEffect() {
    Node& fx = TemplateHelper::Clone(TouchTemplate(), node());
    fx.SetLocalPosition({0, -0.58f, -1.15f});
    tween::Delay(fx, 1, [fx = Ref<Node>(fx)] { TemplateHelper::Destroy(fx); }).SetUnscaled();
}

void BaseTile::OnHandleMouseUp() {
    // The flag is cleared even for a vanished tile. After a click that has settled the tile it is
    // false already, and the release changes nothing.
    if (!std::exchange(m_isLifted, false) || m_isGone) return;
    tween::Kill(PressId(), true);
    tween::Scale(root, 1, 0.5f).SetEase(Ease::OutQuart).SetId(PressId());
    tween::Kill(MoveId());
    tween::MoveLocal(node(), originPosition, 0.5f).SetId(MoveId());
    SetDepth(originPosition.z);
}

void BaseTile::OnPointerDown(const PointerEvent&) {
    OnHandleMouseDown();
}

void BaseTile::OnPointerUp(const PointerEvent&) {
    OnHandleMouseUp();
}

void BaseTile::OnPointerClick(const PointerEvent&) {
    // onPress isn't asked here, so a tile that wasn't allowed to lift still reports its click.
    if (m_isGone || isLock || !boxCollider->IsEnabled()) return;
    // The lift ends at once; the tile's flight starts from where it rests.
    if (m_isLifted || tween::IsTweening(PressId())) {
        // The lift ends at once, so that the flight starts from where the tile rests, or it stays there if refused.
        tween::Kill(PressId(), true);
        // A lift or settling move left running would overwrite the position set below.
        tween::Kill(MoveId());
        m_isLifted = false;
        node().SetLocalPosition(originPosition);
        SetDepth(originPosition.z);
        root->SetLocalRotation(Quat{1, 0, 0, 0});
        tween::Scale(root, 1, 0.5f).SetEase(Ease::OutQuart).SetId(PressId());
    }
    // Called last, since the board may start a move here and the steps above would cancel or
    // overwrite it.
    if (onClick) onClick(*this);
}

}  // namespace Qelv
