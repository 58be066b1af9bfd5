#pragma once

#include <optional>

#include "engine/animation/tween.h"

namespace engine {

/// Everything behind a Tween handle. It animates a value of up to four numbers, or holds a timeline, or only waits.
struct TweenState {
    /// A tween or a callback on a sequence's timeline.
    struct Cue {
        float start = 0, end = 0;
        std::shared_ptr<TweenState> tween;
        Action callback;
        bool isSpent = false;
    };

    Handle owner, target;
    std::string id;
    float duration = 0, delay = 0, timeScale = 1, overshoot = kDefaultOvershoot;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool isRelative = false, isSpeedBased = false, isUnscaled = false, survivesKillAll = false;
    Action onStart, onUpdate, onStepComplete, onComplete, onKill;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    /// Added to the value along the way: the arc of a jump, the swings of a punch.
    std::function<Vec4(float progress)> detour;
    Vec4 from{}, to{};
    bool takesShortestTurn = false;

    std::vector<Cue> cues;
    float lastAppendedAt = 0, timelineAt = 0;

    double elapsed = 0;
    int loopsDone = 0;
    bool hasBegun = false, isFinished = false, isPaused = false, isNested = false, isDead = false;

    bool IsLive() const { return !isDead && owner.IsAlive(); }
    float TotalDuration() const { return duration * static_cast<float>(std::max(loops, 1)); }
};

/// Keeps the running tweens and advances them once a frame, in the order they were made.
class TweenPlayer {
public:
    static TweenPlayer& Current();

    std::shared_ptr<TweenState> Create(const Object& owner, float seconds);
    void Step(float seconds, float unscaledSeconds);
    static void Kill(TweenState& tween, bool complete);
    /// The live top-level tweens that match, as a list of their own.
    std::vector<std::shared_ptr<TweenState>> Select(const std::function<bool(const TweenState&)>& matches) const;
    void Sweep();

private:
    std::vector<std::shared_ptr<TweenState>> m_Tweens;
};

}  // namespace engine
