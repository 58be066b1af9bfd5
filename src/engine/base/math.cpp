/*
 * Converts between Euler angles and quaternions, and from double to int without undefined casts.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero becomes 0 rather than nearly 360: -0.00005 gives 0, while -90
    // gives 270.
    if (degrees > -1e-4f) return std::max(degrees, 0.0f);
    return degrees + 360;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // ToEuler reads its matrix entries by this order of factors, so the two must change together.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same axis; all of that turn is given to y.
    if (std::abs(sinX) > 0.99999f) {
        return {WrapDegrees(std::copysign(kPi / 2, sinX)), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {WrapDegrees(std::asin(sinX)), WrapDegrees(std::atan2(m[2][0], m[2][2])),
            WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first, as clamp would let it through to the cast. 3e9 becomes 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}  // namespace engine
