#pragma once

#include "core/engine.h"

/// Conversions between the world, the screen and a canvas. A canvas position counts from the canvas's centre.
namespace Qelv::CanvasPositioningExtensions {

/// As seen by `camera`, or by the main camera.
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera = nullptr);
Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition);
/// The point that the world's camera sees under a piece of UI, as far away as the canvas is from the UI's camera.
Vec3 CanvasToWorldPosition(const Camera& cameraUI, const Camera& cameraWoldSpace, const Node& objUi,
                           const Canvas& thisCanvas);

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

}  // namespace Qelv::CanvasPositioningExtensions
