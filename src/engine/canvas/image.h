#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// A picture that fills its node's rectangle: nine-sliced when the picture has a border, a plain colour when there
/// is no picture. It lets touches through unless `raycastTarget` is set.
class Image : public Drawable {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    explicit Image(Sprite sprite = {}, Color tint = {}) : sprite(sprite) { color = tint; }

    Sprite sprite;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Draws the borders larger or smaller. They also shrink, evenly, to fit a small rectangle.
    float borderScale = 1;
    /// Shows only `fillAmount` of it: from the left, from the bottom, or clockwise from the top.
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// When not zero the picture repeats at this size, shifted by `tileOffset` (in tiles).
    Vec2 tileSize{};
    Vec2 tileOffset{};

    void SetNativeSize() { node().SetSize(sprite.Size()); }
    void Draw(Painter& painter) override;
};

}  // namespace engine
