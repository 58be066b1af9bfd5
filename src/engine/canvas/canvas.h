#pragma once

#include "engine/render/camera.h"

namespace engine {

inline constexpr Vec2 kDesignSize{1080, 2340};

/// The top of a piece of UI. A canvas with a camera is a root: it fills that camera's view, and is as large as the
/// design size in one direction and at least that in the other. A nested canvas may sort by numbers of its own.
class Canvas : public Component {
public:
    /// A root canvas on the camera's lowest layer.
    explicit Canvas(Camera& camera);
    /// A nested canvas with an order of its own.
    explicit Canvas(int sortingOrder = 0);
    ~Canvas() override;

    /// A new orthographic camera of half-height 5 that sees only `layer`, on a node of its own.
    static Camera& CreateCamera(std::string name, float depth, int layer = kUiLayer);

    /// When off, a nested canvas sorts with its parent.
    bool overrideSorting = true;
    int sortingLayer = 0;
    int sortingOrder = 0;

    bool IsRoot() const { return m_IsRoot; }
    /// The camera of the root canvas above.
    Camera& RootCamera() const;
    /// Sizes a root canvas to the screen. The engine does so in every frame.
    void Fit();

private:
    Ref<Camera> m_Camera;
    bool m_IsRoot = false;
};

/// A switch for touches. While it is disabled the pointer passes through everything on and below its node, except
/// what lies under a raycaster of its own.
class Raycaster : public Component {};

/// Fades, locks or un-touches everything on and below its node.
class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha = 1;
    /// When off, controls still stop the pointer but don't react.
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Cuts off what lies below its node at the node's rectangle, for drawing and for touches.
class ClipRect : public Component {
public:
    ClipRect();
    ~ClipRect() override;
};

}  // namespace engine
