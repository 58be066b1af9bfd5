/*
 * Shows one good and turns touches into a drag. Its node carries the place and the pulse, while
 * m_body inside it carries depth, lift and lean, so the two can be animated apart. A touch runs
 * from Lift through the drag to LetGo, after which the board either takes the good or it flies
 * back to m_posStart. The collider doubles as the switch for touch: with it off, the pointer
 * handlers refuse. Sorting order, contour, shadow and lucky effect follow from SetLayerOrder and
 * ApplyLook.
 */
#include "modes/goods_sort/shelves/stuff_item.h"

#include <algorithm>

#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/shelves/i_stuff_container.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {
namespace {

constexpr int kOrderFront = StuffModeConfig::SPRITE_SORTING_ORDER_ACTIVE;
constexpr int kOrderBehind = StuffModeConfig::SPRITE_SORTING_ORDER_DISACTIVE;
constexpr int kOrderMoving = StuffModeConfig::SPRITE_SORTING_ORDER_MOVING;

/// Dimmed enough to read as waiting, light enough that its colours still name it: much darker, and a yellow good
/// turns olive and a red one brown.
constexpr float kBrightnessBehind = 0.72f;
/// A good behind stands well up the back of the shelf and a little smaller, so that its top and sides show past the
/// one in front and it still keeps to its own slot.
constexpr float kRiseBehind = 0.62f, kScaleBehind = 0.84f, kPullToMiddleBehind = 0.06f;

constexpr float kLiftScale = 1.25f;
// At a speed of 10 the lean aims for 11 degrees, and from a speed of about 14.5 it stays at 16.
constexpr float kLeanPerSpeed = 1.1f, kMaxLean = 16, kLeanRate = 14;

Color Grey(float brightness) {
    return {brightness, brightness, brightness, 1};
}

}  // namespace

bool StuffItem::IsBlindItem() const {
    return m_blindRenderer->node().ActiveSelf();
}

bool StuffItem::IsLuckyWheelItem() const {
    return Game().IsHaveLuckyWheelStuff() && m_spriteRender->sprite == Config().stuffModeConfig->ItemSpriteLuckyWheel;
}

bool StuffItem::IsGlowing() const {
    return m_spriteRenderGlow->node().ActiveSelf();
}

// Takes the record without touching the parent or the start position.
void StuffItem::InitData(GoodRecord data) {
    ItemData = std::move(data);
    SetOutlineGlow(false, false);
}

void StuffItem::InitData(IStuffContainer& stuffContainer, GoodRecord data) {
    ItemData = std::move(data);
    InitData(stuffContainer);
}

// Needs ItemData to be set and the node to stand in its slot already, since its present local
// position becomes the place to fly back to.
void StuffItem::InitData(IStuffContainer& stuffContainer) {
    UpdateStartPos();
    Parent = stuffContainer;
    ItemData->parent = stuffContainer;
}

// --- Look

void StuffItem::SetView(Sprite spr) {
    m_spriteRender->sprite = spr;
    m_spriteRenderGlow->sprite = m_contour->sprite = Config().stuffModeConfig->GetGlowSrpite(spr);
    // Lifts the pictures by the height of their pivot, so that the sprite's bottom edge rests on
    // the node. A sprite 200 pixels high with its pivot at 0.5 and 100 pixels per unit is raised
    // by 1.
    const Vec3 aboveFeet{0, spr.Size().y * spr.Pivot().y / m_spriteRender->pixelsPerUnit, 0};
    for (SpriteRenderer& picture : {m_spriteRender, m_spriteRenderGlow, m_contour}) {
        picture.node().SetLocalPosition(aboveFeet);
    }
    // Whether a good is lucky is read from its sprite, so a new sprite needs a new look at the
    // effect.
    LoadLuckyFX();
}

void StuffItem::ChangeViewID(int newID) {
    ItemData->idView = newID;
    SetView(StuffMode::Board().GetItemSpriteView(newID));
}

// Glow and contour go one step below the picture and the lucky effect one above. At kOrderFront a
// good has both contour and shadow; below it the contour goes, and above it the shadow.
void StuffItem::SetLayerOrder(int sortingOrder) {
    m_spriteRender->sortingOrder = sortingOrder;
    m_spriteRenderGlow->sortingOrder = m_contour->sortingOrder = sortingOrder - 1;
    m_contour->SetEnabled(sortingOrder >= kOrderFront);
    m_shadow->SetEnabled(sortingOrder <= kOrderFront);
    if (m_objFxLucky) m_objFxLucky->sortingOrder = sortingOrder + 1;
}

// In a blind level every good is covered, unless the second version of the mode is on: then the
// record decides, good by good.
bool StuffItem::HasBlindLook() const {
    const auto& level = StuffMode::Board().currentLevel;
    const bool isBlindLevel = Game().gameMode == GameMode::BlindMode || (level && level->isBlindLevel);
    return isBlindLevel && (!Game().isHaveBlindModeV2 || ItemData->isBlindModeV2);
}

void StuffItem::SetActive(bool isActive) {
    ApplyLook(isActive);
    SetDepth(isActive ? 0 : 1);
}

