// The ready-made tweens. Each names a property by its getter and setter; the player does the rest.

#include <cmath>

#include "engine/animation/tween_player.h"
#include "engine/base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/render/drawable.h"

namespace engine::tween {
namespace {

/// One of a node's vectors.
struct NodeVector {
    // Plain function pointers, so the pairs below can be constants that running tweens refer to.
    Vec3 (*get)(Node&);
    void (*set)(Node&, Vec3);
};

constexpr NodeVector kWorld{[](Node& n) { return n.Position(); }, [](Node& n, Vec3 v) { n.SetPosition(v); }};
constexpr NodeVector kLocal{[](Node& n) { return n.LocalPosition(); }, [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
// Values of two components travel as a Vec3 with z at 0, which the setter drops again.
constexpr NodeVector kAnchored{[](Node& n) { return Vec3(n.AnchoredPosition(), 0); },
                               [](Node& n, Vec3 v) { n.SetAnchoredPosition(Vec2(v)); }};
constexpr NodeVector kSize{[](Node& n) { return Vec3(n.SizeDelta(), 0); },
                           [](Node& n, Vec3 v) { n.SetSizeDelta(Vec2(v)); }};
constexpr NodeVector kScale{[](Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); }};
constexpr NodeVector kEuler{[](Node& n) { return n.Euler(); }, [](Node& n, Vec3 v) { n.SetEuler(v); }};
constexpr NodeVector kLocalEuler{[](Node& n) { return n.LocalEuler(); }, [](Node& n, Vec3 v) { n.SetLocalEuler(v); }};

using State = std::shared_ptr<TweenState>;

// The getter and setter may hold their owner by reference: the player calls them only while it lives.
State Make(const Object& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    // Sets no target; a caller whose tween should be found by tween::KillTarget must add one.
    State state = TweenPlayer::Current().Create(owner, seconds);
    state->get = std::move(get);
    state->set = std::move(set);
    state->to = to;
    return state;
}

// Animates all components together. The lambdas refer to `node` and `vector` themselves, so
// `vector` must be one of the constants above, not a temporary. The node is both owner and target.
State Whole(Node& node, const NodeVector& vector, Vec3 to, float seconds) {
    State state = Make(
        node, [&] { return Vec4(vector.get(node), 0); }, [&](Vec4 value) { vector.set(node, Vec3(value)); }, {to, 0},
        seconds);
    state->target = node.GetHandle();
    return state;
}

// Each step reads the whole vector afresh and replaces one component. So MoveX and MoveY can run
// on one node at the same time, while two tweens made by Whole would overwrite each other.
Tween OneAxis(Node& node, const NodeVector& vector, int axis, float to, float seconds) {
    const auto set = [&node, &vector, axis](float value) {
        Vec3 whole = vector.get(node);
        whole[axis] = value;
        vector.set(node, whole);
    };
    const auto get = [&node, &vector, axis] { return vector.get(node)[axis]; };
    return To(node, get, set, to, seconds).SetTarget(node);
}

// Animates an angle offset from 0 to `degrees` instead of the rotation itself. The getter has a
// side effect: it records the rotation to start from, so it has to run before the setter. Both
// lambdas share that record through the pointer, even after they are copied into std::function.
Tween TurnBy(Node& node, Vec3 degrees, float seconds, bool aboutOwnAxes) {
    const auto start = std::make_shared<Quat>(kNoRotation);
    const auto get = [&node, start, aboutOwnAxes] {
        *start = aboutOwnAxes ? node.LocalRotation() : node.Rotation();
        return Vec4(0);
    };
    const auto set = [&node, start, aboutOwnAxes](Vec4 angles) {
        // Every step turns the recorded start, not the last result, so rounding errors do not pile
        // up. The order of the product picks the axes: `turn` on the right acts about the node's
        // own axes, on the left about the world's.
        const Quat turn = FromEuler(Vec3(angles));
        aboutOwnAxes ? node.SetLocalRotation(*start * turn) : node.SetRotation(turn * *start);
    };
    return Tween(Make(node, get, set, {degrees, 0}, seconds)).SetTarget(node);
}

// The two adding modes ignore `angles` and choose the axes by the mode alone, so there Rotate and
// RotateLocal do the same.
Tween Turn(Node& node, const NodeVector& angles, Vec3 degrees, float seconds, RotateMode mode) {
    if (mode == RotateMode::LocalAdd || mode == RotateMode::WorldAdd) {
        return TurnBy(node, degrees, seconds, mode == RotateMode::LocalAdd);
    }
    const State state = Whole(node, angles, degrees, seconds);
    state->takesShortestTurn = mode == RotateMode::Shortest;
    return Tween(state);
}

// The straight way comes from Whole, and the arcs are a detour along y. A `hops` below 1 counts as
// one hop.
Tween Hop(Node& node, const NodeVector& position, Vec3 to, float height, int hops, float seconds) {
    const State state = Whole(node, position, to, seconds);
    state->detour = [height, count = static_cast<float>(std::max(hops, 1))](float progress) {
        const float t = std::fmod(progress * count, 1.0f);
        // A parabola that is 0 at both ends of a hop and `height` in its middle. With 2 hops of
        // height 3, progress 0.25 gives t = 0.5 and 4 * 3 * 0.25 = 3; progress 0.5 gives t = 0,
        // the landing between the hops.
        return Vec4(0, 4 * height * t * (1 - t), 0, 0);
    };
    return Tween(state).SetEase(Ease::Linear);
}

/// Passes through the offsets at even steps, from rest to rest.
Tween Swing(Node& node, Property property, std::vector<Vec3> offsets, float seconds) {
    // The rest points at both ends bring the node back to where it was, and they guarantee at
    // least two entries, which `size() - 2` below needs.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const NodeVector& vector = property == Property::Position ? kLocal
                               : property == Property::Scale  ? kScale
                                                              : kLocalEuler;
    // The end value 0 is made relative below, so start and end are the same and all movement comes
    // from the detour.
    const State state = Whole(node, vector, Vec3(0), seconds);
    state->detour = [offsets = std::move(offsets)](float progress) {
        const float at = progress * static_cast<float>(offsets.size() - 1);
        // Picks the stretch between two neighbouring offsets. One offset makes three points and
        // two stretches: progress 0.75 gives at = 1.5, so index 1, halfway in time back to rest.
        // The minimum keeps progress 1 in the last stretch rather than past the end.
        const std::size_t index = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
        return Vec4(Lerp(offsets[index], offsets[index + 1], Evaluate(Ease::OutQuad, at - static_cast<float>(index))),
                    0);
    };
    return Tween(state).SetRelative().SetEase(Ease::Linear);
}

// The number of offsets between the two rest points. A vibrato of 10 over 0.5 seconds gives 5 - 1
// = 4 offsets, which Swing joins by 5 stretches. The limits keep the result from 1 to 999, so even
// a very short tween swings once.
int SwingCount(int vibrato, float seconds) {
    return std::clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, 1000) - 1;
}

// `member` must be a part of `owner`: the lambdas keep a reference to it, and the owner's life
// bounds their use.
Tween FloatMember(const Object& owner, float& member, float to, float seconds) {
    const auto set = [&member](float value) { member = value; };
    const auto get = [&member] { return member; };
    return To(owner, get, set, to, seconds).SetTarget(owner);
}

}  // namespace

Tween Move(NodeArg node, Vec3 to, float seconds) {
    return Tween(Whole(*node, kWorld, to, seconds));
}
Tween MoveX(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kWorld, 0, to, seconds);
}
Tween MoveY(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kWorld, 1, to, seconds);
}
Tween MoveZ(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kWorld, 2, to, seconds);
}
Tween MoveLocal(NodeArg node, Vec3 to, float seconds) {
    return Tween(Whole(*node, kLocal, to, seconds));
}
Tween MoveLocalX(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kLocal, 0, to, seconds);
}
Tween MoveLocalY(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kLocal, 1, to, seconds);
}
Tween MoveAnchored(NodeArg node, Vec2 to, float seconds) {
    return Tween(Whole(*node, kAnchored, {to, 0}, seconds));
}
Tween MoveAnchoredX(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kAnchored, 0, to, seconds);
}
Tween MoveAnchoredY(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kAnchored, 1, to, seconds);
}
Tween Resize(NodeArg node, Vec2 sizeDelta, float seconds) {
    return Tween(Whole(*node, kSize, {sizeDelta, 0}, seconds));
}

