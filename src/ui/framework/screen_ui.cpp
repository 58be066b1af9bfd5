/*
 * Runs the show and hide cycle of a screen and wires its buttons. Show and Hide change the flags
 * first, then start the effect and raise their signals, while the done signals come from the
 * effect's callback. SetActive makes the same change without an effect. UIGroup listens to these
 * signals to move the focus, so their order matters to it.
 */
#include "ui/framework/screen_ui.h"

#include <algorithm>

#include "core/config/game_config.h"
#include "ui/framework/effect_ui.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {
namespace {

void PlayClickSound() {
    if (auto* sound = Controllers::Find<SoundController>()) sound->PlaySound(Shared::Config().soundConfig->clickButon);
}

// The id joins "Grow" with the key, and the Clear methods must build the same id to find the
// tween.
Tween GrowFromNothing(Node& target, const Object& key, float duration, Action afterShow) {
    target.SetLocalScale(0);
    return tween::Scale(target, 1, duration).SetId(tween::Id("Grow", key)).OnComplete(std::move(afterShow));
}

}  // namespace

void ScreenBehaviour::SetEvent(const Ref<Button>& button, Action action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(*this, std::move(action));
}

void ScreenUI::SetEvent(const Ref<Button>& button, Action action) {
    if (!button) return;
    // The base version clears the old listeners, so it must come first; the hiding and the action
    // are then added behind the sound.
    ScreenBehaviour::SetEvent(button, PlayClickSound);
    if (std::ranges::count(listButtonHideOnClick, button) > 0) {
        button->onClick.Add(*this, [button] { button->node().SetActive(false); });
    }
    button->onClick.Add(*this, std::move(action));
}

const std::string& ScreenUI::ClassName() const {
    if (m_ClassName.empty()) m_ClassName = TypeName();
    return m_ClassName;
}

void ScreenUI::LocateScreen() {
    Pool::Set(typeid(*this), this);
    // A screen that starts active counts as showing, so Show on it returns at once.
    IsShow = node().ActiveSelf();
}

void ScreenUI::Show() {
    if (IsShow) return;
    // Set before any signal, so that listeners count this screen as showing and a nested Show
    // returns early.
    IsFocus = IsShow = true;
    ShowButtonHideOnClick();
    EffectUI::DoShowHide(node(), true, [this](bool) { onShowDone(); });
    onShow();
    onHaveFocus(true);
}

void ScreenUI::Hide() {
    if (!IsShow) return;
    IsFocus = IsShow = false;
    EffectUI::DoShowHide(node(), false, [this](bool) { onHideDone(); });
    onHide();
    onLostFocus(true);
}

void ScreenUI::SetActive(bool isActive) {
    // There is no early return as in Show: the signals fire even if the state was the same.
    IsFocus = IsShow = isActive;
    EffectUI::CancelHide(node());
    node().SetActive(isActive);
    if (isActive) {
        onShowDone();
        onShow();
        onHaveFocus(false);
    } else {
        onHideDone();
        onHide();
        onLostFocus(false);
    }
}

void ScreenUI::HaveFocus() {
    // exchange gives the old value, so the signal fires only on a real change.
    if (!std::exchange(IsFocus, true)) onHaveFocus(false);
}

void ScreenUI::LostFocus() {
    if (std::exchange(IsFocus, false)) onLostFocus(false);
}

void ScreenUI::ShowButtonHideOnClick() {
    for (const auto& button : listButtonHideOnClick) {
        if (button) button->node().SetActive(true);
    }
}

void ScreenUI::ShowButtonEffect(Button& button, float duration, const Curve& curve, Action afterShow) {
    // A growth still running would otherwise go on changing the same scale as the new one.
    ClearTweenButton(button);
    button.node().SetActive(true);
    TweenButton(button, duration, std::move(afterShow)).SetEase(curve);
}

Tween ScreenUI::TweenButton(Button& button, float duration, Action afterShow) {
    return GrowFromNothing(button.node(), button, duration, std::move(afterShow));
}

void ScreenUI::ClearTweenButton(Button& button) {
    tween::Kill(tween::Id("Grow", button));
}

void ScreenUI::ShowEffect(Node& sceneObject, float duration, const Curve& curve, Action afterShow) {
    ClearTween(sceneObject);
    TweenObject(sceneObject.SetActive(true), duration, std::move(afterShow)).SetEase(curve);
}

Tween ScreenUI::TweenObject(Node& sceneObject, float duration, Action afterShow) {
    return GrowFromNothing(sceneObject, sceneObject, duration, std::move(afterShow));
}

void ScreenUI::ClearTween(Node& sceneObject) {
    tween::Kill(tween::Id("Grow", sceneObject));
}

}  // namespace Qelv
