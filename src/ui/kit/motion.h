#pragma once

#include "core/engine.h"

// The widgets' own small movements. They follow real time and use no tweens, so that neither a paused game nor a kill
// of all animations stops them.
namespace Qelv::kit {

/// Turns its node clockwise for ever.
class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond) : m_Speed(degreesPerSecond) {}

private:
    void Awake() override;
    void Update() override;

    float m_Speed;
};

/// Swings its node's scale between two values. A scale below 0 counts as 0, which makes a pause between twinkles.
class Pulse : public Component {
public:
    Pulse(float from, float to, float period, float phase = 0)
        : m_From(from), m_To(to), m_Period(period), m_Phase(phase) {}

private:
    void Awake() override;
    void OnEnable() override { Update(); }
    void Update() override;

    float m_From, m_To, m_Period, m_Phase;
};

/// Moves its node from where it was placed to `reach` away, and back.
class Bob : public Component {
public:
    Bob(Vec2 reach, float period) : m_Reach(reach), m_Period(period) {}

private:
    void Awake() override;
    void Update() override;

    Vec2 m_Reach;
    float m_Period;
    Vec2 m_Applied{};
};

/// Shows a press on its node's button: the face's "_pressed" picture with the content sunk, or else a dip in scale.
class PressLook : public Component {
public:
    explicit PressLook(Ref<Node> content = {}, float sink = 0);

private:
    void Press();
    void Release();

    Ref<Node> m_Content;
    float m_Sink;
    Sprite m_Raised, m_Pressed;
    Vec3 m_Scale{1};
};

/// A "+1" badge of a home button: it springs up at `start` and flies into the button's middle, then hides.
void FlyIntoButton(const Object& owner, Node& badge, Vec3 start);

}  // namespace Qelv::kit
