#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// An atlas page's number in the SpriteIndex, or one of the two textures that are made while running.
using TextureId = int;
inline constexpr TextureId kGlyphTexture = -1;
inline constexpr TextureId kGuiTexture = -2;

/// A corner of a shape, in window pixels.
struct Vertex {
    Vec2 position{};
    glm::u8vec4 color{255};
    Vec2 uv{};
};

/// The triangles of one frame, gathered into as few draw calls as give the same picture. Shapes come in from back to
/// front; each joins the earliest batch of its texture that is not drawn before anything the shape covers. So a row
/// of labelled buttons takes two calls, not two for each button.
class DrawList {
public:
    struct Batch {
        TextureId texture = 0;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    /// Empties the list, keeping its memory. Nothing outside `viewport` is kept.
    void Begin(Rect viewport);
    const Rect& Viewport() const { return m_Viewport; }
    /// Adds a convex polygon, cut to `clip`, to the current shape. Another texture starts another shape.
    void AddPolygon(TextureId texture, std::span<const Vertex> corners, const Rect& clip);
    /// Places the current shape in a batch.
    void EndShape();

    std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }

private:
    static constexpr int kColumns = 64, kRows = 128;

    void Append(TextureId texture, std::span<const Vertex> corners, const Rect& bounds);
    glm::ivec2 CellAt(Vec2 position) const;
    std::size_t BatchFrom(std::size_t first, TextureId texture);

    Rect m_Viewport;
    Batch m_Shape;
    Rect m_ShapeBounds;
    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
    /// For each cell of a coarse grid over the viewport, the last batch that draws in it.
    std::array<std::uint16_t, kColumns * kRows> m_TopBatch{};
    std::vector<Vertex> m_Clipped, m_Scratch;
};

}  // namespace engine
