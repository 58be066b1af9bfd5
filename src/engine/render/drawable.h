#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace engine {

class Painter;

/// Anything that is drawn. Order is sorting layer, then order, then (in the world) far before near, then hierarchy.
/// Under a canvas the two numbers are added to the canvas's, so by default it sorts with the UI around it.
class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    Color color;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// Whether the pointer stops at this node's rectangle, even at alpha 0. Only under a canvas.
    bool raycastTarget = false;

    /// Hands its shapes, in its node's own space, to the painter.
    virtual void Draw(Painter& painter) = 0;
    /// Whether it moves by itself as decoration, like its node's `visuals.isAmbient`.
    virtual bool IsAmbient() const { return false; }
};

/// Makes the world drawables below it sort among themselves, and as one against the rest.
class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace engine
