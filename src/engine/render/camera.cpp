/*
 * Converts points between world, viewport and screen with a projection built anew from the node
 * and settings at each call, and keeps the list of enabled cameras that Main and All go through.
 * OnEnable adds to the end of the list and OnDisable removes, so it stands in the order of
 * enabling.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/run_local.h"
#include "engine/render/projection.h"
#include "engine/runtime.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

Projection::Projection(const Camera& camera)
    : m_Eye(camera.node().Position()), m_Axes(glm::mat3_cast(camera.node().Rotation())), m_IsFlat(camera.orthographic) {
    const float halfHeight = m_IsFlat ? camera.orthographicSize : std::tan(glm::radians(camera.fieldOfView) / 2);
    // The full width and height seen, at distance 1 when in perspective: a size of 5 at an aspect
    // of 1.5 gives 15 by 10.
    m_Extent = Vec2(camera.Aspect(), 1) * (2 * std::max(halfHeight, kTiny));
}

Camera* Camera::Main() {
    for (const Ref<Camera>& camera : RunLocal<EnabledCameras>().list) {
        if (camera && camera->isMain) return camera.Get();
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& camera : RunLocal<EnabledCameras>().list) {
        if (camera) cameras.push_back(camera.Get());
    }
    // Stable, so cameras of equal depth stay in the order of enabling.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

float Camera::Aspect() const {
    return Screen::Width() / Screen::Height();
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    return Projection(*this).ToViewport(world);
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    return Projection(*this).ToWorld(viewport);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, 0});
    // The two points differ only in their distance from the camera, so their difference points
    // along the view.
    return {origin, glm::normalize(ScreenToWorld({screen, 1}) - origin)};
}

void Camera::OnEnable() {
    RunLocal<EnabledCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(RunLocal<EnabledCameras>().list, Ref<Camera>(this));
}

}  // namespace engine
