#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/ease.h"
#include "engine/scene/node.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode {
    Shortest,
    /// To the angles as given, whole turns included.
    Beyond360,
    /// By the angles, about the node's own or the world's axes.
    LocalAdd,
    WorldAdd,
};

/// A handle to a running animation. It plays by itself from the next animation step on, also on an inactive node,
/// reads its start value when it first plays, and ends with its owner. Calls on an empty or ended handle do nothing.
/// The setters chain: `tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(done);`
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}

    /// The default is OutQuad, and Linear for a sequence, whose ease bends its whole timeline.
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// 0 counts as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// The duration given was a speed, in units a second.
    Tween SetSpeedBased() const;
    /// Plays from the value given to the current one, and jumps to the given one now.
    Tween From() const;
    Tween SetUnscaled(bool isUnscaled = true) const;
    Tween SetTimeScale(float scale) const;
    Tween SetId(std::string id) const;
    /// What tween::KillTarget finds it by. A tween of a property has its object as target from the start.
    Tween SetTarget(const Object& target) const;
    /// Makes tween::KillAll pass it by: for what must run to its end whatever happens to the level.
    Tween SurviveKillAll() const;

    // Each replaces the callback set before.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// At the end of every loop.
    Tween OnStepComplete(Action action) const;
    Tween OnComplete(Action action) const;
    /// When it ends in any way, after OnComplete; not when its owner is gone.
    Tween OnKill(Action action) const;

    bool IsActive() const;
    bool IsPlaying() const;
    /// Of all loops, without the delay.
    float Duration() const;
    void Pause() const;
    void Resume() const;
    /// With `complete` it first jumps to its end and runs OnComplete (an endless one has no end).
    void Kill(bool complete = false) const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> m_State;
};

/// Tweens and callbacks on one timeline. A tween that is added belongs to the sequence from then on.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    Sequence Append(const Tween& tween) const;
    /// Starts with the last thing appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float atSeconds, Action action) const;
};

namespace tween {

// World position, local position and anchored position.
Tween Move(NodeArg node, Vec3 to, float seconds);
Tween MoveX(NodeArg node, float to, float seconds);
Tween MoveY(NodeArg node, float to, float seconds);
Tween MoveZ(NodeArg node, float to, float seconds);
Tween MoveLocal(NodeArg node, Vec3 to, float seconds);
Tween MoveLocalX(NodeArg node, float to, float seconds);
Tween MoveLocalY(NodeArg node, float to, float seconds);
Tween MoveAnchored(NodeArg node, Vec2 to, float seconds);
Tween MoveAnchoredX(NodeArg node, float to, float seconds);
Tween MoveAnchoredY(NodeArg node, float to, float seconds);
Tween Resize(NodeArg node, Vec2 sizeDelta, float seconds);

Tween Scale(NodeArg node, Vec3 to, float seconds);
Tween Scale(NodeArg node, float to, float seconds);
Tween ScaleX(NodeArg node, float to, float seconds);
Tween ScaleY(NodeArg node, float to, float seconds);
Tween Rotate(NodeArg node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(NodeArg node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

/// `hops` arcs of this height on the way; linear by default.
Tween Jump(NodeArg node, Vec3 to, float height, int hops, float seconds);
Tween JumpLocal(NodeArg node, Vec3 to, float height, int hops, float seconds);
Tween JumpAnchored(NodeArg node, Vec2 to, float height, int hops, float seconds);

enum class Property { Position, Rotation, Scale };
/// Springs out by `punch` and settles back where it started, `vibrato` swings a second. Local values.
Tween Punch(NodeArg node, Property property, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween Shake(NodeArg node, Property property, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90,
            bool fadeOut = true);

/// The target of these is the component, not its node.
Tween Fade(Drawable& drawable, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Drawable& drawable, Color to, float seconds);

/// Any value. These have an owner but no target.
Tween To(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Object& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
/// Runs `action` after this much game time (see SetUnscaled). Unlike a routine it goes on while the owner is inactive.
Tween Delay(const Object& owner, float seconds, Action action);

// These find top-level tweens; one inside a sequence goes with its sequence.
void Kill(const std::string& id, bool complete = false);
void KillTarget(const Object& target, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const std::string& id);
bool IsTweening(const Object& target);
void PauseAll();
void ResumeAll();
int Count();

/// An id made of a fixed name and the object's instance id.
std::string Id(std::string_view name, const Object& object);

}  // namespace tween
}  // namespace engine