// Sets everything but the depth, which PlayComeForward animates on its own. The sorting order is
// set before LoadLuckyFX, which reads it from the picture.
void StuffItem::ApplyLook(bool isActive) {
    m_isActive = isActive;
    m_isBlind = HasBlindLook();
    const bool isCovered = m_isBlind && !isActive;
    m_spriteRender->SetEnabled(!isCovered);
    m_spriteRender->color = Grey(isActive ? 1 : kBrightnessBehind);
    m_blindRenderer->node().SetActive(isCovered);
    m_boxCollider->SetEnabled(isActive);
    SetLayerOrder(isActive ? kOrderFront : kOrderBehind);
    LoadLuckyFX();
}

/// 0 is the front of the shelf and 1 its back.
void StuffItem::SetDepth(float depth) {
    // The sideways pull is against the slot's own offset: a slot at x = 1 shifts by -0.06 and one
    // at x = -1 by 0.06, both towards the middle.
    const Vec3 behind{-m_posStart.x * kPullToMiddleBehind, kRiseBehind, 0};
    m_body->SetLocalPosition(behind * depth).SetLocalScale(Lerp(1.0f, kScaleBehind, depth));
}

// The effect is cloned when first needed, then kept and merely hidden. It stays hidden on a
// covered good, as it would give the good away.
void StuffItem::LoadLuckyFX() {
    const bool isLucky = IsLuckyWheelItem();
    if (isLucky && !m_objFxLucky) m_objFxLucky = TemplateHelper::Clone<Particles>(Config().luckyVfxTemplate, m_body);
    if (!m_objFxLucky) return;
    m_objFxLucky->node().SetActive(isLucky && (m_isActive || !m_isBlind));
    m_objFxLucky->sortingOrder = m_spriteRender->sortingOrder + 1;
    m_objFxLucky->color = Grey(m_isActive ? 1 : 0.5f);
}

void StuffItem::SetOutlineGlow(bool isActive, bool isShowEffect) {
    // The pulse may stop at any size, so the scale is put back to 1 whether or not a new pulse
    // follows.
    m_pulse.Kill();
    node().SetLocalScale(1);
    m_spriteRenderGlow->node().SetActive(isActive);
    if (!isActive || !isShowEffect) return;
    m_pulse = tween::Scale(node(), 1.1f, 0.7f)
                  .SetEase(Ease::InCirc)
                  .SetLoops(Tween::kEndless, LoopType::Yoyo)
                  .SetId(TWEEN_HINT());
}

// --- Motion

void StuffItem::PlayComeForward() {
    node().SetLocalPosition(m_posStart + Vec3{0, IStuffContainer::OFFSET_ITEM_BEHIND, 0});
    tween::MoveLocal(node(), m_posStart, 0.1f);
    // Puts on the look of a good behind, cover included, which is what IsBlindItem reads below.
    SetActive(false);
    // Targets m_body, so that a touch in the middle of it ends it through Lift.
    tween::Value(*this, 1, 0, 0.2f, [this](float depth) { SetDepth(depth); }).SetEase(Ease::OutBack).SetTarget(*m_body);
    if (!IsBlindItem()) {
        // The front look comes before the tint, because From() runs from the dimmed grey to the
        // colour set by then.
        ApplyLook(true);
        tween::Tint(*m_spriteRender, Grey(kBrightnessBehind), 0.15f).From();
        return;
    }
    // A covered good shrinks to half, swaps its look at its smallest and grows again. Its collider
    // is off until the swap, so it can't be picked up before it is revealed.
    tween::Scale(node(), 0.5f, 0.15f).SetEase(Ease::Linear).OnComplete([this] {
        SpawnBlindEffect();
        tween::Scale(node(), 1, 0.25f).SetEase(Ease::OutBack);
        ApplyLook(true);
    });
}

// The pause of 0.1 s matches the slide of MoveToSlot, so the squash begins as the good arrives.
void StuffItem::PlayDropAnim() {
    tween::Kill(TWEEN_DROP_ANIM());
    Sequence(*this)
        .AppendInterval(0.1f)
        .Append(tween::Scale(node(), {1.1f, 0.9f, 1}, 0.15f).SetEase(Ease::OutBack))
        .Append(tween::Scale(node(), 1, 0.15f))
        .SetId(TWEEN_DROP_ANIM())
        .SetTarget(node());
}

void StuffItem::PlayEnchanted() {
    SetOutlineGlow(true, false);
    m_boxCollider->SetEnabled(false);
    tween::Scale(m_body, 1.45f, 0.5f).SetEase(Ease::OutBack);
}

void StuffItem::MoveToSlot(Vec3 localPosition) {
    tween::KillTarget(node());
    // Set before the slide ends, so that a good picked up on the way flies back to its new slot
    // and not to the old one.
    m_posStart = localPosition;
    tween::MoveLocal(node(), localPosition, 0.1f).SetEase(Config().stuffModeConfig->moveTargetEase);
}

void StuffItem::ResetPos() {
    LetGo();
    SetLayerOrder(kOrderFront);
    node().SetLocalPosition(m_posStart);
    m_boxCollider->SetEnabled(true);
}

