#pragma once

#include <array>
#include <vector>

#include "bitmap.h"

namespace bake {

/// What the game needs to know of a picture's alpha to draw less of it: a convex outline around every pixel that shows,
/// and which parts have no see-through pixel at all.
struct Coverage {
    /// Computed from the picture as baked at one scale. `border` is left, top, right and bottom in the bitmap's pixels.
    /// The outline keeps `margin` pixels around what shows, so that filtering at its edge takes nothing from outside.
    static Coverage Of(const Bitmap& bitmap, const std::array<float, 4>& border, float margin);
    /// What holds for both: the outline around both, opaque only where both are.
    Coverage JoinedWith(const Coverage& other) const;

    /// Corners in the picture's own proportion, (0, 0) its bottom left and (1, 1) its top right, counter-clockwise.
    /// Empty when nothing shows, or when cutting would save nothing.
    std::vector<std::array<float, 2>> Outline() const;

    bool isOpaque = false;
    /// The part between the nine-slice borders, and whether nothing of it shows at all, as in a frame of glow.
    bool isCentreOpaque = false, isCentreClear = false;
    /// The largest rectangle with no see-through pixel in it or next to it: left, bottom, right and top in the
    /// picture's proportion. Empty (all zero) when there is none worth knowing.
    std::array<float, 4> core{};

private:
    /// The least and most of x, y, x + y and x - y over what shows, in the picture's proportion with y down.
    std::array<float, 4> m_Least{1, 1, 2, 1}, m_Most{0, 0, 0, -1};
};

}  // namespace bake
