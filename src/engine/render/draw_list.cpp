#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

bool IsFinite(const Vertex& corner) {
    return std::isfinite(corner.position.x + corner.position.y);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), glm::u8vec4(Lerp(Vec4(a.color), Vec4(b.color), t) + 0.5f),
            Lerp(a.uv, b.uv, t)};
}

/// Keeps the part of the polygon on one side (+1 above, -1 below) of a line across an axis.
void CutAt(const std::vector<Vertex>& polygon, int axis, float line, float side, std::vector<Vertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float depthA = (a.position[axis] - line) * side, depthB = (b.position[axis] - line) * side;
        if (depthA >= 0) kept.push_back(a);
        if ((depthA >= 0) != (depthB >= 0)) kept.push_back(Between(a, b, depthA / (depthA - depthB)));
    }
}

}  // namespace

void DrawList::Begin(Rect viewport) {
    m_Viewport = viewport;
    m_BatchCount = 0;
    m_TopBatch.fill(0);
    m_Shape.vertices.clear();
    m_Shape.indices.clear();
}

void DrawList::AddPolygon(TextureId texture, std::span<const Vertex> corners, const Rect& clip) {
    if (corners.size() < 3 || !std::ranges::all_of(corners, IsFinite)) return;
    const Rect bounds = BoundsOf(corners);
    if (!bounds.Overlaps(clip)) return;
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) return Append(texture, corners, bounds);

    m_Clipped.assign(corners.begin(), corners.end());
    for (int axis = 0; axis < 2; ++axis) {
        CutAt(m_Clipped, axis, clip.min[axis], 1, m_Scratch);
        CutAt(m_Scratch, axis, clip.max[axis], -1, m_Clipped);
    }
    if (m_Clipped.size() >= 3) Append(texture, m_Clipped, BoundsOf(m_Clipped));
}

void DrawList::Append(TextureId texture, std::span<const Vertex> corners, const Rect& bounds) {
    if (bounds.min.x == bounds.max.x || bounds.min.y == bounds.max.y) return;
    if (texture != m_Shape.texture) EndShape();
    const int first = static_cast<int>(m_Shape.vertices.size());
    if (first == 0) m_ShapeBounds = bounds;
    m_ShapeBounds = {glm::min(m_ShapeBounds.min, bounds.min), glm::max(m_ShapeBounds.max, bounds.max)};
    m_Shape.texture = texture;
    m_Shape.vertices.insert(m_Shape.vertices.end(), corners.begin(), corners.end());
    for (int i = 2; i < std::ssize(corners); ++i) {
        for (const int corner : {0, i - 1, i}) m_Shape.indices.push_back(first + corner);
    }
}

void DrawList::EndShape() {
    if (m_Shape.vertices.empty()) return;
    const glm::ivec2 from = CellAt(m_ShapeBounds.min), to = CellAt(m_ShapeBounds.max);
    const auto cellsOfRow = [&](int row) { return std::span(&m_TopBatch[row * kColumns + from.x], to.x - from.x + 1); };

    std::uint16_t covered = 0;
    for (int row = from.y; row <= to.y; ++row) covered = std::max(covered, std::ranges::max(cellsOfRow(row)));
    const std::size_t chosen = BatchFrom(covered, m_Shape.texture);
    for (int row = from.y; row <= to.y; ++row) std::ranges::fill(cellsOfRow(row), static_cast<std::uint16_t>(chosen));

    Batch& batch = m_Batches[chosen];
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), m_Shape.vertices.begin(), m_Shape.vertices.end());
    for (const int index : m_Shape.indices) batch.indices.push_back(first + index);
    m_Shape.vertices.clear();
    m_Shape.indices.clear();
}

glm::ivec2 DrawList::CellAt(Vec2 position) const {
    const Vec2 grid(kColumns, kRows);
    return glm::clamp((position - m_Viewport.min) / m_Viewport.Size() * grid, Vec2(0), grid - 1.0f);
}

std::size_t DrawList::BatchFrom(std::size_t first, TextureId texture) {
    for (std::size_t i = first; i < m_BatchCount; ++i) {
        if (m_Batches[i].texture == texture) return i;
    }
    if (m_BatchCount == m_Batches.size()) m_Batches.emplace_back();
    Batch& batch = m_Batches[m_BatchCount];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    return m_BatchCount++;
}

}  // namespace engine
