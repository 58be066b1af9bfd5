/*
 * Plays one tween chosen by animationType and, if asked, a second one back to the first pose.
 * Awake records pose and alpha, Trigger starts the tween from Forward, and OnForwardDone either
 * finishes or starts Back. Moves use anchored positions under a canvas and world positions
 * elsewhere, so the recorded start and MoveTo must make the same choice. TweenAnimationAddon
 * restarts a whole list of these components.
 */
#include "ui/animation/tween_animation_gui.h"

#include "engine/render/sprite_renderer.h"

namespace Qelv {

using Type = TweenAnimationGUI::AnimationType;

void TweenAnimationGUI::Awake() {
    _originalScale = node().LocalScale();
    _originalPosition = node().LocalPosition();
    _originalRotation = node().LocalRotation();
    m_OriginalMoveStart = node().FindAbove<Canvas>() ? Vec3(node().AnchoredPosition(), 0) : node().Position();

    // _originalAlpha is still 0 here, which is what makes a target set in advance invisible.
    if (_image) _image->color.a = _originalAlpha;
    if (_spriteRenderer) _spriteRenderer->color.a = _originalAlpha;
    if (_canvasGroup) _canvasGroup->alpha = _originalAlpha;
    if (animationType != Type::Fade) return;

    // The search runs only when no target was set. A found target keeps its look, and its alpha
    // becomes the start of each fade: one at 0.8 fades from 0.8 to value.
    if (!Alpha()) {
        _image = node().Find<Image>();
        _spriteRenderer = node().Find<SpriteRenderer>();
        _canvasGroup = node().Find<CanvasGroup>();
    }
    if (const float* alpha = Alpha()) _originalAlpha = *alpha;
}

void TweenAnimationGUI::OnEnable() {
    if (autoStart) Trigger();
}

void TweenAnimationGUI::OnDisable() {
    _tween.Kill();
    node().SetLocalScale(_originalScale).SetLocalPosition(_originalPosition).SetLocalRotation(_originalRotation);
}

void TweenAnimationGUI::Trigger() {
    _tween = Forward();
    // Type None, or a fade with no target, gives an empty tween. Nothing is set up then and no
    // callback runs.
    if (!_tween.IsActive()) return;
    _tween.SetDelay(delay).SetEase(ease).SetLoops(loop, loopType);
    if (relative) _tween.SetRelative();
    // A shake leaves before the callbacks are attached, so it never reports completion or returns.
    if (animationType == Type::Shake) return;

    _tween.OnComplete([this] { OnForwardDone(); });
    // For these types _onBeforeBack runs as soon as the forward tween is set up; a Move runs it in
    // OnForwardDone, once the node has arrived.
    if (isBack && animationType != Type::Move && animationType != Type::Fade) Invoke(_onBeforeBack);
}

void TweenAnimationGUI::OnForwardDone() {
    if (!isBack || animationType == Type::Fade) return Invoke(_onComplete);
    if (animationType == Type::Move) Invoke(_onBeforeBack);
    // The return isn't kept in _tween, so WhileAlive ties its callback to this component's life.
    Back().SetDelay(delayBack).OnComplete(WhileAlive(*this, [this] { Invoke(_onComplete); }));
}

Tween TweenAnimationGUI::Forward() {
    switch (animationType) {
        case Type::Move:
            return MoveTo(to);
        case Type::LocalMove:
            return tween::MoveLocal(node(), to, duration);
        case Type::Rotate:
            return tween::Rotate(node(), to, duration, rotationMode);
        case Type::LocalRotate:
            return tween::RotateLocal(node(), to, duration, rotationMode);
        case Type::Scale:
            return tween::Scale(node(), to, duration);
        case Type::Fade:
            return FadeTo(value);
        case Type::Shake:
            return tween::Shake(node(), shakeType, to, duration, vibration, randomness);
        case Type::None:
            break;
    }
    return {};
}

Tween TweenAnimationGUI::Back() {
    switch (animationType) {
        case Type::Move:
            return MoveTo(m_OriginalMoveStart);
        case Type::LocalMove:
            return tween::MoveLocal(node(), _originalPosition, duration);
        case Type::Scale:
            return tween::Scale(node(), _originalScale, duration);
        // Only Rotate and LocalRotate get here: None has no tween, a shake has no completion
        // callback and a fade ends in OnForwardDone. Both return to the recorded local rotation.
        default:
            return tween::RotateLocal(node(), ToEuler(_originalRotation), duration);
    }
}

Tween TweenAnimationGUI::MoveTo(Vec3 position) {
    if (node().FindAbove<Canvas>()) return tween::MoveAnchored(node(), Vec2(position), duration);
    return tween::Move(node(), position, duration);
}

// Each fade first resets the alpha, so a repeated trigger starts from the same value and not from
// where the last fade ended.
Tween TweenAnimationGUI::FadeTo(float alpha) {
    if (!Alpha()) return {};
    *Alpha() = _originalAlpha;
    if (_image || _spriteRenderer) return tween::Fade(_image ? *_image : *_spriteRenderer, alpha, duration);
    return tween::Fade(*_canvasGroup, alpha, duration);
}

// Image comes before sprite renderer and canvas group, the same order in which FadeTo picks its
// target. The two must agree, or the reset would touch one object and the fade another.
float* TweenAnimationGUI::Alpha() const {
    if (_image) return &_image->color.a;
    if (_spriteRenderer) return &_spriteRenderer->color.a;
    return _canvasGroup ? &_canvasGroup->alpha : nullptr;
}

void TweenAnimationAddon::OnEnable() {
    for (TweenAnimationGUI& animation : anims) {
        // Disabling stops it and puts its node back.
        animation.SetEnabled(false);
        animation.SetEnabled(true);
        // Enabling already triggers an animation with autoStart, so only the others are started by
        // hand.
        if (!animation.autoStart) animation.Trigger();
    }
}

}  // namespace Qelv
