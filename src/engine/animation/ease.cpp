/*
 * Bends a progress between 0 and 1 by an easing formula, and reads keyframed curves with the
 * result. Each family has a formula for its in form only; the free Evaluate mirrors it for the out
 * form and joins two halves for in-out. Curve::Evaluate finds the keys around a time and blends
 * their values by the later key's ease.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

/// In the order of Ease, where each family has its in, out and in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    constexpr float kGravity = 7.5625f, kSpan = 2.75f;
    // With 2.75² = 7.5625 this is (2.75t - peakAt)² + height, and neighbouring arcs meet at 1: at
    // t = 1/2.75 they give 1 + 0 and 0.25 + 0.75.
    const auto arc = [&](float peakAt, float height) { return kGravity * std::pow(t - peakAt / kSpan, 2.0f) + height; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
        case Family::Back:
            return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends skip the formulas, as some miss them: Expo gives 2^-10 at 0.
    if (ease == Ease::Linear || !(t > 0 && t < 1)) return Clamp01(t);
    // Relies on the order of both enums: OutCubic is 8, so index 7 gives family 2, Cubic, and form
    // 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t, overshoot);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot);
    // Each half covers half the way, so it must overshoot more to look the same.
    overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // The first key strictly later than `time`, so the divisor below is above zero even when keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, engine::Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace engine
