/*
 * Draws an image as repeated tiles, as a sweep round its centre, or as a nine-sliced panel or bar.
 * Draw gives up early on an empty or invisible rectangle, then tries tiling first, so a tiled
 * image takes no notice of its fill or of preserveAspect. Otherwise the rectangle may be narrowed
 * to the picture's shape, and the fill then works inside that smaller one. The helpers read the
 * rest from the image and change nothing in it.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float kMostTiles = 10000;

Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    return Rect::Around(area.Centre(), shape * std::min(scale.x, scale.y));
}

void DrawTiles(const Image& image, Painter& painter, const Rect& area) {
    // The extra tile covers the gap left by the offset, since origin lies up to one tile before
    // the area. An area 100 wide with tiles of 40 gives 3.5, so columns 0 to 3 are tried; with no
    // offset, column 3 would start at 120 and is skipped.
    const Vec2 tile = image.tileSize, count = area.Size() / tile + 1.0f;
    if (count.x * count.y > kMostTiles) Fail("The tiles of " + image.node().name + " are too small");
    const Vec2 origin = area.min - glm::fract(image.tileOffset) * tile;
    for (float row = 0; row < count.y; ++row) {
        for (float column = 0; column < count.x; ++column) {
            const Vec2 from = origin + Vec2(column, row) * tile, to = origin + Vec2(column + 1, row + 1) * tile;
            const Rect shown{glm::max(from, area.min), glm::min(to, area.max)};
            if (shown.Size().x <= 0 || shown.Size().y <= 0) continue;
            // A tile cut by the edge gets only the matching part of the picture, so it is cropped
            // and not squeezed.
            painter.Picture(image.sprite, shown, image.color, {(shown.min - from) / tile, (shown.max - from) / tile});
        }
    }
}

/// A fan of triangles from the centre, an eighth of a turn each, so that each ends on one side of the rectangle.
void DrawSweep(const Image& image, Painter& painter, const Rect& area) {
    const auto cornerAt = [&](Vec2 point) { return Painter::Corner{{area.min + area.Size() * point, 0}, point}; };
    const auto rimAt = [&](float turns) {
        const Vec2 heading(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
        // Dividing by the longer component pushes the heading out to the border: an eighth of a
        // turn, about (0.71, 0.71), lands on the corner (1, 1).
        return cornerAt(0.5f + heading * (0.5f / std::max(std::abs(heading.x), std::abs(heading.y))));
    };
    constexpr float kStep = 0.125f;
    const float amount = Clamp01(image.fillAmount);
    for (float from = 0; from < amount; from += kStep) {
        const Painter::Corner corners[] = {cornerAt(anchor::Centre), rimAt(from),
                                           rimAt(std::min(from + kStep, amount))};
        painter.Polygon(image.sprite, corners, image.color);
    }
}

void DrawBar(const Image& image, Painter& painter, Rect area, int axis) {
    Rect shown = area;
    shown.max[axis] = Lerp(area.min[axis], area.max[axis], Clamp01(image.fillAmount));

    // A nine-sliced bar is made shorter rather than cut, so that it keeps its round end, until only the ends are left.
    const Insets border = image.sprite.Border();
    const Vec2 borders(border.left + border.right, border.bottom + border.top);
    if (borders[axis] > 0) {
        const int across = 1 - axis;
        const float room = borders[across] > 0 ? area.Size()[across] / borders[across] : image.borderScale;
        // The ends shrink with a thin bar. At 200 by 20, with borders of 30 along and 40 across
        // and a scale of 1, room is 0.5 and the ends take 15. Filled to half, the bar is sliced
        // 100 long; filled to 0.05, it stays 15 long and `shown` cuts it at 10.
        const float ends = borders[axis] * std::min(image.borderScale, room);
        area.max[axis] = std::min(area.max[axis], std::max(shown.max[axis], area.min[axis] + ends));
    }
    painter.Sliced(image.sprite, area, image.color, image.borderScale, shown);
}

}  // namespace

void Image::Draw(Painter& painter) {
    Rect area = node().LocalRect();
    if (area.Size().x <= 0 || area.Size().y <= 0 || !painter.IsVisible(area)) return;
    if (tileSize.x > 0 && tileSize.y > 0) return DrawTiles(*this, painter, area);
    if (preserveAspect && sprite) area = FitInside(area, sprite.Size());
    switch (fill) {
        case Fill::None:
            return painter.Sliced(sprite, area, color, borderScale, area);
        case Fill::Horizontal:
            return DrawBar(*this, painter, area, 0);
        case Fill::Vertical:
            return DrawBar(*this, painter, area, 1);
        case Fill::Radial:
            return DrawSweep(*this, painter, area);
    }
}

}  // namespace engine
