/*
 * Scrambles a 64-bit counter into random numbers. Both shared sources are run-local, so a new run
 * starts them from their fixed seeds again.
 */
#include "engine/base/random.h"

#include <cmath>

#include "engine/base/run_local.h"

namespace engine {
namespace {

struct Sources {
    Generator rules;
    // Differs from the rules' default seed of 0, so the two sequences aren't the same.
    Generator cosmetic{1};
};

}  // namespace

// SplitMix64: every seed, 0 included, starts a well-mixed sequence.
std::uint64_t Generator::Next() {
    std::uint64_t mixed = m_State += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Generator::Range(int min, int max) {
    if (min == max) return min;
    // 64 bits wide, as the distance between two ints may not fit in an int.
    const std::int64_t span = std::int64_t{max} - min;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // Range(5, 2) has a span of -3, so steps 0 to 2 give 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Generator::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float Generator::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec2 Generator::InsideUnitCircle() {
    const float angle = Value() * 2 * kPi;
    // Without the square root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Generator& Random::Source() {
    return RunLocal<Sources>().rules;
}
Generator& Random::Cosmetic() {
    return RunLocal<Sources>().cosmetic;
}

}  // namespace engine
