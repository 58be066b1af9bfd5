#pragma once

#include "core/engine.h"
#include "engine/render/camera.h"

namespace Qelv {

/// The main camera, and how much of the world it saw when it was handed over.
class CameraHelper {
public:
    static void SetMainCam(Camera& camera) { RunLocal<View>() = {camera, GetCamWidth(camera), GetCamHeight(camera)}; }

    static Ref<Camera> MainCam() { return RunLocal<View>().camera; }
    static float MainCamHeight() { return RunLocal<View>().height; }
    static float MainCamHalfHeight() { return MainCamHeight() / 2; }
    static float MainCamWidth() { return RunLocal<View>().width; }
    static float MainCamHalfWidth() { return MainCamWidth() / 2; }

    static float GetCamHeight(const Camera& camera) { return 2 * camera.orthographicSize; }
    static float GetCamWidth(const Camera& camera) { return GetCamHeight(camera) * camera.Aspect(); }

private:
    struct View {
        Ref<Camera> camera;
        float width = 0;
        float height = 0;
    };
};

}  // namespace Qelv
