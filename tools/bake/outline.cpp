/*
 * Works out which part of a picture shows and which part hides what lies behind it. Coverage::Of
 * scans a bitmap for the extremes of four measures, the opacity flags and a solid core rectangle.
 * Extremes and core are kept as fractions of the picture's size, so JoinedWith can merge the
 * results of different scales. Outline turns the extremes into a convex polygon on request. The
 * extremes count y from the top, while the core and the finished outline count it from the bottom.
 */
#include "outline.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using Point = std::array<float, 2>;

/// The four measures along which the outline is cut: x, y and the two diagonals.
std::array<float, 4> Measures(float x, float y) {
    // The order must match kDirections in Outline, which cuts by the same index.
    return {x, y, x + y, x - y};
}

/// Keeps the part of a convex polygon where a·p >= limit.
std::vector<Point> Cut(const std::vector<Point>& polygon, Point a, float limit) {
    // Walks the edges once, keeping corners on the right side and adding a point wherever an edge
    // crosses the line. An empty polygon stays empty.
    std::vector<Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const float dp = a[0] * p[0] + a[1] * p[1] - limit, dq = a[0] * q[0] + a[1] * q[1] - limit;
        if (dp >= 0) kept.push_back(p);
        if ((dp >= 0) != (dq >= 0)) {
            // The share of the way from p to q at which the line is met: with dp 0.2 and dq -0.6
            // it is 0.25. The signs differ here, so the divisor can't be 0.
            const float t = dp / (dp - dq);
            kept.push_back({p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t});
        }
    }
    return kept;
}

// The shoelace formula; taking the absolute value makes the direction of the corners irrelevant.
float Area(const std::vector<Point>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        twice += p[0] * q[1] - q[0] * p[1];
    }
    return std::abs(twice) / 2;
}

// `right` and `bottom` are exclusive, and the rectangle is clipped to the bitmap, so callers may
// pass one that reaches beyond it.
bool IsOpaqueWithin(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, bitmap.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, bitmap.width); ++x) {
            if (bitmap.At(x, y).a != 255) return false;
        }
    }
    return true;
}

// Clipped in the same way. A rectangle without pixels counts as clear, so Coverage::Of rules out
// an empty centre before it asks.
bool IsClearWithin(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, bitmap.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, bitmap.width); ++x) {
            if (bitmap.At(x, y).a != 0) return false;
        }
    }
    return true;
}

/// Whether the pixel and its eight neighbours are opaque; beyond the edge the page repeats the edge.
std::vector<bool> OpaqueWithNeighbours(const Bitmap& bitmap) {
    // Linear filtering inside a pixel mixes in its direct neighbours, so only a pixel that passes
    // this test is sure to be drawn opaque.
    std::vector<bool> opaque(bitmap.pixels.size());
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            bool isOpaque = true;
            for (int dy = -1; dy <= 1 && isOpaque; ++dy) {
                for (int dx = -1; dx <= 1 && isOpaque; ++dx) {
                    isOpaque =
                        bitmap.At(std::clamp(x + dx, 0, bitmap.width - 1), std::clamp(y + dy, 0, bitmap.height - 1))
                            .a == 255;
                }
            }
            opaque[static_cast<std::size_t>(y) * bitmap.width + x] = isOpaque;
        }
    }
    return opaque;
}

/// The largest rectangle of opaque pixels, by the tallest column of them that ends in each row.
std::array<float, 4> CoreOf(const Bitmap& bitmap) {
    // A core smaller than this share of the picture hides too little to be worth looking at.
    constexpr float kLeastShare = 0.1f;
    const std::vector<bool> opaque = OpaqueWithNeighbours(bitmap);
    // The extra last entry stays 0. It's lower than or equal to any column, so it clears the stack
    // at the end of each row.
    std::vector<int> heights(bitmap.width + 1, 0);
    int bestArea = 0;
    std::array<int, 4> best{};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // How many opaque pixels stand on top of each other, ending in this row.
            heights[x] = opaque[static_cast<std::size_t>(y) * bitmap.width + x] ? heights[x] + 1 : 0;
        }
        // Columns whose heights rise from bottom to top of the stack; each waits for the first
        // column that isn't taller, which ends its rectangle.
        std::vector<int> rising;
        for (int x = 0; x <= bitmap.width; ++x) {
            // With heights 2, 3, 1, column 2 first ends the height 3 (1 wide, area 3) and then the
            // height 2, which reaches back to column 0 (2 wide, area 4). Of equal heights the last
            // one popped gets the full width.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                // Everything between the column now on top and the popped one was at least as
                // tall, so the rectangle starts right after the former.
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > bestArea) {
                    bestArea = height * (x - left);
                    best = {left, y + 1 - height, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    const float width = static_cast<float>(bitmap.width), height = static_cast<float>(bitmap.height);
    // All zeros stand for no core. In a picture of 100 by 100 that is anything under 1000 pixels.
    if (static_cast<float>(bestArea) < kLeastShare * width * height) return {};
    const auto [left, top, right, bottom] = best;
    // Turns rows counted from the top into heights from the bottom: rows 10 to 60 of 100 become a
    // bottom of 0.4 and a top of 0.9.
    return {left / width, 1 - bottom / height, right / width, 1 - top / height};
}

}  // namespace

