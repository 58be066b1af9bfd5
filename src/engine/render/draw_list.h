#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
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
///
/// Less is drawn for the same picture: a shape that lies wholly under an opaque rectangle drawn later is left out, one
/// that lies partly under it is cut around it, and large opaque shapes are drawn without blending. `Savings` turns that
/// off, to compare against.
class DrawList {
public:
    struct Batch {
        TextureId texture = 0;
        /// Covers whatever is under it, so needs no blending.
        bool isOpaque = false;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    /// The rasteriser sets up a triangle in about the time it shades this many pixels, so a way of drawing with fewer
    /// pixels and more triangles pays only when it spares this many for each triangle it adds.
    static constexpr float kPixelsPerTriangle = 384;

    /// Whether lists leave out what is hidden and blend only what needs it; on unless turned off.
    struct Savings {
        static bool AreOn();
        static void SetOn(bool areOn);
    };

    /// Empties the list, keeping its memory. Nothing outside `viewport` is kept.
    void Begin(Rect viewport);
    const Rect& Viewport() const { return m_Viewport; }
    /// Adds a convex polygon, cut to `clip`, to the current shape. Another texture, or another say on whether every
    /// pixel of it is opaque, starts another shape.
    void AddPolygon(TextureId texture, std::span<const Vertex> corners, const Rect& clip, bool isOpaque = false);
    /// Says that nothing under `rectangle` shows, as the current shape draws opaque pixels over all of it.
    void AddCover(const Rect& rectangle);
    /// Places the current shape in the list.
    void EndShape();
    /// Marks what is added from now on as decoration that moves by itself, or not.
    void SetAmbient(bool isAmbient);
    /// Leaves out what is hidden and gathers the rest into batches. Nothing may be added after it until Begin.
    void Finish();

    std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }
    /// The pixels that the batches cover, counted once for every layer.
    double ShadedPixels() const { return m_ShadedPixels; }
    /// Equal for two lists that draw the same picture.
    std::uint64_t Fingerprint() const { return m_Fingerprint; }
    /// The same for all but the ambient shapes: equal when only those changed.
    std::uint64_t SteadyFingerprint() const { return m_SteadyFingerprint; }

private:
    static constexpr int kColumns = 64, kRows = 128;
    /// Only so many of the largest opaque rectangles are looked at, and a polygon is cut into only so many pieces,
    /// which keeps hiding cheap.
    static constexpr std::size_t kMostCovers = 64, kMostPieces = 128;
    /// Opaque pieces smaller than this part of the viewport are drawn with the rest, blended.
    static constexpr double kLeastUnblendedShare = 1.0 / 16;
    /// A polygon smaller than this, in window pixels, is drawn whole under a cover: cutting it would cost more in work
    /// and triangles than the pixels it saves.
    static constexpr double kLeastCutArea = 96.0 * 96.0;

    struct Shape {
        TextureId texture = 0;
        /// Drawn without blending.
        bool isOpaque = false;
        bool isAmbient = false;
        Rect bounds;
        std::size_t firstPolygon = 0, polygonCount = 0;
        double area = 0;
        /// The largest opaque rectangle in it, if any.
        Rect cover{};
        bool hasCover = false;
        /// The opaque rectangles drawn later that lie over part of it.
        std::size_t firstCoverAbove = 0, coversAbove = 0;
    };
    /// A convex polygon of a shape.
    struct Polygon {
        std::size_t firstVertex = 0, count = 0;
        Rect bounds;
    };

    /// The triangles of a shape that was cut around the covers over it, kept while it and they stay where they are.
    struct Cut {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        double area = 0;
    };

    void Append(TextureId texture, bool isOpaque, std::span<const Vertex> corners, const Rect& bounds);
    void MarkHidden();
    void Place(const Shape& shape);
    std::uint64_t FingerprintOfSteadyShapes() const;
    std::uint64_t KeyOfCut(const Shape& shape, std::span<const Rect> covers) const;
    void CutShape(const Shape& shape, std::span<const Rect> covers, Cut& cut);
    void CutAround(std::span<const Rect> covers);
    glm::ivec2 CellAt(Vec2 position) const;
    std::size_t BatchFrom(std::size_t first, TextureId texture, bool isOpaque);

    Rect m_Viewport;
    /// Every shape of the frame, their corners and triangles in two shared lists.
    std::vector<Shape> m_Shapes;
    std::vector<Polygon> m_Polygons;
    std::vector<Vertex> m_Vertices;
    std::vector<bool> m_IsHidden;
    std::vector<Rect> m_CoversAbove;
    /// The largest opaque rectangles in front of the shape that MarkHidden is at.
    std::vector<Rect> m_Covers, m_SortedCovers;
    /// The pieces of a polygon being cut, their corners in one list.
    struct Piece {
        std::size_t start = 0, count = 0;
        Rect bounds;
        /// Replaced by its parts, further on in the list.
        bool isCut = false;
    };
    std::vector<Vertex> m_PieceCorners, m_Outside, m_Inside, m_Across;
    std::vector<Piece> m_Pieces;
    std::vector<std::size_t> m_CutPieces;
    /// The cuts of this frame and of the last, by what they were cut from.
    std::unordered_map<std::uint64_t, Cut> m_Cuts, m_LastCuts;
    bool m_IsShapeOpen = false;
    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
    double m_ShadedPixels = 0;
    std::uint64_t m_Fingerprint = 0, m_SteadyFingerprint = 0;
    bool m_IsAmbient = false;
    /// For each cell of a coarse grid over the viewport, the last batch that draws in it.
    std::array<std::uint16_t, kColumns * kRows> m_TopBatch{};
    std::vector<Vertex> m_Clipped, m_Scratch;
};

}  // namespace engine
