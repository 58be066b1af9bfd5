/*
 * Shows or hides a node through the EffectUI components it carries. The static DoShowHide picks
 * the component for the direction and hands it the callback; the member then switches the node at
 * once or plays a tween. Showing first cancels a running hide and restores the look it changed.
 */
#include "ui/framework/effect_ui.h"

namespace Qelv {

void EffectUI::DoShowHide(Node& obj, bool isShow, const Done& onDone) {
    // Otherwise the old hide would go on to its end and switch the node off again.
    if (isShow) CancelHide(obj);

    Ref<EffectUI> chosen;
    for (EffectUI& effect : obj.FindAll<EffectUI>()) {
        // There is no break, so the last match wins.
        if ((effect.action == ActionType::SHOW) == isShow) chosen = effect;
    }
    if (chosen) {
        chosen->onDone = onDone;
        return chosen->DoShowHide(isShow);
    }
    obj.SetActive(isShow);
    Invoke(onDone, isShow);
}

void EffectUI::CancelHide(Node& obj) {
    for (EffectUI& effect : obj.FindAll<EffectUI>()) {
        if (effect.action != ActionType::HIDE) continue;
        tween::Kill(effect.EffectID());
        effect.RestoreLook();
    }
}

void EffectUI::DoShowHide(bool isShow) {
    if (effect == EffectType::INSTANTLY) {
        node().SetActive(isShow);
        return Invoke(onDone, isShow);
    }
    const Sequence animation = SetUpEffect();
    const bool slides = effect == EffectType::SLIDE_RIGHT_LEFT;
    // The flags serve as alpha values: a show fades from 0 to 1, a hide from 1 to 0.
    animation.Join((slides ? SlideRightToLeft(isShow) : GroupCanvasFade(!isShow, isShow)).SetEase(ease));
    animation.OnComplete([this, isShow] {
        // A hiding node stays active until its tween ends, and is off by the time onDone runs.
        if (!isShow) node().SetActive(false);
        Invoke(onDone, isShow);
    });
    m_HasChangedLook = true;
}

void EffectUI::TestEffect() {
    DoShowHide(node(), action == ActionType::SHOW);
}

std::string EffectUI::EffectID() const {
    // Each direction has its own id, which lets CancelHide stop a hide without touching a show.
    return tween::Id(action == ActionType::SHOW ? "EffectUI_SHOW" : "EffectUI_HIDE", node());
}

Sequence EffectUI::SetUpEffect() {
    tween::Kill(EffectID());
    node().SetActive(true);
    const Sequence animation(*this);
    animation.SetId(EffectID()).SurviveKillAll();
    return animation;
}

Tween EffectUI::GroupCanvasFade(float from, float to) {
    auto& group = node().GetOrAdd<CanvasGroup>();
    group.alpha = from;
    return tween::Fade(group, to, time);
}

Tween EffectUI::SlideRightToLeft(bool isShow) {
    // The anchors stay, so that a screen goes on following the window's size.
    const float width = node().Size().x;
    // For a width of 1080, a show slides from 1080 to 0 and a hide from 0 to -1080.
    node().SetAnchoredPosition({isShow ? width : 0, node().AnchoredPosition().y});
    return tween::MoveAnchoredX(node(), isShow ? 0 : -width, time);
}

void EffectUI::RestoreLook() {
    // Acts once per change. An effect that never played may have no CanvasGroup to restore.
    if (!std::exchange(m_HasChangedLook, false)) return;
    if (effect == EffectType::SLIDE_RIGHT_LEFT) {
        node().SetAnchoredPosition({0, node().AnchoredPosition().y});
    } else {
        node().Get<CanvasGroup>().alpha = 1;
    }
}

}  // namespace Qelv
