#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// Exactly 0 at 0 and 1 at 1. `overshoot` shapes the back eases.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// A value over time, through keys in time order. Each key's ease leads to it from the key before.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::InOutSine;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// Level beyond the first and last key. With no keys the value is the time itself.
    float Evaluate(float time) const;

    std::vector<Key> keys;
};

}  // namespace engine