Tween Scale(NodeArg node, Vec3 to, float seconds) {
    return Tween(Whole(*node, kScale, to, seconds));
}
// Sets z as well as x and y.
Tween Scale(NodeArg node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}
Tween ScaleX(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kScale, 0, to, seconds);
}
Tween ScaleY(NodeArg node, float to, float seconds) {
    return OneAxis(*node, kScale, 1, to, seconds);
}

Tween Rotate(NodeArg node, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(*node, kEuler, degrees, seconds, mode);
}

Tween RotateLocal(NodeArg node, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(*node, kLocalEuler, degrees, seconds, mode);
}

Tween Jump(NodeArg node, Vec3 to, float height, int hops, float seconds) {
    return Hop(*node, kWorld, to, height, hops, seconds);
}

Tween JumpLocal(NodeArg node, Vec3 to, float height, int hops, float seconds) {
    return Hop(*node, kLocal, to, height, hops, seconds);
}

Tween JumpAnchored(NodeArg node, Vec2 to, float height, int hops, float seconds) {
    return Hop(*node, kAnchored, {to, 0}, height, hops, seconds);
}

// Swings to alternate sides with falling strength. For a punch of 10, elasticity 1 and 4 offsets
// these are 10, -8, 6 and -4, then rest. An elasticity of 0 turns every backward swing into a
// return to rest.
Tween Punch(NodeArg node, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    for (int i = 0, count = SwingCount(vibrato, seconds); i < count; ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(count + 1);
        offsets.push_back(punch * left * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(*node, property, std::move(offsets), seconds);
}

// All offsets are drawn here, once, so a looped shake repeats the same path. Without `fadeOut` the
// swings keep full strength until the last stretch leads back to rest.
Tween Shake(NodeArg node, Property property, Vec3 strength, float seconds, int vibrato, float randomness,
            bool fadeOut) {
    std::vector<Vec3> offsets;
    float angle = Random::Cosmetic().Range(0.0f, 2 * kPi);
    for (int i = 0, count = SwingCount(vibrato, seconds); i < count; ++i) {
        const float left = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count + 1) : 1;
        // x and y follow the current direction, scaled by their own strengths, while z just
        // changes sign from swing to swing.
        offsets.push_back(strength * left * Vec3(std::cos(angle), std::sin(angle), i % 2 == 0 ? 1 : -1));
        // Half a turn sends the next swing to the opposite side, and the random part, up to
        // `randomness` degrees either way, keeps it off a straight line.
        angle += kPi + glm::radians(Random::Cosmetic().Range(-randomness, randomness));
    }
    return Swing(*node, property, std::move(offsets), seconds);
}

// Writes alpha alone, so code that changes the other channels meanwhile is not disturbed.
Tween Fade(Drawable& drawable, float alpha, float seconds) {
    return FloatMember(drawable, drawable.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return FloatMember(group, group.alpha, alpha, seconds);
}

// Writes all four channels, alpha included, so a Fade on the same drawable at the same time would
// compete with it.
Tween Tint(Drawable& drawable, Color to, float seconds) {
    Color& color = drawable.color;
    const auto get = [&color] { return Vec4(color.r, color.g, color.b, color.a); };
    const auto set = [&color](Vec4 value) { color = {value.x, value.y, value.z, value.w}; };
    return Tween(Make(drawable, get, set, {to.r, to.g, to.b, to.a}, seconds)).SetTarget(drawable);
}

// The number travels in x of the Vec4, and the other components stay 0. Whatever `get` and `set`
// capture by reference must live as long as `owner`.
Tween To(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Tween(Make(
        owner, [get = std::move(get)] { return Vec4(get(), 0, 0, 0); },
        [set = std::move(set)](Vec4 value) { set(value.x); }, {to, 0, 0, 0}, seconds));
}

// The getter returns the constant `from`, so there is no property to read and `set` alone receives
// the values.
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return To(owner, get, std::move(set), to, seconds);
}

Tween Value(const Object& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return Tween(Make(
        owner, [from] { return Vec4(from, 0); }, [set = std::move(set)](Vec4 value) { set(Vec3(value)); }, {to, 0},
        seconds));
}

// A tween without getter and setter, which only lets time pass. The action sits in the step
// callback: with SetLoops it runs after every loop, and setting OnStepComplete on the result
// replaces it. OnComplete stays free for the caller.
Tween Delay(const Object& owner, float seconds, Action action) {
    return Tween(TweenPlayer::Current().Create(owner, seconds)).OnStepComplete(std::move(action));
}

}  // namespace engine::tween
