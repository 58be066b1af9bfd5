#pragma once

#include "core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Qelv {

/// The pointer, whether it is a finger or the mouse.
struct InputHelper {
    static bool IsClickDown() { return Input::IsPointerHeld(); }
    static Vec3 GetClickScreenPos() { return {Input::PointerPosition(), 0}; }
    static Vec3 GetClickWorldPos(const Camera& camera) { return camera.ScreenToWorld(GetClickScreenPos()); }
};

}  // namespace Qelv
