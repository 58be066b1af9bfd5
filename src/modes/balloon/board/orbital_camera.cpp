/*
 * Each late update turns the pointer's movement into a yaw and a clamped pitch, eases the node's
 * rotation towards them, then places the node at its distance behind the target along that
 * rotation. Turning comes before following because Follow reads the rotation that Rotate has just
 * stored. The settings switch the two halves separately, and without a target neither runs.
 */
#include "modes/balloon/board/orbital_camera.h"

#include <cmath>

#include "engine/input/input.h"

namespace Qelv {
namespace {

float Wrapped(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5, but -30 stays -30 and needs the added turn to
    // become 330.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// The signed form, so that clamping a pitch just below the horizon works.
float Signed(float degrees) {
    // A pitch read as 350 becomes -10, which limits of -20 and 40 keep; left at 350 it would be
    // clamped to 40.
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void OrbitalCamera::Activate() {
    settings.followEnabled = settings.rotationEnabled = true;
}

void OrbitalCamera::Deactivate() {
    settings.followEnabled = settings.rotationEnabled = false;
    // A drag under way doesn't resume after Activate; turning needs a new press.
    m_isDragging = false;
}

void OrbitalCamera::Initialize() {
    if (!target) {
        Log::Error(node().name + " don't have a target");
        return;
    }
    _rotation = node().Rotation();
    const Vec3 euler = ToEuler(_rotation);
    _angleX = Wrapped(euler.y);
    _angleY = Signed(Wrapped(euler.x));
    _desiredRotation = _rotation;
    m_isInitialised = true;
}

void OrbitalCamera::Rotate(Vec2 movement, float deltaTime) {
    _angleX += movement.x * settings.rotationSpeedX;
    _angleY -= movement.y * settings.rotationSpeedY;
    _angleY = std::clamp(_angleY, settings.minVerticalAngleLimit, settings.maxVerticalAngleLimit);
    _desiredRotation = FromEuler({_angleY, _angleX, 0});
    _currentRotation = node().Rotation();
    // The share is capped at 1, so a frame of 0.05 or longer lands on the wanted rotation instead
    // of overshooting. A lerp between quaternions loses unit length, hence the normalize.
    _rotation = glm::normalize(glm::lerp(_currentRotation, _desiredRotation, std::min(deltaTime * 20, 1.0f)));
    node().SetRotation(_rotation);
}

void OrbitalCamera::LateUpdate() {
    if (!target) return;
    if (Input::WasPointerPressed()) m_isDragging = !Input::IsPointerOverUi();
    if (!Input::IsPointerHeld()) m_isDragging = false;
    if (settings.rotationEnabled) {
        const Vec2 screen = Screen::Size();
        const bool isTurning = m_isDragging && screen.x > 0;
        // The easing towards the wanted turn goes on after the finger stops.
        Rotate(isTurning ? Input::PointerDelta() / screen.x : Vec2(0), Time::Delta());
    }
    if (settings.followEnabled) Follow();
}

void OrbitalCamera::Follow() {
    // Before its start the camera hasn't read the rotation it was set up with.
    if (!m_isInitialised) Initialize();
    if (!target) return;
    _position = target->Position() - (settings.targetOffset + _rotation * Vec3(0, 0, 1) * settings.distanceToTarget);
    node().SetPosition(_position);
}

}  // namespace Qelv
