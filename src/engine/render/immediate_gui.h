#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A developer's panel in Dear ImGui, drawn over everything else. While the component is enabled `onGui` runs once a
/// frame, after the updates and with or without a window, on a surface kWidth wide that covers the screen. The pointer
/// and the keys come from Input, and reach the game as well: a panel that covers it should hold Input::SetBlocked.
/// Nothing of ImGui is set up until a panel first runs.
class ImmediateGui : public Component {
public:
    static constexpr float kWidth = 1080;

    explicit ImmediateGui(Action onGui);

    Action onGui;

    /// The window pixel at a point of the surface, which counts from the top left.
    static Vec2 ToWindow(Vec2 surfacePoint);

private:
    void LateUpdate() override;
};

}  // namespace engine
