/*
 * Shows a home button's locked or unlocked face, refreshes its countdown and plays the effect for
 * an added item. The effect's resting place is read once, in Start or at first use, and each play
 * begins there.
 */
#include "services/modules/base_game_module_home_button.h"

namespace Qelv {

void ModuleHomeButton::Start() {
    if (m_objEffectAdd) EffectRestPosition();
}

void ModuleHomeButton::Update() {
    if (isUpdateTime) UpdateTime();
}

void ModuleHomeButton::UpdateTime() {
    // No text is built while the label is hidden.
    if (m_txtTime->node().ActiveInHierarchy()) m_txtTime->text = DeadlineText();
}

void ModuleHomeButton::UpdateUI() {
    IsUnlock() ? OnUnlock() : OnLock();
}

void ModuleHomeButton::ShowFace(bool isUnlocked) {
    for (const auto& part : m_objsOnLock) SetActive(part, !isUnlocked);
    for (const auto& part : m_objsOnUnlock) SetActive(part, isUnlocked);
}

Vec3 ModuleHomeButton::EffectRestPosition() {
    if (!m_posEffectAdd) m_posEffectAdd = m_objEffectAdd->LocalPosition();
    return *m_posEffectAdd;
}

void ModuleHomeButton::PlayAddEffect() {
    const Ref<Node> effect = m_objEffectAdd;
    // Stops a flight still under way, which would pull against the new one.
    tween::KillTarget(*effect);
    effect->SetActive(true).SetLocalPosition(EffectRestPosition()).SetLocalScale(0.8f);
    const auto flyIn = [this, effect] {
        tween::Move(effect, node().Position(), 0.5f).SetEase(Ease::InBack).OnComplete([effect] {
            effect->SetActive(false);
        });
    };
    // The flight begins 0.35 seconds later and uses this button, which may be gone by then; hence
    // WhileAlive.
    tween::Scale(effect, 1.0f, 0.35f).SetEase(Ease::OutBack).OnComplete(WhileAlive(*this, flyIn));
}

}  // namespace Qelv
