#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Positions are screen points.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    /// Since the last event.
    Vec2 delta{};
};

/// Implemented by components that react to the pointer. A press goes to the enabled handlers on the node that was
/// hit (a graphic, or else a collider) or on its nearest ancestor that has one, and stays with them until release.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// In every frame while the pointer is held, wherever it is.
    virtual void OnPointerDrag(const PointerEvent&) {}
    /// The held pointer has left the node.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// On release anywhere, and when a scroll view takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when released over the same node.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Implemented by what scrolls. Once a press on or below its node has moved far enough, it takes the press over.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// False leaves a drag in this direction to a handler further up.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace engine
