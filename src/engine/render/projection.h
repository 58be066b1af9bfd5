#pragma once

#include <glm/mat3x3.hpp>

#include "engine/base/math.h"

namespace engine {

class Camera;

/// A camera's view at one moment, worked out once for converting many points.
class Projection {
public:
    explicit Projection(const Camera& camera);

    bool IsFlat() const { return m_IsFlat; }
    float Distance(Vec3 world) const { return glm::dot(world - m_Eye, m_Axes[2]); }
    Vec3 ToViewport(Vec3 world) const {
        const Vec3 seen = (world - m_Eye) * m_Axes;
        const float spread = m_IsFlat ? 1 : (std::abs(seen.z) > kTiny ? seen.z : kTiny);
        return {Vec2(seen) / (m_Extent * spread) + 0.5f, seen.z};
    }
    /// How far a point of the viewport moves for a step in the world, which is the same everywhere in a flat view.
    Vec3 StepInFlatViewport(Vec3 step) const {
        const Vec3 seen = step * m_Axes;
        return {Vec2(seen) / m_Extent, seen.z};
    }
    Vec3 ToWorld(Vec3 viewport) const {
        const Vec2 across = (Vec2(viewport) - 0.5f) * m_Extent * (m_IsFlat ? 1 : viewport.z);
        return m_Eye + m_Axes * Vec3(across, viewport.z);
    }

private:
    static constexpr float kTiny = 1e-6f;

    Vec3 m_Eye;
    glm::mat3 m_Axes;
    bool m_IsFlat;
    /// The size of what is seen; in perspective, at distance 1.
    Vec2 m_Extent{};
};

}  // namespace engine
