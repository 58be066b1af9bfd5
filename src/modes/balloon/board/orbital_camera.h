#pragma once

#include "core/engine.h"

namespace Qelv {

struct OrbitalCameraSettings {
    bool rotationEnabled = true;
    float distanceToTarget = 3;
    Vec3 targetOffset{};
    /// Degrees per unit of pointer movement; a unit is the width of the screen.
    float rotationSpeedX = 3;
    float rotationSpeedY = 3;
    float minVerticalAngleLimit = -180;
    float maxVerticalAngleLimit = 180;
    bool followEnabled = true;
};

/// Turns a camera round its target as the finger drags, at a fixed distance, looking along its own rotation. A drag
/// that starts on the interface turns nothing.
class OrbitalCamera : public Component {
public:
    Ref<Node> target;
    OrbitalCameraSettings settings;

    void Activate();
    void Deactivate();
    void Initialize();
    /// Turns by these pointer movements, in screen widths, as one frame of dragging does.
    void Rotate(Vec2 movement, float deltaTime);
    /// Stands at the distance from the target at once, as each frame of following does: for a target moved while
    /// the camera is off, which would otherwise jump when it comes on.
    void Follow();
    float AngleX() const { return _angleX; }
    float AngleY() const { return _angleY; }

protected:
    void Start() override { Initialize(); }
    void LateUpdate() override;

private:
    float _angleX = 0, _angleY = 0;
    Quat _currentRotation{1, 0, 0, 0}, _desiredRotation{1, 0, 0, 0}, _rotation{1, 0, 0, 0};
    Vec3 _position{};
    bool m_isDragging = false;
    bool m_isInitialised = false;
};

}  // namespace Qelv
