/*
 * Runs small visual helpers: a slot's sprite swap, a repeating clip, particles, a tint reset and a
 * mask. The mask's setters store a value in m_PropertyMat and then call ApplyData, which copies
 * the whole set to the image.
 */
#include "ui/animation/figure_addons.h"

#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace Qelv {

void SkeletonChangeSprite::ChangeSprite() {
    skeletonAnimation->SetSlot(slot, sprNew);
}

void SkeletonAnimUtils::OnEnable() {
    // Stopping the earlier loop first keeps a second enable from leaving two loops playing the
    // clip.
    m_Routine.Stop();
    m_Routine = StartRoutine(Replay());
}

Routine SkeletonAnimUtils::Replay() {
    while (true) {
        target->Play(animName);
        co_await Seconds(8);
    }
}

void ParticleAddon::Reload() {
    par = node().FindAllBelow<Particles>(Search::IncludeInactive);
}

void ParticleAddon::OnEnable() {
    for (Particles& effect : par) effect.Play();
}

void SpriteReset::ResetSprite() {
    node().Get<SpriteRenderer>().color = Color::White();
}

void BaseMaskItem::OnInit() {
    m_PropertyMat.fillAmount = 0;
    ApplyData();
}

void BaseMaskItem::UpdatePos(Vec3 pos) {
    // An update to an inactive mask is dropped, not stored for later. UpdateColor has no such
    // check.
    if (!IsActive()) return;
    m_PropertyMat.position = pos;
    ApplyData();
}

void BaseMaskItem::UpdateAmount(float amount) {
    if (!IsActive()) return;
    m_PropertyMat.fillAmount = amount;
    ApplyData();
}

void BaseMaskItem::UpdateColor(Color color) {
    m_PropertyMat.color = color;
    ApplyData();
}

void BaseMaskItem::ApplyData() {
    m_MainRenderer->fillAmount = m_PropertyMat.fillAmount;
    m_MainRenderer->color = m_PropertyMat.color;
    // The position is empty until the first UpdatePos, so until then the node stays where it was
    // placed.
    if (m_PropertyMat.position) m_MainRenderer->node().SetPosition(*m_PropertyMat.position);
}

}  // namespace Qelv