void StuffItem::MoveBackShelf() {
    LetGo();
    FlyBack();
}

void StuffItem::FlyBack() {
    SetLayerOrder(kOrderMoving);
    m_boxCollider->SetEnabled(false);
    // With a speed-based tween the configured value is a speed, not a duration, so a longer way
    // takes longer. Touch stays off until the good has landed.
    tween::MoveLocal(node(), m_posStart, Config().stuffModeConfig->timeItemFlyBack)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            SetLayerOrder(kOrderFront);
            m_boxCollider->SetEnabled(true);
        });
}

void StuffItem::SpawnLuckyWheelEffect() {
    StuffMode::Board().SpawnLuckyWheelEffect(node().Position());
}

void StuffItem::SpawnBlindEffect() {
    TemplateHelper::Clone(Config().spawnBlindVfxTemplate, node()).SetLocalPosition({0, 0.85f, 0});
}

void StuffItem::OnDisable() {
    tween::KillTarget(node());
}

// --- Touch

bool StuffItem::IsTouchRefused() const {
    const Qelv::StuffModeGroup& level = StuffMode::Board();
    return level.m_isPauseGame || level.IsHinting || level.IsCombo10 || !Parent || Parent->IsLock() ||
           Parent->IsClosed() || !m_boxCollider->IsEnabled();
}

// Projects the finger to the good's own distance from the camera, so that the two points can be
// compared in the world.
Vec3 StuffItem::FingerInWorld(Vec2 screenPoint) const {
    const Camera& camera = StuffMode::Board().mainCamera;
    return camera.ScreenToWorld({screenPoint, camera.WorldToScreen(node().Position()).z});
}

void StuffItem::OnPointerDown(const PointerEvent& event) {
    if (IsTouchRefused()) return;
    // Lift stops the node's motion before the position is read; a running slide would otherwise go
    // on pulling it away.
    Lift();
    StuffMode::Board().HoldingItem = this;
    curPosition = node().Position();
    // Keeps the good where it was gripped: with the good at x = 2 and the finger at 1.7 the offset
    // is 0.3, and a finger at 3 puts the good at 3.3.
    m_offset = curPosition - FingerInWorld(event.position);
    m_lastX = curPosition.x;
}

void StuffItem::OnPointerDrag(const PointerEvent& event) {
    Qelv::StuffModeGroup& level = StuffMode::Board();
    // A drag counts only for the good that the level holds, which OnPointerDown sets.
    if (IsTouchRefused() || level.HoldingItem != this) return;
    m_isDraging = true;
    curPosition = FingerInWorld(event.position) + m_offset;
    node().SetPosition(curPosition);
    level.UpdateGlow(*this);
}

void StuffItem::OnPointerUp(const PointerEvent& event) {
    if (IsTouchRefused()) return;
    // A quick flick may end in the frame of its last move.
    OnPointerDrag(event);
    LetGo();
    SoundController().PlaySound(Config().soundConfig->itemDrop);
    SetLayerOrder(kOrderFront);
    if (!StuffMode::Board().OnStuffItemDrop(*this)) {
        FlyBack();
    } else if (Game().isNewAnim && m_boxCollider->IsEnabled()) {
        PlayDropAnim();
    }
}

void StuffItem::Lift() {
    tween::KillTarget(node());
    // The body's tweens are finished, not just stopped, so that a good still coming forward is
    // lifted from its front position.
    tween::KillTarget(*m_body, true);
    SetOutlineGlow(Game().isHaveHighlight, false);
    SetLayerOrder(kOrderMoving);
    tween::Scale(m_body, kLiftScale, 0.12f).SetEase(Ease::OutBack);
}

// Ends the hold and straightens the body. Position, sorting order and collider are left to the
// caller.
void StuffItem::LetGo() {
    Qelv::StuffModeGroup& level = StuffMode::Board();
    level.HoldingItem = nullptr;
    level.HideGlow();
    m_isDraging = false;
    m_lean = 0;
    SetOutlineGlow(false, false);
    tween::KillTarget(*m_body);
    tween::Scale(m_body, 1, 0.1f);
    tween::RotateLocal(m_body, {}, 0.1f);
}

/// Keeps a dragged good under the finger while its shelf moves on, and swings it with the finger's speed.
void StuffItem::LateUpdate() {
    // With no time passed there is no speed to divide by.
    if (!m_isDraging || Time::Delta() <= 0) return;
    node().SetPosition(curPosition);
    // The exchange stores this frame's x as it reads the last one. A move of 0.1 in 0.02 s is a
    // speed of 5 and aims for 5.5 degrees.
    const float speed = (curPosition.x - std::exchange(m_lastX, curPosition.x)) / Time::Delta();
    const float lean = std::clamp(speed * kLeanPerSpeed, -kMaxLean, kMaxLean);
    // Goes part of the way each frame, 0.28 of it at 0.02 s. The clamp keeps a long frame from
    // overshooting.
    m_lean = Lerp(m_lean, lean, Clamp01(Time::Delta() * kLeanRate));
    m_body->SetLocalEuler({0, 0, m_lean});
}

}  // namespace Qelv
