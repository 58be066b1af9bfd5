/*
 * Turns a node about z at a limited speed, and works out the size of a spaced grid and the scale
 * that stretches a sprite over it.
 */
#include "core/scene/transform_helper.h"

namespace Qelv {

void TransformHelper::SetRotateZ(Node& transform, float angleZ) {
    constexpr float kDegreesPerSecond = 1500;
    constexpr float kSameRotation = 0.999999f;
    const Quat current = transform.Rotation();
    const Quat target = FromEuler({0, 0, angleZ});
    // A quaternion and its negative are the same rotation, so the sign is dropped to measure the
    // shorter way round.
    const float closeness = std::abs(glm::dot(current, target));
    const float degreesLeft = closeness > kSameRotation ? 0 : glm::degrees(2 * std::acos(closeness));
    const float step = Time::Delta() * kDegreesPerSecond;
    // When nothing is left to turn, the first branch is taken, which also avoids dividing by zero.
    transform.SetRotation(step >= degreesLeft ? target : glm::slerp(current, target, step / degreesLeft));
}

Vec3 TransformHelper::GetSizeGridsFit(Vec2 gridSize, int width, int height, float space) {
    // Three cells of width 2 with a space of 0.5 give 2 * 0.5 * 2 + 3 * 2 = 8.
    const Vec2 cells(width, height);
    return {(cells - 1.0f) * space * gridSize + cells * gridSize, 0};
}

Vec3 TransformHelper::GetScaleSpriteFit(Vec2 spriteSize, Vec2 gridSize, int width, int height, float space,
                                        float angleZ) {
    Vec2 size(GetSizeGridsFit(gridSize, width, height, space));
    if (angleZ == 90 || angleZ == 270 || angleZ == -90) std::swap(size.x, size.y);
    return {size / spriteSize, 1};
}

}  // namespace Qelv
