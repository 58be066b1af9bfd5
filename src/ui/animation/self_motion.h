#pragma once

// Small components that move or change their own node.

#include "core/engine.h"

/// Spins its node clockwise in steps of real time, whatever the game's clock does.
class AutoRotate : public engine::Component {
public:
    engine::Vec3 Direction{0, 0, 1};
    /// Degrees a second.
    float Speed = 100;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Routine.Stop(); }

private:
    engine::Routine Spin();

    engine::RoutineHandle m_Routine;
};

namespace Qelv {

/// Spins its node at a steady rate of game time.
class AutoRotate : public Component {
public:
    enum class spaceEnum { Local, World };

    /// Degrees a second.
    Vec3 rotateVector{};
    spaceEnum rotateSpace = spaceEnum::Local;

private:
    void Update() override;
};

/// Turns its node, as seen from a camera, while the pointer drags over its collider.
class RotateObjectController : public Component, public IPointerHandler {
public:
    /// Degrees for ten pixels of drag.
    float PCRotationSpeed = 10;
    Ref<Camera> cam;

    void OnPointerDrag(const PointerEvent& event) override;
};

/// Shows the next of a set of backgrounds at each tap.
class TouchRotate : public Component {
public:
    std::vector<Ref<Node>> _bg;

private:
    void Update() override;

    size_t _tapCount = 0;
};

/// Swings its node like a pendulum of length `l`.
class BoxMove : public Component {
public:
    float speedAngle = 0, maxAngle = 0, l = 0;

protected:
    void Start() override;

private:
    void Update() override;

    Vec3 startPos{}, startAngle{};
    float time = 0;
};

/// A flip-book on the node's sprite renderer or image.
class LoopFrames : public Component {
public:
    int fps = 60;
    std::vector<Sprite> listFrames;

private:
    void Update() override;

    size_t m_Count = 0;
    double m_LastTime = 0;
};

/// Scrolls a tiled image by so many tiles a second.
class ImageUVRun : public Component {
public:
    Ref<Image> img;
    float x = 0, y = 0;

private:
    void Update() override;
};

enum class Side { Left, Right };

struct SideData {
    Side side = Side::Left;
    float angle = 0;
};

}  // namespace Qelv
