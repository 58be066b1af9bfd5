/*
 * Converts positions between world, screen and canvas. World and screen points both become
 * viewport points first, and one function turns those into canvas positions.
 */
#include "ui/layout/canvas_positioning.h"

namespace Qelv::CanvasPositioningExtensions {

Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) Fail("There is no main camera to see the position with");
    return ViewportToCanvasPosition(canvas, camera->WorldToViewport(worldPosition));
}

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition) {
    // The viewport runs from 0 to 1, so on a canvas 1000 wide an x of 0.5 gives 0 and 1 gives 500.
    return {(Vec2(viewportPosition) - 0.5f) * canvas.node().Size(), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition) {
    // At least 1 each way, so an empty window doesn't divide by zero.
    const Vec2 viewport = Vec2(screenPosition) / glm::max(Screen::Size(), Vec2(1));
    return ViewportToCanvasPosition(canvas, {viewport, 0});
}

Vec3 CanvasToWorldPosition(const Camera& cameraUI, const Camera& cameraWoldSpace, const Node& objUi,
                           const Canvas& thisCanvas) {
    const float distance = glm::distance(thisCanvas.node().Position(), cameraUI.node().Position());
    return cameraWoldSpace.ScreenToWorld({Vec2(cameraUI.WorldToScreen(objUi.Position())), distance});
}

}  // namespace Qelv::CanvasPositioningExtensions
