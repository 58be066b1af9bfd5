/*
 * Moves, turns or flips through pictures on a component's own node, mostly in a per-frame Update
 * scaled by the time passed. The global AutoRotate is the exception, as it runs a routine on real
 * time and is a separate class from the one in Qelv. BoxMove works from the pose saved in Start,
 * so its swing doesn't drift.
 */
#include "ui/animation/self_motion.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

void AutoRotate::OnEnable() {
    m_Routine = StartRoutine(Spin());
}

engine::Routine AutoRotate::Spin() {
    constexpr float kStep = 0.02f;
    Direction = {0, 0, -1};
    while (true) {
        // At the default Speed of 100 each step turns 100 * 0.02 = 2 degrees.
        node().SetLocalRotation(node().LocalRotation() * engine::FromEuler(Direction * Speed * kStep));
        co_await engine::RealSeconds(kStep);
    }
}

namespace Qelv {

void AutoRotate::Update() {
    const Quat turn = FromEuler(rotateVector * Time::Delta());
    if (rotateSpace == spaceEnum::Local) {
        node().SetLocalRotation(node().LocalRotation() * turn);
    } else {
        // Multiplying on the left turns about the world's axes; the local case multiplies on the
        // right to use the node's own.
        node().SetRotation(turn * node().Rotation());
    }
}

void RotateObjectController::OnPointerDrag(const PointerEvent& event) {
    const Vec3 sight = node().Position() - cam->node().Position();
    const Vec3 right = glm::cross(cam->node().WorldPose().y, sight);
    // The cross product is zero when the camera sits at the node or looks along its own up axis,
    // and normalizing it would give NaN.
    if (right == Vec3(0)) return;

    const Vec2 angles = glm::radians(event.delta * PCRotationSpeed / 10.0f);
    const Quat yaw = glm::angleAxis(-angles.x, glm::normalize(glm::cross(sight, right)));
    const Quat pitch = glm::angleAxis(angles.y, glm::normalize(right));
    node().SetRotation(pitch * yaw * node().Rotation());
}

void TouchRotate::Update() {
    if (!Input::WasPointerReleased()) return;
    ++_tapCount;
    // With three backgrounds the first tap shows index 1 and the third returns to 0. An empty set
    // never reaches the modulo.
    for (size_t i = 0; i < _bg.size(); ++i) _bg[i]->SetActive(i == _tapCount % _bg.size());
}

void BoxMove::Start() {
    startPos = node().LocalPosition();
    startAngle = node().LocalEuler();
}

void BoxMove::Update() {
    time += Time::Delta();
    const float angle = maxAngle * std::cos(glm::radians(time * speedAngle));
    const float swing = glm::radians(angle);
    node().SetLocalEuler(startAngle - Vec3{0, angle, 0});
    // The swing starts at maxAngle, since cos(0) is 1. At 90 degrees and a length of 2 the offset
    // is (2, 2).
    node().SetLocalPosition(startPos + Vec3{std::sin(swing), 1 - std::cos(swing), 0} * l);
}

void LoopFrames::Update() {
    if (listFrames.empty() || (Time::SinceStart() - m_LastTime) * fps < 1) return;
    m_LastTime = Time::SinceStart();
    // Wrapping before the read keeps the index valid even if the list has become shorter.
    m_Count %= listFrames.size();
    const Sprite frame = listFrames[m_Count++];
    if (auto* renderer = node().Find<SpriteRenderer>()) renderer->sprite = frame;
    if (auto* image = node().Find<Image>()) image->sprite = frame;
}

void ImageUVRun::Update() {
    // fract keeps the offset from 0 up to 1, also when scrolling backwards: -0.1 becomes 0.9.
    img->tileOffset = glm::fract(img->tileOffset + Vec2{x, y} * Time::Delta());
}

}  // namespace Qelv