Coverage Coverage::Of(const Bitmap& bitmap, const std::array<float, 4>& border, float margin) {
    Coverage coverage;
    const float width = static_cast<float>(bitmap.width), height = static_cast<float>(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Even the faintest alpha counts as showing, so the outline cuts off nothing visible.
            if (bitmap.At(x, y).a == 0) continue;
            // The pixel's own square grown by the margin: column 10 of 100 with a margin of 1.5
            // spans 0.085 to 0.125. At the rim this passes 0 or 1, which Outline clips.
            const float left = (x - margin) / width, right = (x + 1 + margin) / width;
            const float top = (y - margin) / height, bottom = (y + 1 + margin) / height;
            for (const auto& [cx, cy] :
                 {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}}) {
                const auto measures = Measures(cx, cy);
                for (std::size_t i = 0; i < measures.size(); ++i) {
                    coverage.m_Least[i] = std::min(coverage.m_Least[i], measures[i]);
                    coverage.m_Most[i] = std::max(coverage.m_Most[i], measures[i]);
                }
            }
        }
    }
    // A texel next to the centre's edge is filtered into it, so one more on each side must be opaque too.
    const auto [left, top, right, bottom] = border;
    coverage.isOpaque = IsOpaqueWithin(bitmap, 0, 0, bitmap.width, bitmap.height);
    // With borders of 10 on a width of 100 the centre is columns 10 to 89, and the tested range is
    // 9 to 90. Without borders it reaches past the bitmap and is clipped to the whole.
    const int centreLeft = static_cast<int>(std::floor(left)) - 1, centreTop = static_cast<int>(std::floor(top)) - 1;
    const int centreRight = bitmap.width - static_cast<int>(std::floor(right)) + 1;
    const int centreBottom = bitmap.height - static_cast<int>(std::floor(bottom)) + 1;
    coverage.isCentreOpaque = IsOpaqueWithin(bitmap, centreLeft, centreTop, centreRight, centreBottom);
    // Only a picture with borders has a centre of its own to leave out.
    coverage.isCentreClear = left + top + right + bottom > 0 && centreLeft < centreRight && centreTop < centreBottom &&
                             IsClearWithin(bitmap, centreLeft, centreTop, centreRight, centreBottom);
    coverage.core = CoreOf(bitmap);
    return coverage;
}

// Keeps what is true of both: the wider extremes, the flags set in both and the overlap of the
// cores. The order of joining doesn't matter.
Coverage Coverage::JoinedWith(const Coverage& other) const {
    Coverage joined;
    for (std::size_t i = 0; i < m_Least.size(); ++i) {
        joined.m_Least[i] = std::min(m_Least[i], other.m_Least[i]);
        joined.m_Most[i] = std::max(m_Most[i], other.m_Most[i]);
    }
    joined.isOpaque = isOpaque && other.isOpaque;
    joined.isCentreOpaque = isCentreOpaque && other.isCentreOpaque;
    joined.isCentreClear = isCentreClear && other.isCentreClear;
    const std::array<float, 4> both{std::max(core[0], other.core[0]), std::max(core[1], other.core[1]),
                                    std::min(core[2], other.core[2]), std::min(core[3], other.core[3])};
    // Cores of 0.1 to 0.9 and 0.2 to 0.95 leave 0.2 to 0.9. If either is all zeros, the right edge
    // comes out as 0, the test fails and no overlap is taken.
    if (both[0] < both[2] && both[1] < both[3]) joined.core = both;
    return joined;
}

std::vector<std::array<float, 2>> Coverage::Outline() const {
    // No point can meet a lower limit that is above the upper one, so there is nothing to outline.
    if (m_Least[0] > m_Most[0]) return {};
    // Starting from the whole picture keeps the result within 0 to 1, even where the margin
    // reached outside.
    std::vector<Point> polygon{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    constexpr Point kDirections[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (std::size_t i = 0; i < std::size(kDirections); ++i) {
        const auto [ax, ay] = kDirections[i];
        polygon = Cut(polygon, {ax, ay}, m_Least[i]);
        // Cut only knows lower limits, so "at most" is expressed by negating both the direction
        // and the limit.
        polygon = Cut(polygon, {-ax, -ay}, -m_Most[i]);
    }
    // An outline that saves next to nothing costs more corners than it spares pixels.
    constexpr float kWorthCutting = 0.98f;
    // An empty result has two meanings for the caller: nothing shows, or the full rectangle is as
    // good.
    if (polygon.size() < 3 || Area(polygon) > kWorthCutting) return {};
    for (Point& corner : polygon) corner[1] = 1 - corner[1];
    return polygon;
}

}  // namespace bake
