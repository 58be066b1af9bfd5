#pragma once

#include "engine/input/pointer.h"

namespace engine {

Node* GraphicAt(Vec2 screenPoint);
Node* ColliderAt(Vec2 screenPoint);
/// The node itself or its nearest ancestor with an enabled pointer handler.
Node* HandlerAbove(Node* node);

/// The node's components that are a Handler, active and enabled.
template <class Handler>
std::vector<Ref<Handler>> EnabledOn(const Node& node) {
    std::vector<Ref<Handler>> handlers = node.FindAll<Handler>();
    std::erase_if(handlers, [](Handler& handler) { return !dynamic_cast<Component&>(handler).IsActiveAndEnabled(); });
    return handlers;
}

}  // namespace engine
