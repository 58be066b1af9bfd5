/*
 * Registers canvases, groups and clip rectangles in their node's visuals, where walks up the tree
 * find them, and fits root canvases to their camera. Constructors set the pointer and destructors
 * clear it, so a node has room for one of each kind.
 */
#include "engine/canvas/canvas.h"

#include <bit>

#include "engine/base/run_local.h"
#include "engine/canvas/layout_pass.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kCameraDistance = 10;

}  // namespace

Canvas::Canvas(Camera& camera) : m_Camera(camera), m_IsRoot(true) {
    node().visuals.canvas = this;
    // The index of the lowest set bit: a mask of 32 gives layer 5.
    node().SetLayer(std::countr_zero(camera.layerMask));
    RunLocal<LayoutPass>().roots.emplace_back(this);
    Fit();
}

Canvas::Canvas(int sortingOrder) : sortingOrder(sortingOrder) {
    node().visuals.canvas = this;
}
Canvas::~Canvas() {
    node().visuals.canvas = nullptr;
}

Camera& Canvas::CreateCamera(std::string name, float depth, int layer) {
    Camera& camera = Scene::Create(std::move(name)).SetPosition({0, 0, -kCameraDistance}).Add<Camera>();
    camera.depth = depth;
    camera.layerMask = 1u << layer;
    camera.raycastsColliders = false;
    return camera;
}

Camera& Canvas::RootCamera() const {
    for (const Node* above = &node(); above; above = above->Parent()) {
        if (const Canvas* canvas = above->visuals.canvas; canvas && canvas->m_IsRoot) return canvas->m_Camera;
    }
    Fail(node().name + " is not under a root canvas");
}

void Canvas::Fit() {
    if (!m_Camera) return;
    const Vec2 pixelsPerUnit = Screen::Size() / kDesignSize;
    // The smaller ratio decides and the other direction grows: a 1080 by 1920 screen has ratios 1
    // and 0.82, so the canvas is about 1316 by 2340 units.
    const Vec2 size = Screen::Size() / std::min(pixelsPerUnit.x, pixelsPerUnit.y);
    const Vec3 centre = m_Camera->node().ToWorld({0, 0, kCameraDistance});
    // Makes the canvas as tall as the camera's view, which is twice the half-height: a half-height
    // of 5 and 2340 units give a scale of 10 / 2340.
    node().SetSizeDelta(size).SetLocalScale(2 * m_Camera->orthographicSize / size.y);
    if (node().Position() != centre) node().SetPosition(centre);
}

CanvasGroup::CanvasGroup() {
    node().visuals.group = this;
}
CanvasGroup::~CanvasGroup() {
    node().visuals.group = nullptr;
}

ClipRect::ClipRect() {
    node().visuals.clip = this;
}
ClipRect::~ClipRect() {
    node().visuals.clip = nullptr;
}

}  // namespace engine
