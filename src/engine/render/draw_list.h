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
/// The picture of the bottom of the frame that stayed the same, which the renderer keeps.
inline constexpr TextureId kSnapshotTexture = -3;
/// The picture of the shapes at the bottom of the snapshot, up to the first that changes, which stands in for them
/// where the frame is drawn again.
inline constexpr TextureId kSnapshotBottomTexture = -4;
/// The picture of the snapshot's shapes below one higher up, which stands in for them where all that changes lies over
/// that one, as an effect over the board does.
inline constexpr TextureId kSnapshotSecondTexture = -5;
/// The picture of the snapshot's shapes above one place, on a clear ground with its colours premultiplied, which is
/// drawn over the rest as one layer where nothing at or above that place changes: the dim and the panel of a popup over
/// a screen that moves.
inline constexpr TextureId kSnapshotTopTexture = -6;
/// Plain colour, drawn without a texture: the rasteriser then shades a pixel without sampling anything, which costs
/// well under half of a sampled one. Its texture coordinates mean nothing.
inline constexpr TextureId kPlainTexture = -7;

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
///
/// Most of a frame is the same as the last one: the board under a popup's dim, the shelves and resting goods under a
/// row that slides or an effect that plays. Once shapes have stood unchanged for a few frames, and drawing them once
/// pays, they are drawn into a snapshot of the window, as if nothing else were there. From then on each frame draws the
/// snapshot, unblended, everywhere but in the damaged area: the cells of a coarse grid over the window that any shape
/// touches which differs from what the snapshot holds, where it is now and, if the snapshot holds it, where it was (a
/// spray of small pieces touches only the cells of its pieces). Inside that area, and only there, every shape that
/// reaches into it is drawn again, in order, so the picture is exact there; outside it no shape differs from the
/// snapshot, so the snapshot is. The area only grows while the snapshot stands, so a row that slides keeps the strip it
/// slides in, and once it grows past paying the snapshot is made again. The list decides this, so that it counts what
/// is really shaded with or without a window; a renderer only carries it out.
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

    /// Empties the list, keeping its memory. Nothing outside `viewport` is kept, but for what is clipped to a `window`
    /// larger than it (the bars); without one, the window ends where the viewport does.
    void Begin(Rect viewport, Vec2 window = {});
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
    /// The pixels that this frame shades, counted once for every layer. In a frame that makes a snapshot that is the
    /// snapshot's batches, the damaged area cleared and what is drawn in it: the snapshot's shapes are drawn in the
    /// window and its pixels copied into the snapshot, so the batch that would draw the snapshot back is left out.
    double ShadedPixels() const { return m_ShadedPixels; }

    /// Which snapshot the batches draw, as kSnapshotTexture, or 0 when they draw none. A new one has a new number.
    std::uint64_t SnapshotId() const { return m_Snapshot.id; }
    /// Whether this frame draws the snapshot, as its number is new.
    bool IsSnapshotNew() const { return m_Snapshot.isNew; }
    /// The snapshot's size, which is the window's, and what is drawn into it, on the bar colour. The same for as long
    /// as its number is, so that a renderer that lacks it can draw it in any frame.
    glm::ivec2 SnapshotSize() const { return m_Snapshot.size; }
    std::span<const Batch> SnapshotBatches() const { return {m_Snapshot.batches.data(), m_Snapshot.batchCount}; }
    /// What is drawn into the snapshot's bottom, before its batches, which draw the rest over it; it may be empty.
    std::span<const Batch> SnapshotBottomBatches() const {
        return {m_Snapshot.bottomBatches.data(), m_Snapshot.bottomBatchCount};
    }
    /// What is drawn over the bottom, before the other batches, for the second bottom; empty when there is none.
    std::span<const Batch> SnapshotSecondBatches() const {
        return {m_Snapshot.secondBatches.data(), m_Snapshot.secondBatchCount};
    }
    /// What is drawn, on a clear ground, into the picture of the top; empty when there is none.
    std::span<const Batch> SnapshotTopBatches() const {
        return {m_Snapshot.topBatches.data(), m_Snapshot.topBatchCount};
    }
    /// Whether the snapshot keeps a top, which is then drawn into a picture of its own.
    bool HasTop() const { return m_Snapshot.id != 0 && m_Snapshot.top < m_Snapshot.holds.size(); }
    /// The rectangles of the damage that the top stands in for in this frame; empty when it doesn't.
    std::span<const Rect> TopDamage() const {
        return m_Snapshot.isTopDrawn ? std::span<const Rect>(m_Snapshot.topDamage) : std::span<const Rect>();
    }
    /// Whether the snapshot keeps a second bottom, which is then drawn into a picture of its own.
    bool HasSecondBottom() const { return m_Snapshot.second > m_Snapshot.bottom; }
    /// The rectangles of the damage that the second bottom stands in for in this frame; empty when it doesn't.
    std::span<const Rect> SecondDamage() const {
        return m_Snapshot.isSecondDrawn ? std::span<const Rect>(m_Snapshot.secondDamage) : std::span<const Rect>();
    }
    /// While a snapshot is drawn, the rectangles of the window, on whole pixels, that the batches after the first (the
    /// snapshot, cut around them) draw again, from the snapshot's bottom if the second batch draws that. A renderer
    /// that draws the snapshot's batches in the window clears these to the bar colour, if the bottom isn't drawn,
    /// before it goes on.
    std::span<const Rect> Damage() const { return m_Snapshot.damage; }
    /// The pictures of a snapshot that stands and the areas where the first batches draw them, for a renderer that
    /// draws those ahead of the rest: the snapshot outside the damage, and in it the bottom, or the bottom and the
    /// second bottom, each in cells of their own. The bottom's batch may be cut where opaque shapes lie over it, which
    /// these areas are not. False in a frame that makes the snapshot, and in one that doesn't draw the bottom.
    bool StandingPictures(std::array<std::span<const Rect>, 3>& areas) const;
    /// The corners of a rectangle of a snapshot's picture of this size, drawn pixel for pixel, and a batch with it
    /// added.
    static std::array<Vertex, 4> PictureCorners(const Rect& area, Vec2 size);
    static void AddPictureArea(Batch& batch, const Rect& area, Vec2 size);
    /// The side of a cell of the damaged area, in pixels, to which all the areas above keep but at the window's edge.
    static constexpr int kDamageCell = 16;
    /// Equal for two lists that draw the same picture.
    std::uint64_t Fingerprint() const { return m_Fingerprint; }
    /// The same for all but the ambient shapes: equal when only those changed.
    std::uint64_t SteadyFingerprint() const { return m_SteadyFingerprint; }

    /// The largest opaque rectangles over the shape being looked at, with their areas, and the smallest of those once
    /// there are as many as are kept.
    struct Covers {
        std::vector<Rect> rects;
        std::vector<float> areas;
        float smallest = 0;

        void Clear() {
            rects.clear();
            areas.clear();
        }
    };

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
    /// Frames that a shape must have stood, unchanged, before it is drawn into a snapshot, and at most how many more
    /// for one that keeps changing where it stands.
    static constexpr int kSettleFrames = 2, kMostRestlessFrames = 4;
    /// A snapshot is made when it spares this many layers of the window, counting its own, and made again when a new
    /// one would spare this many more than the one that stands.
    static constexpr double kLeastSavedLayers = 0.25, kLeastGrownLayers = 0.25;
    /// A second bottom is kept when it would spare this many layers of the window, and chosen among so many places.
    static constexpr double kLeastSecondLayers = 0.1;
    static constexpr std::size_t kMostSecondPlaces = 8;
    /// A top is kept when it would spare this many layers of the window, counting one in every cell it may stand in
    /// for, and chosen among so many places.
    static constexpr double kLeastTopLayers = 0.1;
    static constexpr std::size_t kMostTopPlaces = 3;
    /// A shape whose pieces' bounds fill less than this share of its own is marked by them.
    static constexpr double kMostSpreadShare = 0.5;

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

    /// Cells of the grid over the window, marked where damaged, with the sums of the marks above and left of each
    /// corner to count those in a block at once.
    struct CellMask {
        glm::ivec2 cells{}, size{};
        std::vector<std::uint8_t> marks;
        std::vector<int> sums;

        void Reset(glm::ivec2 windowSize);
        /// The cells holding the pixel centres within `bounds`, first and last; false when there are none.
        bool CellsOf(const Rect& bounds, glm::ivec4& block) const;
        void Mark(const Rect& bounds);
        void Mark(std::span<const Rect> footprint);
        void Sum();
        int CountIn(const glm::ivec4& block) const;
        /// The marked cells, or the others, as few rectangles of the window's pixels, and the pixels they hold.
        double Rectangles(bool ofMarked, std::vector<Rect>& rectangles) const;
    };

    /// What shapes drew, with their places in the list, in the order of the prints.
    using PrintIndex = std::vector<std::pair<std::uint64_t, std::uint32_t>>;
    /// What the shapes of another list drew, in its order, and those of them that count; indexed when first needed.
    struct Prints {
        std::span<const std::uint64_t> prints;
        const std::vector<bool>* only = nullptr;
        PrintIndex* index = nullptr;
        bool isIndexed = false;
    };
    static void IndexPrints(std::span<const std::uint64_t> prints, const std::vector<bool>* only, PrintIndex& index);
    /// For each print, the place in `theirs` of the shape that drew the same, or -1.
    static void Match(std::span<const std::uint64_t> prints, Prints theirs, std::vector<int>& matched);

    struct Snapshot {
        std::uint64_t id = 0;
        glm::ivec2 size{};
        bool isNew = false;
        std::vector<Batch> batches, bottomBatches, secondBatches, topBatches;
        std::size_t batchCount = 0, bottomBatchCount = 0, secondBatchCount = 0, topBatchCount = 0;
        /// The shapes at the bottom, all held, and whether they are all still there, so that the bottom is drawn.
        std::size_t bottom = 0;
        bool isBottomDrawn = false;
        /// The shapes below `second` that it holds make the second bottom, which stands in for them in the cells of
        /// the damage that nothing under `second` has changed in; the others, `belowSecond`, start from the bottom.
        std::size_t second = 0;
        bool isSecondDrawn = false;
        CellMask belowSecond, fromBottom, fromSecond;
        /// The shapes from `top` up that it holds make the top, which stands in for them in the cells of the damage
        /// that they reach into and that nothing at or above `top` has changed in, `fromTop`; elsewhere in the damage,
        /// `besideTop`, they are drawn as themselves. `top` is past the end when there is none.
        std::size_t top = 0;
        bool isTopDrawn = false;
        CellMask aboveTop, topCells, fromTop, besideTop;
        std::vector<Rect> topDamage, besideTopDamage;
        double topPixels = 0;
        /// The cells of the damage and of `aboveTop` when the damage was last split.
        std::pair<std::ptrdiff_t, std::ptrdiff_t> lastTopSplit{-1, -1};
        std::vector<Rect> bottomDamage, secondDamage;
        double bottomPixels = 0, secondPixels = 0;
        /// What a frame shaded without the bottom and with it, while the damage was as large as this.
        std::array<double, 2> shadedByBottom{-1, -1};
        double measuredDamage = -1;
        /// For each shape by its place in the list: whether the snapshot holds it, what it drew and where.
        std::vector<bool> holds;
        std::vector<Rect> footprints;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> footprintOf;
        std::vector<std::uint64_t> prints;
        PrintIndex index;
        CellMask damaged;
        std::vector<Rect> damage, shown;
        double damagedPixels = 0, shownPixels = 0;

        std::span<const Rect> FootprintOf(std::size_t shape) const;
    };

    void Append(TextureId texture, bool isOpaque, std::span<const Vertex> corners, const Rect& bounds);
    void FingerprintShapes();
    void AgeShapes();
    void FindFootprints();
    void TrimHiddenFootprints();
    /// The rectangles that hold all that a shape of this frame draws.
    std::span<const Rect> FootprintOf(std::size_t shape) const;
    double CostWith(const CellMask& damaged, std::size_t bottom) const;
    /// `isAnySettled`: whether any shape has stood long enough for a snapshot to hold it.
    void ChooseSnapshot(bool isAnySettled);
    void MakeSnapshot(const CellMask& damaged);
    void ChooseSecond();
    void MarkBelowSecond();
    void SplitDamage();
    void ChooseTop();
    void MarkAboveTop();
    void SplitTop();
    bool IsInTop(std::size_t shape) const;
    void StandInForTop();
    bool IsBottomWorthDrawing();
    void LaySnapshot();
    void StandInForSnapshot();
    void ClipToDamage();
    void Lay();
    void MarkHidden(std::size_t first, std::size_t end);
    double Place(const Shape& shape);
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
    /// The rectangles that hold what each shape draws, as its first and how many.
    std::vector<Rect> m_Footprints;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_FootprintOf;
    std::vector<Rect> m_CoversAbove;
    /// The largest opaque rectangles in front of the shape that MarkHidden is at.
    Covers m_Covers;
    std::vector<Rect> m_SortedCovers;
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
    Vec2 m_Window{};
    /// For each shape: what it draws, this frame and the last; for how many frames it has stood; the pixels it shaded
    /// when last placed whole; and whether this frame draws it only where it is damaged.
    std::vector<std::uint64_t> m_Prints, m_LastPrints;
    std::vector<int> m_Ages, m_LastAges, m_Matched;
    /// The last frame's shapes, by their place in its list: their picture and where it lay.
    std::vector<std::pair<TextureId, Rect>> m_LastPlaces;
    PrintIndex m_LastIndex;
    std::vector<bool> m_IsFound;
    std::vector<double> m_PixelsOf;
    std::vector<bool> m_IsClipped;
    /// The shapes of this frame that the second bottom stands in for, where it is drawn: those before this one.
    std::size_t m_SecondEnd = 0;
    std::vector<int> m_Lowest, m_SecondPlaces;
    /// The first shape of this frame that the top holds; shapes from it on that the top doesn't hold are changes over
    /// it.
    std::size_t m_TopStart = 0;
    std::vector<int> m_Highest;
    std::vector<bool> m_IsPlace;
    Snapshot m_Snapshot;
    /// What a snapshot made now would leave damaged: the shapes that still change.
    CellMask m_Unsettled;
    /// For each cell of a coarse grid over the viewport, the last batch that draws in it.
    std::array<std::uint16_t, kColumns * kRows> m_TopBatch{};
    std::vector<Vertex> m_Clipped, m_Scratch;
};

}  // namespace engine
