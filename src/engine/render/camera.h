#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

inline constexpr int kWorldLayer = 0;
inline constexpr int kUiLayer = 5;

/// Looks along its node's z axis and draws the layers of its mask over the whole screen. Cameras draw in the order
/// of their depth. The z of a screen or viewport point is the distance in front of the camera.
class Camera : public Component {
public:
    /// The first enabled camera marked as the main one, or null.
    static Camera* Main();
    /// The enabled cameras, lowest depth first.
    static std::vector<Camera*> All();

    bool isMain = false;
    bool orthographic = true;
    /// Half the height seen.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float depth = 0;
    std::uint32_t layerMask = 1u << kWorldLayer;
    /// Whether the pointer reaches the colliders that this camera sees.
    bool raycastsColliders = true;

    bool Sees(const Node& other) const { return (layerMask >> other.Layer()) & 1; }
    float Aspect() const;
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenRay(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
