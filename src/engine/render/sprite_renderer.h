#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// A picture in the world, with its pivot at the node.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int order = 0) : sprite(sprite) { sortingOrder = order; }

    Sprite sprite;
    float pixelsPerUnit = 100;
    /// When not zero, the picture is stretched to this many units (nine-sliced if it has a border).
    Vec2 size{};
    bool flipX = false;

    Rect LocalBounds() const;
    void Draw(Painter& painter) override;
};

/// A line through points of its node's own space.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    float width = 0.1f;

    void Draw(Painter& painter) override;
};

}  // namespace engine
