#pragma once

#include "core/engine.h"

namespace Qelv {

/// Gives its node one simple animation that is set up with data instead of code. It starts whenever the node is
/// enabled, and the node goes back to its first pose when it is disabled.
class TweenAnimationGUI : public Component {
public:
    enum class AnimationType { None, Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Shake };

    bool autoStart = true;
    AnimationType animationType = AnimationType::None;
    tween::Property shakeType = tween::Property::Position;
    int vibration = 10;
    float randomness = 90;
    RotateMode rotationMode = RotateMode::Shortest;
    /// The position, angles or scale to reach, or the strength of a shake.
    Vec3 to{};
    /// The alpha to fade to.
    float value = 0;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loop = 0;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    /// Returns to the first pose afterwards. Not for fades and shakes.
    bool isBack = false;
    float delayBack = 0;
    /// What fades. Found on the node when none is set; one that is set starts invisible.
    Ref<Drawable> _image, _spriteRenderer;
    Ref<CanvasGroup> _canvasGroup;

    bool IsLoop() const { return loop != 0; }
    void Trigger();
    void OnComplete(Action onComplete) { _onComplete = std::move(onComplete); }
    void OnBeforeBack(Action onBeforeBack) { _onBeforeBack = std::move(onBeforeBack); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween Forward();
    Tween Back();
    Tween MoveTo(Vec3 position);
    Tween FadeTo(float alpha);
    float* Alpha() const;
    void OnForwardDone();

    Action _onComplete, _onBeforeBack;
    Tween _tween;
    Vec3 _originalScale{1}, _originalPosition{}, m_OriginalMoveStart{};
    Quat _originalRotation = kNoRotation;
    float _originalAlpha = 0;
};

/// Starts a list of animations again whenever its node is enabled.
class TweenAnimationAddon : public Component {
public:
    std::vector<Ref<TweenAnimationGUI>> anims;

protected:
    void OnEnable() override;
};

/// Holds animations that belong together.
class TweenAnimationManager : public Component {
public:
    std::vector<Ref<TweenAnimationGUI>> animations;
};

}  // namespace Qelv
