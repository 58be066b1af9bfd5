/*
 * Draws a sprite, plain or sliced to a set size, and lines as a row of four-cornered polygons, all
 * in the node's own space around its origin.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace engine {

// A picture of 200 by 100 at 100 pixels per unit with pivot (0.25, 0.5) spans x from -0.5 to 1.5;
// flipped, from -1.5 to 0.5.
Rect SpriteRenderer::LocalBounds() const {
    const Vec2 extent = size == Vec2(0) ? sprite.Size() / pixelsPerUnit : size;
    Vec2 pivot = sprite ? sprite.Pivot() : anchor::Centre;
    if (flipX) pivot.x = 1 - pivot.x;
    return {-pivot * extent, (1.0f - pivot) * extent};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    Rect area = LocalBounds();
    // The bounds are already those of the flipped picture, so they are mirrored back before the
    // painter mirrors them again.
    if (flipX) {
        painter.MirrorX();
        area = {{-area.max.x, area.min.y}, {-area.min.x, area.max.y}};
    }
    if (size == Vec2(0)) return painter.Picture(sprite, area, color);
    painter.Sliced(sprite, area, color, 1 / pixelsPerUnit, area);
}

void LineRenderer::Draw(Painter& painter) {
    // Neighbouring segments share their corners, so a bend leaves no gap.
    const auto halfWidthAt = [&](std::size_t i) {
        // An inner point takes its direction from the neighbours on both sides, an end point from
        // its only segment. Where those coincide the width is zero, which avoids dividing by zero.
        const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const float length = glm::length(along);
        return length > 0 ? Vec3(-along.y, along.x, 0) * (width / 2 / length) : Vec3(0);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 a = points[i - 1], b = points[i], sideA = halfWidthAt(i - 1), sideB = halfWidthAt(i);
        const Painter::Corner corners[] = {{a - sideA}, {b - sideB}, {b + sideB}, {a + sideA}};
        painter.Polygon({}, corners, color);
    }
}

}  // namespace engine
