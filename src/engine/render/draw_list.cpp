#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

bool g_AreSavingsOn = true;
/// Numbers snapshots across every list, so that a renderer never takes one list's snapshot for another's.
std::atomic<std::uint64_t> g_Snapshots = 0;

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
        if ((depthA >= 0) != (depthB >= 0)) {
            // Exactly on the line, so that the pieces on its two sides meet with neither gap nor overlap.
            kept.push_back(Between(a, b, depthA / (depthA - depthB)));
            kept.back().position[axis] = line;
        }
    }
}

double AreaOf(std::span<const Vertex> corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i].position, b = corners[(i + 1) % corners.size()].position;
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

/// Whether the polygon is the rectangle `bounds`, as an unturned picture is.
bool IsRectangle(std::span<const Vertex> corners, const Rect& bounds) {
    if (corners.size() != 4) return false;
    int cornersSeen = 0;
    for (const Vertex& corner : corners) {
        const bool isLeft = corner.position.x == bounds.min.x, isBottom = corner.position.y == bounds.min.y;
        if ((!isLeft && corner.position.x != bounds.max.x) || (!isBottom && corner.position.y != bounds.max.y)) {
            return false;
        }
        cornersSeen |= 1 << (isLeft * 2 + isBottom);
    }
    return cornersSeen == 0b1111;
}

/// The first and last pixel centres that a shape within `bounds` may touch, along each axis.
Rect CentresOf(const Rect& bounds) {
    return {glm::ceil(bounds.min - 0.5f) + 0.5f, glm::floor(bounds.max - 0.5f) + 0.5f};
}

/// Whether a shape whose pixel centres are within `centres` is wholly under `cover`. A pixel is drawn when its centre
/// is inside, and on an edge that depends on the rasteriser, so every pixel centre that the shape may touch must be
/// strictly inside the cover.
bool IsUnder(const Rect& centres, const Rect& cover) {
    if (cover.Size().x <= 0 || cover.Size().y <= 0) return false;
    for (int axis = 0; axis < 2; ++axis) {
        if (centres.min[axis] <= cover.min[axis] || centres.max[axis] >= cover.max[axis]) return false;
    }
    return true;
}

/// Whether a shape within `bounds` lies too far from `cover` to be under it or worth cutting around it: its pixel
/// centres are within half a pixel of its bounds, and a cut keeps a pixel under the cover's edges.
bool IsClearOf(const Rect& bounds, const Rect& cover) {
    return bounds.max.x + 1 <= cover.min.x || bounds.max.y + 1 <= cover.min.y || bounds.min.x - 1 >= cover.max.x ||
           bounds.min.y - 1 >= cover.max.y;
}

float AreaOf(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

/// Adds a cover to those of the shapes over the one looked at, in place of those it holds, and of the smallest once
/// there are `most`. This runs for every shape with a cover, several times a frame: once the list is full, a cover no
/// larger than the smallest in it holds none of them but one just like it, and takes no place, so it is passed over
/// without a look at the others.
void KeepCover(DrawList::Covers& covers, const Rect& added, std::size_t most) {
    std::vector<Rect>& rects = covers.rects;
    std::vector<float>& areas = covers.areas;
    const float area = AreaOf(added);
    if (rects.size() >= most && area <= covers.smallest) return;
    const auto isHeld = [&](const Rect& cover) {
        return added.min.x <= cover.min.x && added.min.y <= cover.min.y && cover.max.x <= added.max.x &&
               cover.max.y <= added.max.y;
    };
    auto kept = static_cast<std::size_t>(std::ranges::find_if(rects, isHeld) - rects.begin());
    for (std::size_t i = kept; i < rects.size(); ++i) {
        if (isHeld(rects[i])) continue;
        rects[kept] = rects[i];
        areas[kept++] = areas[i];
    }
    rects.resize(kept);
    areas.resize(kept);
    if (kept < most) {
        rects.push_back(added);
        areas.push_back(area);
    } else {
        const auto smallest = std::ranges::min_element(areas);
        rects[static_cast<std::size_t>(smallest - areas.begin())] = added;
        *smallest = area;
    }
    if (rects.size() >= most) covers.smallest = *std::ranges::min_element(areas);
}

/// Adds a convex piece as a fan of triangles, and gives the pixels it covers.
double AddPiece(std::vector<Vertex>& vertices, std::vector<int>& indices, std::span<const Vertex> piece) {
    const double area = AreaOf(piece);
    if (area <= 0) return 0;
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), piece.begin(), piece.end());
    for (int i = 2; i < std::ssize(piece); ++i) {
        for (const int corner : {0, i - 1, i}) indices.push_back(first + corner);
    }
    return area;
}

/// Whether cutting a shape within `bounds` around `cover` spares enough pixels to pay for the up to six triangles that
/// it adds.
bool IsWorthCutting(const Rect& bounds, const Rect& cover) {
    constexpr float kLeastSpared = 6 * DrawList::kPixelsPerTriangle;
    const Vec2 from = glm::max(bounds.min, cover.min + 1.0f), to = glm::min(bounds.max, cover.max - 1.0f);
    return to.x > from.x && to.y > from.y && (to.x - from.x) * (to.y - from.y) >= kLeastSpared;
}

/// Whether the polygon is to be cut around the covers over it. One smaller than this, in window pixels, is drawn whole
/// under a cover: cutting it would cost more in work and triangles than the pixels it saves.
/// A large shape spans many cells of the grid of batches, and a frame places many: the cells are gone through eight at
/// a time. A frame has a few dozen batches, so their numbers are compared as signed, which every processor compares at
/// once.
constexpr std::size_t kCellRun = 8;

void MostOfRow(std::span<const std::uint16_t> cells, std::array<std::int16_t, kCellRun>& most) {
    std::size_t i = 0;
#if defined(__SSE2__)
    __m128i run = _mm_loadu_si128(reinterpret_cast<const __m128i*>(most.data()));
    for (; i + kCellRun <= cells.size(); i += kCellRun) {
        run = _mm_max_epi16(run, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&cells[i])));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(most.data()), run);
#endif
    for (; i + kCellRun <= cells.size(); i += kCellRun) {
        for (std::size_t k = 0; k < kCellRun; ++k) {
            most[k] = std::max(most[k], static_cast<std::int16_t>(cells[i + k]));
        }
    }
    for (; i < cells.size(); ++i) most[0] = std::max(most[0], static_cast<std::int16_t>(cells[i]));
}

void FillRow(std::span<std::uint16_t> cells, std::uint16_t value) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i run = _mm_set1_epi16(static_cast<std::int16_t>(value));
    for (; i + kCellRun <= cells.size(); i += kCellRun) _mm_storeu_si128(reinterpret_cast<__m128i*>(&cells[i]), run);
#endif
    for (; i < cells.size(); ++i) cells[i] = value;
}

bool IsCut(const auto& polygon, std::span<const Rect> covers) {
    constexpr float kLeastCutArea = 96.0f * 96.0f;
    return AreaOf(polygon.bounds) >= kLeastCutArea &&
           std::ranges::any_of(covers, [&](const Rect& cover) { return IsWorthCutting(polygon.bounds, cover); });
}

/// Mixes the bytes in eight at a time; nothing in the list is ever the same by chance twice in a row.
class Fingerprinter {
public:
    template <class T>
    void Add(std::span<const T> values) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        std::size_t size = values.size_bytes();
        for (; size >= 8; size -= 8, bytes += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, 8);
            Mix(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes, size);
        Mix(rest ^ (static_cast<std::uint64_t>(size) << 56));
    }
    void Add(std::uint64_t value) { Mix(value); }
    std::uint64_t Value() const { return m_State; }

private:
    void Mix(std::uint64_t word) {
        m_State = (m_State ^ word) * 0x100000001b3ull;
        m_State ^= m_State >> 29;
    }

    std::uint64_t m_State = 0xcbf29ce484222325ull;
};

/// A shape's rectangles, of all shapes' rectangles and each shape's first and count.
std::span<const Rect> FootprintIn(std::span<const Rect> footprints,
                                  std::span<const std::pair<std::uint32_t, std::uint32_t>> ranges, std::size_t shape) {
    const auto [first, count] = ranges[shape];
    return footprints.subspan(first, count);
}

}  // namespace

bool DrawList::Savings::AreOn() {
    return g_AreSavingsOn;
}

void DrawList::Savings::SetOn(bool areOn) {
    g_AreSavingsOn = areOn;
}

void DrawList::Begin(Rect viewport, Vec2 window) {
    m_Viewport = viewport;
    m_Window = window == Vec2() ? viewport.max : window;
    m_Shapes.clear();
    m_Polygons.clear();
    m_Vertices.clear();
    m_CoversAbove.clear();
    m_IsShapeOpen = false;
    m_IsAmbient = false;
    m_BatchCount = 0;
    m_ShadedPixels = 0;
}

void DrawList::SetAmbient(bool isAmbient) {
    EndShape();
    m_IsAmbient = isAmbient;
}

void DrawList::AddPolygon(TextureId texture, std::span<const Vertex> corners, const Rect& clip, bool isOpaque) {
    if (corners.size() < 3 || !std::ranges::all_of(corners, IsFinite)) return;
    isOpaque = isOpaque && Savings::AreOn();
    const Rect bounds = BoundsOf(corners);
    if (!bounds.Overlaps(clip)) return;
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) return Append(texture, isOpaque, corners, bounds);

    m_Clipped.assign(corners.begin(), corners.end());
    for (int axis = 0; axis < 2; ++axis) {
        CutAt(m_Clipped, axis, clip.min[axis], 1, m_Scratch);
        CutAt(m_Scratch, axis, clip.max[axis], -1, m_Clipped);
    }
    if (m_Clipped.size() >= 3) Append(texture, isOpaque, m_Clipped, BoundsOf(m_Clipped));
}

void DrawList::Append(TextureId texture, bool isOpaque, std::span<const Vertex> corners, const Rect& bounds) {
    if (bounds.min.x == bounds.max.x || bounds.min.y == bounds.max.y) return;
    // A small opaque piece, such as the middle of a button, would cost a draw call more than it saves.
    const double area = AreaOf(corners);
    const bool isUnblended = isOpaque && area >= AreaOf(m_Viewport) * kLeastUnblendedShare;
    if (m_IsShapeOpen && (texture != m_Shapes.back().texture || isUnblended != m_Shapes.back().isOpaque)) EndShape();
    if (!m_IsShapeOpen) {
        m_Shapes.push_back({.texture = texture,
                            .isOpaque = isUnblended,
                            .isAmbient = m_IsAmbient,
                            .bounds = bounds,
                            .firstPolygon = m_Polygons.size()});
        m_IsShapeOpen = true;
    }
    Shape& shape = m_Shapes.back();
    shape.bounds = {glm::min(shape.bounds.min, bounds.min), glm::max(shape.bounds.max, bounds.max)};
    shape.area += area;
    m_Polygons.push_back({m_Vertices.size(), corners.size(), bounds});
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    ++shape.polygonCount;
    if (isOpaque && IsRectangle(corners, bounds)) AddCover(bounds);
}

void DrawList::AddCover(const Rect& rectangle) {
    if (!m_IsShapeOpen || !Savings::AreOn() || rectangle.Size().x <= 0 || rectangle.Size().y <= 0) return;
    Shape& shape = m_Shapes.back();
    if (shape.hasCover && AreaOf(shape.cover) >= AreaOf(rectangle)) return;
    shape.cover = rectangle;
    shape.hasCover = true;
}

void DrawList::EndShape() {
    m_IsShapeOpen = false;
}

void DrawList::Finish() {
    EndShape();
    FingerprintShapes();
    AgeShapes();
    // Where they changed counts only for a snapshot: one that stands, or one of the shapes that have settled.
    const bool isAnySettled = std::ranges::any_of(m_Ages, [](int age) { return age >= kSettleFrames; });
    if (m_Snapshot.id != 0 || isAnySettled) {
        FindFootprints();
    } else {
        m_Footprints.clear();
        m_FootprintOf.clear();
    }
    const std::size_t count = m_Shapes.size();
    // A shape not placed before is taken to shade its area until it has been.
    for (std::size_t i = m_PixelsOf.size(); i < count; ++i) m_PixelsOf.push_back(m_Shapes[i].area);
    m_PixelsOf.resize(count);
    m_IsClipped.assign(count, false);
    ChooseSnapshot(isAnySettled);
    m_BatchCount = 0;
    m_IsHidden.assign(count, false);
    if (m_Snapshot.id != 0) {
        if (m_Snapshot.isNew) LaySnapshot();
        StandInForSnapshot();
        ClipToDamage();
        StandInForTop();
    }
    Lay();
    // Less the top's stand-in.
    m_PixelsOf.resize(count);
    if (m_Snapshot.id != 0 && !m_Snapshot.isNew && m_Snapshot.bottom > 0) {
        m_Snapshot.shadedByBottom[m_Snapshot.isBottomDrawn] = m_ShadedPixels;
    }
    std::swap(m_Cuts, m_LastCuts);
    m_Cuts.clear();
}

/// Each shape's print covers what it draws, so the picture's follows from theirs; the steady one leaves out the
/// ambient shapes.
void DrawList::FingerprintShapes() {
    std::swap(m_Prints, m_LastPrints);
    m_Prints.clear();
    Fingerprinter whole, steady;
    for (const Shape& shape : m_Shapes) {
        Fingerprinter print;
        print.Add(static_cast<std::uint64_t>(shape.texture) * 2 + shape.isOpaque);
        for (const Polygon& polygon : std::span(m_Polygons).subspan(shape.firstPolygon, shape.polygonCount)) {
            print.Add(std::span<const Vertex>(m_Vertices).subspan(polygon.firstVertex, polygon.count));
        }
        if (shape.hasCover) print.Add(std::span(&shape.cover, 1));
        m_Prints.push_back(print.Value());
        whole.Add(print.Value());
        if (!shape.isAmbient) steady.Add(print.Value());
    }
    m_Fingerprint = whole.Value();
    m_SteadyFingerprint = steady.Value();
}

void DrawList::IndexPrints(std::span<const std::uint64_t> prints, const std::vector<bool>* only, PrintIndex& index) {
    index.clear();
    for (std::size_t i = 0; i < prints.size(); ++i) {
        if (!only || (*only)[i]) index.emplace_back(prints[i], static_cast<std::uint32_t>(i));
    }
    std::ranges::sort(index);
}

/// Greedily, in order, so that the shapes matched come in the same order in both: one added or taken away in between
/// leaves the others matched. Most shapes are the next one of the other list, which is then the one found, so the
/// other list is indexed only for those that aren't.
void DrawList::Match(std::span<const std::uint64_t> prints, Prints theirs, std::vector<int>& matched) {
    matched.assign(prints.size(), -1);
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < prints.size(); ++i) {
        const bool isNext =
            next < theirs.prints.size() && theirs.prints[next] == prints[i] && (!theirs.only || (*theirs.only)[next]);
        if (isNext) {
            matched[i] = static_cast<int>(next++);
            continue;
        }
        if (!theirs.isIndexed) {
            IndexPrints(theirs.prints, theirs.only, *theirs.index);
            theirs.isIndexed = true;
        }
        const PrintIndex& index = *theirs.index;
        const auto found = std::ranges::lower_bound(index, std::pair(prints[i], next));
        if (found == index.end() || found->first != prints[i]) continue;
        matched[i] = static_cast<int>(found->second);
        next = found->second + 1;
    }
}

/// A shape is taken for the one of last frame that drew the same, wherever it came in the list.
void DrawList::AgeShapes() {
    Match(m_Prints, {.prints = m_LastPrints, .index = &m_LastIndex}, m_Matched);
    std::swap(m_Ages, m_LastAges);
    m_Ages.resize(m_Shapes.size());
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        if (m_Matched[i] >= 0) {
            m_Ages[i] = std::min(m_LastAges[m_Matched[i]] + 1, kSettleFrames);
            continue;
        }
        // One that took the place of the shape after the last frame's match of the one before it, with the same
        // picture over the same area, changed where it stands, as a fade does a step at a time. Each such change
        // makes it wait a frame longer before it counts as settled, up to a few: a fade that steps every two or three
        // frames would else be taken into a snapshot that the next step undoes.
        m_Ages[i] = 0;
        const std::size_t last = i > 0 && m_Matched[i - 1] >= 0 ? static_cast<std::size_t>(m_Matched[i - 1]) + 1 : i;
        if (last < m_LastPlaces.size() && m_LastPlaces[last].first == m_Shapes[i].texture &&
            m_LastPlaces[last].second.min == m_Shapes[i].bounds.min &&
            m_LastPlaces[last].second.max == m_Shapes[i].bounds.max) {
            m_Ages[i] = std::max(std::min(m_LastAges[last], 0) - 1, -kMostRestlessFrames);
        }
    }
    m_LastPlaces.clear();
    for (const Shape& shape : m_Shapes) m_LastPlaces.emplace_back(shape.texture, shape.bounds);
}

/// A shape of small pieces spread apart, as a spray of particles is, is marked by its pieces: its bounds would take in
/// all that lies between them.
void DrawList::FindFootprints() {
    m_Footprints.clear();
    m_FootprintOf.clear();
    for (const Shape& shape : m_Shapes) {
        const auto first = static_cast<std::uint32_t>(m_Footprints.size());
        const std::span polygons = std::span(m_Polygons).subspan(shape.firstPolygon, shape.polygonCount);
        double pieces = 0;
        for (const Polygon& polygon : polygons) pieces += AreaOf(polygon.bounds);
        if (polygons.size() > 1 && pieces < kMostSpreadShare * AreaOf(shape.bounds)) {
            for (const Polygon& polygon : polygons) m_Footprints.push_back(polygon.bounds);
        } else {
            m_Footprints.push_back(shape.bounds);
        }
        m_FootprintOf.emplace_back(first, static_cast<std::uint32_t>(m_Footprints.size()) - first);
    }
    TrimHiddenFootprints();
}

/// What lies under an opaque cover drawn later doesn't show, so it marks no damage where it changes: the cover is in
/// the picture as it was, or it changed too and marks its own. A footprint loses the rows or columns at its ends that a
/// cover lies over from side to side, and all of it under a cover that lies over all of it.
void DrawList::TrimHiddenFootprints() {
    if (!Savings::AreOn()) return;
    constexpr float kGone = std::numeric_limits<float>::infinity();
    m_Covers.Clear();
    for (std::size_t i = m_Shapes.size(); i-- > 0;) {
        const auto [first, count] = m_FootprintOf[i];
        // A shape that stood still marks only cells that it marked already, when it last changed.
        const std::size_t trimmed = m_Ages[i] < kSettleFrames ? count : 0;
        for (Rect& footprint : std::span(m_Footprints).subspan(first, trimmed)) {
            for (const Rect& cover : m_Covers.rects) {
                if (IsClearOf(footprint, cover)) continue;
                const Rect centres = CentresOf(footprint);
                // Along one axis the cover holds every pixel centre; along the other, those inside it go.
                for (int across = 0; across < 2; ++across) {
                    const int along = 1 - across;
                    if (centres.min[across] <= cover.min[across] || centres.max[across] >= cover.max[across]) continue;
                    const bool coversStart = centres.min[along] > cover.min[along];
                    const bool coversEnd = centres.max[along] < cover.max[along];
                    if (coversStart && coversEnd) {
                        footprint = {Vec2(kGone), Vec2(kGone)};
                    } else if (coversStart) {
                        footprint.min[along] = std::max(footprint.min[along], std::ceil(cover.max[along] - 0.5f));
                    } else if (coversEnd) {
                        footprint.max[along] = std::min(footprint.max[along], std::floor(cover.min[along] - 0.5f) + 1);
                    }
                    break;
                }
                if (!std::isfinite(footprint.min.x)) break;
            }
        }
        const Shape& shape = m_Shapes[i];
        if (!shape.hasCover) continue;
        KeepCover(m_Covers, shape.cover, kMostCovers);
    }
}

std::span<const Rect> DrawList::FootprintOf(std::size_t shape) const {
    return FootprintIn(m_Footprints, m_FootprintOf, shape);
}

std::span<const Rect> DrawList::Snapshot::FootprintOf(std::size_t shape) const {
    return FootprintIn(footprints, footprintOf, shape);
}

void DrawList::CellMask::Reset(glm::ivec2 windowSize) {
    size = windowSize;
    cells = (windowSize + kDamageCell - 1) / kDamageCell;
    marks.assign(static_cast<std::size_t>(cells.x) * cells.y, 0);
    sums.assign(static_cast<std::size_t>(cells.x + 1) * (cells.y + 1), 0);
}

bool DrawList::CellMask::CellsOf(const Rect& bounds, glm::ivec4& block) const {
    if (!std::isfinite(bounds.min.x + bounds.min.y + bounds.max.x + bounds.max.y)) return false;
    // A pixel is drawn when its centre is inside, so these are the pixels a shape within the bounds may touch.
    const Vec2 limit(size);
    const glm::ivec2 first(glm::clamp(glm::ceil(bounds.min - 0.5f), Vec2(0), limit));
    const glm::ivec2 last(glm::clamp(glm::floor(bounds.max - 0.5f), Vec2(-1), limit - 1.0f));
    if (first.x > last.x || first.y > last.y) return false;
    block = {first / kDamageCell, last / kDamageCell};
    return true;
}

void DrawList::CellMask::Mark(const Rect& bounds) {
    glm::ivec4 block;
    if (!CellsOf(bounds, block)) return;
    for (int row = block.y; row <= block.w; ++row) {
        std::fill_n(&marks[static_cast<std::size_t>(row) * cells.x + block.x], block.z - block.x + 1, 1);
    }
}

void DrawList::CellMask::Mark(std::span<const Rect> footprint) {
    for (const Rect& bounds : footprint) Mark(bounds);
}

void DrawList::CellMask::Sum() {
    const int stride = cells.x + 1;
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            sums[(row + 1) * stride + column + 1] = marks[row * cells.x + column] + sums[row * stride + column + 1] +
                                                    sums[(row + 1) * stride + column] - sums[row * stride + column];
        }
    }
}

int DrawList::CellMask::CountIn(const glm::ivec4& block) const {
    const int stride = cells.x + 1;
    return sums[(block.w + 1) * stride + block.z + 1] - sums[block.y * stride + block.z + 1] -
           sums[(block.w + 1) * stride + block.x] + sums[block.y * stride + block.x];
}

/// Runs of cells along each row, each joined to the one of the row before that spans the same columns.
double DrawList::CellMask::Rectangles(bool ofMarked, std::vector<Rect>& rectangles) const {
    rectangles.clear();
    struct Open {
        int from, to, rectangle;
    };
    // Kept from call to call, as this runs several times a frame.
    thread_local std::vector<Open> above, here;
    above.clear();
    double pixels = 0;
    for (int row = 0; row < cells.y; ++row) {
        here.clear();
        for (int column = 0; column < cells.x;) {
            if ((marks[row * cells.x + column] != 0) != ofMarked) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < cells.x && (marks[row * cells.x + column] != 0) == ofMarked) ++column;
            const auto joined =
                std::ranges::find_if(above, [&](const Open& run) { return run.from == from && run.to == column; });
            const Vec2 min(from * kDamageCell, row * kDamageCell);
            const Vec2 max(std::min(column * kDamageCell, size.x), std::min((row + 1) * kDamageCell, size.y));
            pixels += static_cast<double>(max.x - min.x) * (max.y - min.y);
            if (joined != above.end()) {
                rectangles[joined->rectangle].max.y = max.y;
                here.push_back(*joined);
            } else {
                here.push_back({from, column, static_cast<int>(rectangles.size())});
                rectangles.push_back({min, max});
            }
        }
        std::swap(above, here);
    }
    return pixels;
}

/// What a frame shades with a snapshot damaged so: the snapshot around the damage, and the share of each shape that
/// falls in it. The shapes below `bottom` are all held, so in the damage their picture may stand in for them, as one
/// opaque layer, where that shades less.
double DrawList::CostWith(const CellMask& damaged, std::size_t bottom) const {
    const int cellCount = damaged.cells.x * damaged.cells.y;
    const double window = static_cast<double>(damaged.size.x) * damaged.size.y;
    const double damagedShare = static_cast<double>(damaged.CountIn({0, 0, damaged.cells - 1})) / cellCount;
    double pixels = window * (1 - damagedShare), underBottom = 0;
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        glm::ivec4 block;
        if (!damaged.CellsOf(m_Shapes[i].bounds, block)) continue;
        const int cells = (block.z - block.x + 1) * (block.w - block.y + 1);
        (i < bottom ? underBottom : pixels) += m_PixelsOf[i] * damaged.CountIn(block) / cells;
    }
    return pixels + (bottom > 0 ? std::min(underBottom, window * damagedShare) : underBottom);
}

/// Keeps the snapshot, adding to its damage what changed since it was made, or drops it, or makes a new one, by what
/// each would shade.
void DrawList::ChooseSnapshot(bool isAnySettled) {
    const glm::ivec2 size(glm::ceil(m_Window));
    const bool isOn = Savings::AreOn() && size.x > 0 && size.y > 0;
    Snapshot& snapshot = m_Snapshot;
    snapshot.isNew = false;
    if (!isOn || snapshot.size != size) snapshot.id = 0;
    if (!isOn) {
        std::ranges::fill(m_Ages, 0);
        return;
    }
    // Nothing would be held: all of it changed since the last frame, as a crowd of sprites that move does.
    if (snapshot.id == 0 && !isAnySettled) return;
    const double window = static_cast<double>(size.x) * size.y;
    double whole = 0;
    for (const double pixels : m_PixelsOf) whole += pixels;

    double standing = 0;
    // The bottom stands in for itself while every shape of it is where it was.
    bool isBottomThere = false;
    if (snapshot.id != 0) {
        // What the snapshot holds and is no longer drawn, or drawn since it was made and not held, is damage.
        CellMask& damaged = snapshot.damaged;
        Match(m_Prints,
              {.prints = snapshot.prints, .only = &snapshot.holds, .index = &snapshot.index, .isIndexed = true},
              m_Matched);
        m_IsFound.assign(snapshot.holds.size(), false);
        for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
            if (m_Matched[i] < 0) {
                damaged.Mark(FootprintOf(i));
            } else {
                m_IsFound[m_Matched[i]] = true;
            }
        }
        for (std::size_t i = 0; i < snapshot.holds.size(); ++i) {
            if (snapshot.holds[i] && !m_IsFound[i]) damaged.Mark(snapshot.FootprintOf(i));
        }
        damaged.Sum();
        isBottomThere = snapshot.bottom > 0 && snapshot.bottom <= m_Shapes.size();
        for (std::size_t i = 0; i < snapshot.bottom && isBottomThere; ++i) {
            isBottomThere = m_Matched[i] == static_cast<int>(i);
        }
        standing = CostWith(damaged, isBottomThere ? snapshot.bottom : 0);
    }

    m_Unsettled.Reset(size);
    std::size_t bottom = m_Shapes.size();
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        if (m_Ages[i] < kSettleFrames) {
            m_Unsettled.Mark(FootprintOf(i));
            bottom = std::min(bottom, i);
        }
    }
    m_Unsettled.Sum();
    const double fresh = CostWith(m_Unsettled, bottom);
    const bool wouldPay = isAnySettled && whole - fresh >= kLeastSavedLayers * window;
    if (snapshot.id != 0 && !(wouldPay && standing - fresh >= kLeastGrownLayers * window)) {
        if (standing <= whole) {
            snapshot.damagedPixels = snapshot.damaged.Rectangles(true, snapshot.damage);
            snapshot.isBottomDrawn = isBottomThere && IsBottomWorthDrawing();
            snapshot.shownPixels = snapshot.damaged.Rectangles(false, snapshot.shown);
            MarkBelowSecond();
            SplitDamage();
            MarkAboveTop();
            SplitTop();
            return;
        }
        snapshot.id = 0;
    }
    if (wouldPay) MakeSnapshot(m_Unsettled);
}

/// Whether the bottom, drawn over all of the damage, shades fewer pixels than its shapes would there. That depends on
/// what hides what, so it is found by drawing a frame each way whenever the damage has grown.
bool DrawList::IsBottomWorthDrawing() {
    Snapshot& snapshot = m_Snapshot;
    if (snapshot.damagedPixels != snapshot.measuredDamage) {
        snapshot.measuredDamage = snapshot.damagedPixels;
        snapshot.shadedByBottom = {-1, -1};
    }
    if (snapshot.shadedByBottom[1] < 0) return true;
    if (snapshot.shadedByBottom[0] < 0) return false;
    return snapshot.shadedByBottom[1] < snapshot.shadedByBottom[0];
}

/// The snapshot holds every shape that has settled, as it is now; the rest is its damage to begin with.
void DrawList::MakeSnapshot(const CellMask& damaged) {
    Snapshot& snapshot = m_Snapshot;
    snapshot.id = ++g_Snapshots;
    snapshot.size = damaged.size;
    snapshot.isNew = true;
    snapshot.holds.resize(m_Shapes.size());
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) snapshot.holds[i] = m_Ages[i] >= kSettleFrames;
    IndexPrints(m_Prints, &snapshot.holds, snapshot.index);
    snapshot.prints = m_Prints;
    snapshot.bottom = 0;
    while (snapshot.bottom < m_Shapes.size() && snapshot.holds[snapshot.bottom]) ++snapshot.bottom;
    snapshot.footprints = m_Footprints;
    snapshot.footprintOf = m_FootprintOf;
    snapshot.damaged = damaged;
    snapshot.damagedPixels = snapshot.damaged.Rectangles(true, snapshot.damage);
    snapshot.measuredDamage = -1;
    snapshot.isBottomDrawn = snapshot.bottom > 0 && IsBottomWorthDrawing();
    snapshot.shownPixels = snapshot.damaged.Rectangles(false, snapshot.shown);
    ChooseSecond();
    SplitDamage();
    ChooseTop();
    SplitTop();
}

/// The second bottom goes where it spares the most: at the place of one of the shapes that change, it stands in for
/// what lies under that one in the cells where nothing lower changes. It takes the place of a shape of the bottom in
/// the list, as the bottom does, so there must be two of them.
void DrawList::ChooseSecond() {
    Snapshot& snapshot = m_Snapshot;
    const CellMask& damaged = snapshot.damaged;
    snapshot.second = snapshot.bottom;
    m_SecondEnd = 0;
    snapshot.belowSecond.Reset(damaged.size);
    if (snapshot.bottom < 2) return;
    // The lowest shape that changes in each cell.
    constexpr int kNone = std::numeric_limits<int>::max();
    m_Lowest.assign(damaged.marks.size(), kNone);
    for (std::size_t i = snapshot.bottom; i < m_Shapes.size(); ++i) {
        if (snapshot.holds[i]) continue;
        for (const Rect& bounds : FootprintOf(i)) {
            glm::ivec4 block;
            if (!damaged.CellsOf(bounds, block)) continue;
            for (int row = block.y; row <= block.w; ++row) {
                for (int column = block.x; column <= block.z; ++column) {
                    int& lowest = m_Lowest[static_cast<std::size_t>(row) * damaged.cells.x + column];
                    lowest = std::min(lowest, static_cast<int>(i));
                }
            }
        }
    }
    m_SecondPlaces.clear();
    for (const int lowest : m_Lowest) {
        if (lowest != kNone && lowest > static_cast<int>(snapshot.bottom)) m_SecondPlaces.push_back(lowest);
    }
    std::ranges::sort(m_SecondPlaces);
    m_SecondPlaces.erase(std::ranges::unique(m_SecondPlaces).begin(), m_SecondPlaces.end());
    if (m_SecondPlaces.size() > kMostSecondPlaces) {
        for (std::size_t i = 0; i < kMostSecondPlaces; ++i) {
            m_SecondPlaces[i] = m_SecondPlaces[(i + 1) * m_SecondPlaces.size() / kMostSecondPlaces - 1];
        }
        m_SecondPlaces.resize(kMostSecondPlaces);
    }
    // What each place spares: the shapes between the bottom and it, in the cells that would start from it.
    CellMask& above = snapshot.fromSecond;
    double most = kLeastSecondLayers * damaged.size.x * damaged.size.y;
    for (const int place : m_SecondPlaces) {
        above.Reset(damaged.size);
        for (std::size_t c = 0; c < m_Lowest.size(); ++c) above.marks[c] = m_Lowest[c] != kNone && m_Lowest[c] >= place;
        above.Sum();
        double spared = 0;
        for (std::size_t i = snapshot.bottom; i < static_cast<std::size_t>(place); ++i) {
            glm::ivec4 block;
            if (!above.CellsOf(m_Shapes[i].bounds, block)) continue;
            spared += m_PixelsOf[i] * above.CountIn(block) / ((block.z - block.x + 1) * (block.w - block.y + 1));
        }
        if (spared > most) {
            most = spared;
            snapshot.second = static_cast<std::size_t>(place);
        }
    }
    if (snapshot.second == snapshot.bottom) return;
    for (std::size_t i = snapshot.bottom; i < snapshot.second; ++i) {
        if (!snapshot.holds[i]) snapshot.belowSecond.Mark(FootprintOf(i));
    }
    m_SecondEnd = snapshot.second;
}

/// While the snapshot stands, a cell starts from the bottom once anything under the second bottom's place has changed
/// in it: the shapes of this frame that draw there, up to the last that the second bottom holds, must be those it holds
/// there, in order.
void DrawList::MarkBelowSecond() {
    Snapshot& snapshot = m_Snapshot;
    if (snapshot.second <= snapshot.bottom) return;
    const int second = static_cast<int>(snapshot.second);
    m_SecondEnd = 0;
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        if (m_Matched[i] >= 0 && m_Matched[i] < second) m_SecondEnd = i + 1;
    }
    for (std::size_t i = 0; i < m_SecondEnd; ++i) {
        if (m_Matched[i] < 0 || m_Matched[i] >= second) snapshot.belowSecond.Mark(FootprintOf(i));
    }
    for (std::size_t j = 0; j < snapshot.second; ++j) {
        if (snapshot.holds[j] && !m_IsFound[j]) snapshot.belowSecond.Mark(snapshot.FootprintOf(j));
    }
}

/// The damage, as the cells drawn from the bottom and those drawn from the second bottom, when both have some.
void DrawList::SplitDamage() {
    Snapshot& snapshot = m_Snapshot;
    snapshot.isSecondDrawn = false;
    if (!snapshot.isBottomDrawn || snapshot.second <= snapshot.bottom) return;
    const CellMask& damaged = snapshot.damaged;
    snapshot.fromBottom.Reset(damaged.size);
    snapshot.fromSecond.Reset(damaged.size);
    for (std::size_t c = 0; c < damaged.marks.size(); ++c) {
        const bool isBelow = snapshot.belowSecond.marks[c] != 0;
        snapshot.fromBottom.marks[c] = damaged.marks[c] && isBelow;
        snapshot.fromSecond.marks[c] = damaged.marks[c] && !isBelow;
    }
    snapshot.bottomPixels = snapshot.fromBottom.Rectangles(true, snapshot.bottomDamage);
    snapshot.secondPixels = snapshot.fromSecond.Rectangles(true, snapshot.secondDamage);
    if (snapshot.bottomPixels <= 0 || snapshot.secondPixels <= 0) return;
    snapshot.fromBottom.Sum();
    snapshot.isSecondDrawn = true;
}

/// The top goes where it spares the most: just over one of the shapes that change, it stands in for what the snapshot
/// holds from there up, in the cells where nothing higher changes. In those it costs one layer where its shapes reach.
void DrawList::ChooseTop() {
    Snapshot& snapshot = m_Snapshot;
    const CellMask& damaged = snapshot.damaged;
    const std::size_t count = m_Shapes.size();
    snapshot.top = count;
    snapshot.aboveTop.Reset(damaged.size);
    snapshot.topCells.Reset(damaged.size);
    // The highest shape that changes in each cell. A spray counts by its bounds here: a top chosen to fit between its
    // pieces, as confetti over turning rays, spares less than it is reckoned to.
    m_Highest.assign(damaged.marks.size(), -1);
    for (std::size_t i = 0; i < count; ++i) {
        glm::ivec4 block;
        if (snapshot.holds[i] || !damaged.CellsOf(m_Shapes[i].bounds, block)) continue;
        for (int row = block.y; row <= block.w; ++row) {
            std::fill_n(&m_Highest[static_cast<std::size_t>(row) * damaged.cells.x + block.x], block.z - block.x + 1,
                        static_cast<int>(i));
        }
    }
    // Over the second bottom, so that the pictures stand in for shapes apart.
    const int lowest = static_cast<int>(std::max(snapshot.second, snapshot.bottom));
    m_IsPlace.assign(count, false);
    for (const int highest : m_Highest) {
        if (highest >= lowest && highest + 1 < static_cast<int>(count)) m_IsPlace[highest + 1] = true;
    }
    m_SecondPlaces.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_IsPlace[i]) m_SecondPlaces.push_back(static_cast<int>(i));
    }
    if (m_SecondPlaces.empty()) return;
    // No place spares more than what stands over the lowest of them does in the damage.
    double most = kLeastTopLayers * damaged.size.x * damaged.size.y, over = 0;
    for (std::size_t i = static_cast<std::size_t>(m_SecondPlaces.front()); i < count; ++i) {
        glm::ivec4 block;
        if (!snapshot.holds[i] || !damaged.CellsOf(m_Shapes[i].bounds, block)) continue;
        over += m_PixelsOf[i] * damaged.CountIn(block) / ((block.z - block.x + 1) * (block.w - block.y + 1));
    }
    if (over <= most) return;
    if (m_SecondPlaces.size() > kMostTopPlaces) {
        for (std::size_t i = 0; i < kMostTopPlaces; ++i) {
            m_SecondPlaces[i] = m_SecondPlaces[i * (m_SecondPlaces.size() - 1) / (kMostTopPlaces - 1)];
        }
        m_SecondPlaces.resize(kMostTopPlaces);
    }
    CellMask& usable = snapshot.fromTop;
    for (const int place : m_SecondPlaces) {
        usable.Reset(damaged.size);
        // At most one layer in each of those cells; less where nothing of it reaches.
        double cells = 0;
        for (std::size_t c = 0; c < m_Highest.size(); ++c) {
            usable.marks[c] = damaged.marks[c] && m_Highest[c] < place;
            cells += usable.marks[c];
        }
        usable.Sum();
        double spared = 0;
        for (std::size_t i = static_cast<std::size_t>(place); i < count; ++i) {
            glm::ivec4 block;
            if (!snapshot.holds[i] || !usable.CellsOf(m_Shapes[i].bounds, block)) continue;
            spared += m_PixelsOf[i] * usable.CountIn(block) / ((block.z - block.x + 1) * (block.w - block.y + 1));
        }
        const double net = spared - cells * kDamageCell * kDamageCell;
        if (net > most) {
            most = net;
            snapshot.top = static_cast<std::size_t>(place);
        }
    }
    if (snapshot.top == count) return;
    for (std::size_t c = 0; c < m_Highest.size(); ++c) {
        snapshot.aboveTop.marks[c] = m_Highest[c] >= static_cast<int>(snapshot.top);
    }
    for (std::size_t i = snapshot.top; i < count; ++i) {
        if (snapshot.holds[i]) snapshot.topCells.Mark(FootprintOf(i));
    }
}

/// While the snapshot stands, a cell leaves the top once anything at or above its place changes in it: the shapes of
/// this frame from the first that the top holds on must be those it holds there, in order.
void DrawList::MarkAboveTop() {
    Snapshot& snapshot = m_Snapshot;
    if (!HasTop()) return;
    const int top = static_cast<int>(snapshot.top);
    m_TopStart = m_Shapes.size();
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        if (m_Matched[i] >= top) {
            m_TopStart = i;
            break;
        }
    }
    for (std::size_t i = m_TopStart; i < m_Shapes.size(); ++i) {
        if (m_Matched[i] < top) snapshot.aboveTop.Mark(FootprintOf(i));
    }
    for (std::size_t j = snapshot.top; j < snapshot.holds.size(); ++j) {
        if (snapshot.holds[j] && !m_IsFound[j]) snapshot.aboveTop.Mark(snapshot.FootprintOf(j));
    }
}

/// The damage, as the cells that the top stands in for and the rest.
void DrawList::SplitTop() {
    Snapshot& snapshot = m_Snapshot;
    snapshot.isTopDrawn = false;
    if (!HasTop()) return;
    const CellMask& damaged = snapshot.damaged;
    // Both only grow while the snapshot stands, so the split stays as it was while they hold as many cells.
    const auto marked = [](const CellMask& mask) { return std::ranges::count(mask.marks, std::uint8_t{1}); };
    const std::pair<std::ptrdiff_t, std::ptrdiff_t> split{marked(damaged), marked(snapshot.aboveTop)};
    if (!snapshot.isNew && split == snapshot.lastTopSplit) {
        snapshot.isTopDrawn = snapshot.topPixels > 0;
        return;
    }
    snapshot.lastTopSplit = split;
    snapshot.fromTop.Reset(damaged.size);
    snapshot.besideTop.Reset(damaged.size);
    for (std::size_t c = 0; c < damaged.marks.size(); ++c) {
        const bool isFromTop = damaged.marks[c] && !snapshot.aboveTop.marks[c] && snapshot.topCells.marks[c];
        snapshot.fromTop.marks[c] = isFromTop;
        snapshot.besideTop.marks[c] = damaged.marks[c] && !isFromTop;
    }
    snapshot.topPixels = snapshot.fromTop.Rectangles(true, snapshot.topDamage);
    if (snapshot.topPixels <= 0) return;
    snapshot.besideTop.Rectangles(true, snapshot.besideTopDamage);
    snapshot.besideTop.Sum();
    snapshot.fromTop.Sum();
    snapshot.isTopDrawn = true;
}

/// Whether the top holds this shape of the frame.
bool DrawList::IsInTop(std::size_t shape) const {
    const Snapshot& snapshot = m_Snapshot;
    if (snapshot.isNew) return shape >= snapshot.top && shape < snapshot.holds.size() && snapshot.holds[shape];
    return shape >= m_TopStart && m_Matched[shape] >= static_cast<int>(snapshot.top);
}

/// The top comes last, over everything, in its cells.
void DrawList::StandInForTop() {
    if (!m_Snapshot.isTopDrawn) return;
    const Vec2 size(m_Snapshot.size);
    const glm::u8vec4 white(255);
    Shape top{.texture = kSnapshotTopTexture,
              .bounds = {Vec2(INFINITY), Vec2(-INFINITY)},
              .firstPolygon = m_Polygons.size(),
              .area = m_Snapshot.topPixels};
    for (const Rect& area : m_Snapshot.topDamage) {
        const std::array<Vertex, 4> corners{{{area.min, white, area.min / size},
                                             {{area.max.x, area.min.y}, white, Vec2(area.max.x, area.min.y) / size},
                                             {area.max, white, area.max / size},
                                             {{area.min.x, area.max.y}, white, Vec2(area.min.x, area.max.y) / size}}};
        m_Polygons.push_back({m_Vertices.size(), corners.size(), area});
        m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
        ++top.polygonCount;
        top.bounds = {glm::min(top.bounds.min, area.min), glm::max(top.bounds.max, area.max)};
    }
    m_Shapes.push_back(top);
    m_IsHidden.push_back(false);
    m_IsClipped.push_back(true);
    m_PixelsOf.push_back(0);
}

/// The shapes the snapshot holds go into its own batches, hidden only by one another: those it doesn't hold may move
/// away again while it stands.
void DrawList::LaySnapshot() {
    Snapshot& snapshot = m_Snapshot;
    const std::size_t count = m_Shapes.size();
    const CellMask& damaged = snapshot.damaged;
    // The bottom first, whole, as it stands in for itself in the damage; then what the second bottom holds over it, as
    // whole; then the rest of what it holds over them.
    const std::array<std::size_t, 4> parts{0, snapshot.bottom, snapshot.second, count};
    const std::array<std::pair<std::vector<Batch>*, std::size_t*>, 3> batchesOf{
        {{&snapshot.bottomBatches, &snapshot.bottomBatchCount},
         {&snapshot.secondBatches, &snapshot.secondBatchCount},
         {&snapshot.batches, &snapshot.batchCount}}};
    for (std::size_t part = 0; part < 3; ++part) {
        const auto isIn = [&](std::size_t i) { return parts[part] <= i && i < parts[part + 1] && snapshot.holds[i]; };
        const bool isWhole = part < 2;
        for (std::size_t i = 0; i < count; ++i) m_IsHidden[i] = !isIn(i);
        MarkHidden(0, count);
        m_TopBatch.fill(0);
        for (std::size_t i = 0; i < count; ++i) {
            if (!isIn(i)) continue;
            // What is shown of the rest lies outside the damage, so what lies wholly inside needn't be in it.
            glm::ivec4 block;
            const bool isShown =
                isWhole || (damaged.CellsOf(m_Shapes[i].bounds, block) &&
                            damaged.CountIn(block) < (block.z - block.x + 1) * (block.w - block.y + 1));
            if (!isShown) continue;
            const double pixels = m_IsHidden[i] ? 0 : Place(m_Shapes[i]);
            // The bottoms are hidden by less here than in the frame, which is what they are drawn for.
            if (!isWhole) m_PixelsOf[i] = pixels;
            m_ShadedPixels += pixels;
        }
        std::swap(m_Batches, *batchesOf[part].first);
        *batchesOf[part].second = std::exchange(m_BatchCount, 0);
    }
    // The top, whole, on a clear ground.
    if (HasTop()) {
        const auto isIn = [&](std::size_t i) { return i >= snapshot.top && snapshot.holds[i]; };
        for (std::size_t i = 0; i < count; ++i) m_IsHidden[i] = !isIn(i);
        MarkHidden(0, count);
        m_TopBatch.fill(0);
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_IsHidden[i]) m_ShadedPixels += Place(m_Shapes[i]);
        }
        std::swap(m_Batches, snapshot.topBatches);
        snapshot.topBatchCount = std::exchange(m_BatchCount, 0);
    }
    m_IsHidden.assign(count, false);
}

/// The first batch draws the snapshot, a picture of the window's pixels one for one, everywhere but in the damage, and
/// the next its bottom in the damage, while the bottom stays. In the frame that makes them the window holds the
/// snapshot already, and the damage is drawn over, from the bottom or the bar colour.
void DrawList::StandInForSnapshot() {
    const Vec2 size(m_Snapshot.size);
    const auto cornersOf = [&](const Rect& area) { return PictureCorners(area, size); };
    Batch& shown = m_Batches[BatchFrom(m_BatchCount, kSnapshotTexture, true)];
    for (const Rect& area : m_Snapshot.shown) AddPictureArea(shown, area, size);
    if (!m_Snapshot.isNew) m_ShadedPixels += m_Snapshot.shownPixels;
    if (!m_Snapshot.isBottomDrawn) {
        if (m_Snapshot.isNew) m_ShadedPixels += m_Snapshot.damagedPixels;
        return;
    }
    // The bottom takes the place of its last shape, as one opaque picture in the damage that what is over it may cut
    // or hide as it would the shapes. With a second bottom, the two take the places of its last two shapes, each in its
    // own cells: the bottom comes first.
    const std::size_t last = m_Snapshot.bottom - 1;
    for (std::size_t i = 0; i < last; ++i) m_IsHidden[i] = true;
    const auto standIn = [&](std::size_t place, TextureId texture, std::span<const Rect> areas, double pixels) {
        m_IsHidden[place] = false;
        m_IsClipped[place] = true;
        Shape& bottom = m_Shapes[place];
        bottom = {.texture = texture,
                  .isOpaque = true,
                  .bounds = {Vec2(INFINITY), Vec2(-INFINITY)},
                  .firstPolygon = m_Polygons.size(),
                  .area = pixels};
        for (const Rect& area : areas) {
            const auto corners = cornersOf(area);
            m_Polygons.push_back({m_Vertices.size(), corners.size(), area});
            m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
            ++bottom.polygonCount;
            bottom.bounds = {glm::min(bottom.bounds.min, area.min), glm::max(bottom.bounds.max, area.max)};
        }
    };
    if (!m_Snapshot.isSecondDrawn)
        return standIn(last, kSnapshotBottomTexture, m_Snapshot.damage, m_Snapshot.damagedPixels);
    standIn(last - 1, kSnapshotBottomTexture, m_Snapshot.bottomDamage, m_Snapshot.bottomPixels);
    standIn(last, kSnapshotSecondTexture, m_Snapshot.secondDamage, m_Snapshot.secondPixels);
}

std::array<Vertex, 4> DrawList::PictureCorners(const Rect& area, Vec2 size) {
    const glm::u8vec4 white(255);
    return {{{area.min, white, area.min / size},
             {{area.max.x, area.min.y}, white, Vec2(area.max.x, area.min.y) / size},
             {area.max, white, area.max / size},
             {{area.min.x, area.max.y}, white, Vec2(area.min.x, area.max.y) / size}}};
}

void DrawList::AddPictureArea(Batch& batch, const Rect& area, Vec2 size) {
    AddPiece(batch.vertices, batch.indices, PictureCorners(area, size));
}

bool DrawList::StandingPictures(std::array<std::span<const Rect>, 3>& areas) const {
    if (m_Snapshot.id == 0 || m_Snapshot.isNew || !m_Snapshot.isBottomDrawn) return false;
    const bool hasSecond = m_Snapshot.isSecondDrawn;
    areas = {m_Snapshot.shown, hasSecond ? m_Snapshot.bottomDamage : m_Snapshot.damage,
             hasSecond ? std::span<const Rect>(m_Snapshot.secondDamage) : std::span<const Rect>()};
    return true;
}

/// Leaves out the shapes that reach into no damaged cell, and cuts those that reach out of the damage to what is in
/// it, exactly on the cells' edges: no pixel centre lies on one, so a pixel is drawn as the whole shape would draw it.
void DrawList::ClipToDamage() {
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        Shape& shape = m_Shapes[i];
        // The bottom, or what it stands in for.
        if (i < m_Snapshot.bottom && m_Snapshot.isBottomDrawn) continue;
        // What the second bottom stands in for is drawn only where the bottom is.
        const bool isUnderSecond = m_Snapshot.isSecondDrawn && i < m_SecondEnd;
        // What the top stands in for is drawn only beside it.
        const bool isInTop = m_Snapshot.isTopDrawn && IsInTop(i);
        const CellMask& damaged = isUnderSecond ? m_Snapshot.fromBottom
                                  : isInTop     ? m_Snapshot.besideTop
                                                : m_Snapshot.damaged;
        const std::vector<Rect>& damage = isUnderSecond ? m_Snapshot.bottomDamage
                                          : isInTop     ? m_Snapshot.besideTopDamage
                                                        : m_Snapshot.damage;
        glm::ivec4 block;
        const int inside = damaged.CellsOf(shape.bounds, block) ? damaged.CountIn(block) : 0;
        if (inside == 0 && isInTop && shape.hasCover && m_Snapshot.fromTop.CellsOf(shape.bounds, block) &&
            m_Snapshot.fromTop.CountIn(block) > 0) {
            // Drawn by the top, which is as opaque under its cover, so the cover still hides what is under it.
            m_IsClipped[i] = true;
            shape.polygonCount = 0;
            continue;
        }
        if (inside == 0) {
            m_IsHidden[i] = true;
            continue;
        }
        if (inside == (block.z - block.x + 1) * (block.w - block.y + 1)) continue;
        m_IsClipped[i] = true;
        const std::size_t polygons = m_Polygons.size();
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        double area = 0;
        for (std::size_t p = shape.firstPolygon; p < shape.firstPolygon + shape.polygonCount; ++p) {
            const Polygon polygon = m_Polygons[p];
            for (const Rect& rectangle : damage) {
                if (!polygon.bounds.Overlaps(rectangle)) continue;
                m_Clipped.assign(m_Vertices.begin() + static_cast<std::ptrdiff_t>(polygon.firstVertex),
                                 m_Vertices.begin() + static_cast<std::ptrdiff_t>(polygon.firstVertex + polygon.count));
                // A side that the polygon lies wholly within cuts nothing off.
                for (int axis = 0; axis < 2 && m_Clipped.size() >= 3; ++axis) {
                    if (polygon.bounds.min[axis] < rectangle.min[axis]) {
                        CutAt(m_Clipped, axis, rectangle.min[axis], 1, m_Scratch);
                        std::swap(m_Clipped, m_Scratch);
                    }
                    if (polygon.bounds.max[axis] > rectangle.max[axis]) {
                        CutAt(m_Clipped, axis, rectangle.max[axis], -1, m_Scratch);
                        std::swap(m_Clipped, m_Scratch);
                    }
                }
                if (m_Clipped.size() < 3) continue;
                const double pieceArea = AreaOf(m_Clipped);
                if (pieceArea <= 0) continue;
                const Rect pieceBounds = BoundsOf(m_Clipped);
                m_Polygons.push_back({m_Vertices.size(), m_Clipped.size(), pieceBounds});
                m_Vertices.insert(m_Vertices.end(), m_Clipped.begin(), m_Clipped.end());
                bounds = {glm::min(bounds.min, pieceBounds.min), glm::max(bounds.max, pieceBounds.max)};
                area += pieceArea;
            }
        }
        shape.firstPolygon = polygons;
        shape.polygonCount = m_Polygons.size() - polygons;
        if (shape.polygonCount == 0 && !(isInTop && shape.hasCover)) {
            m_IsHidden[i] = true;
            continue;
        }
        if (shape.polygonCount == 0) continue;
        shape.bounds = bounds;
        shape.area = area;
        // Its cover would hide the second bottom where the shape is no longer drawn.
        if (isUnderSecond) shape.hasCover = false;
    }
}

/// Leaves out what is hidden and places the rest; a shape placed whole keeps what it shaded. In the frame that makes a
/// snapshot, what is drawn in the damage is counted as well as the snapshot's shapes.
void DrawList::Lay() {
    if (Savings::AreOn()) MarkHidden(0, m_Shapes.size());
    m_TopBatch.fill(0);
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        // A shape that the top draws for it only hides what it covers.
        if (m_IsHidden[i] || m_Shapes[i].polygonCount == 0) continue;
        const double pixels = Place(m_Shapes[i]);
        if (!m_IsClipped[i]) m_PixelsOf[i] = pixels;
        m_ShadedPixels += pixels;
    }
}

/// From the front back, each shape is checked against the largest opaque rectangles in front of it: hidden when one
/// holds it whole, and to be cut around those that overlap it. A cover that lies within one further back hides nothing
/// more from what is behind both, so it is dropped, which keeps the list short and the cuts of the shapes at the back
/// the same while small things move over them.
void DrawList::MarkHidden(std::size_t first, std::size_t end) {
    m_Covers.Clear();
    m_CoversAbove.clear();
    for (std::size_t i = end; i-- > first;) {
        // Left out already, so it neither shows nor hides.
        if (m_IsHidden[i]) continue;
        Shape& shape = m_Shapes[i];
        const Rect& bounds = shape.bounds;
        shape.firstCoverAbove = m_CoversAbove.size();
        const Rect centres = CentresOf(bounds);
        for (const Rect& cover : m_Covers.rects) {
            if (IsClearOf(bounds, cover)) continue;
            if (IsUnder(centres, cover)) {
                m_IsHidden[i] = true;
                break;
            }
            if (IsWorthCutting(bounds, cover)) m_CoversAbove.push_back(cover);
        }
        if (m_IsHidden[i]) {
            m_CoversAbove.resize(shape.firstCoverAbove);
            continue;
        }
        shape.coversAbove = m_CoversAbove.size() - shape.firstCoverAbove;
        if (!shape.hasCover) continue;
        KeepCover(m_Covers, shape.cover, kMostCovers);
    }
}

double DrawList::Place(const Shape& shape) {
    const glm::ivec2 from = CellAt(shape.bounds.min), to = CellAt(shape.bounds.max);
    const auto cellsOfRow = [&](int row) { return std::span(&m_TopBatch[row * kColumns + from.x], to.x - from.x + 1); };

    std::array<std::int16_t, kCellRun> most{};
    for (int row = from.y; row <= to.y; ++row) MostOfRow(cellsOfRow(row), most);
    const auto covered = static_cast<std::size_t>(*std::ranges::max_element(most));
    const std::size_t chosen = BatchFrom(covered, shape.texture, shape.isOpaque);
    for (int row = from.y; row <= to.y; ++row) FillRow(cellsOfRow(row), static_cast<std::uint16_t>(chosen));

    Batch& batch = m_Batches[chosen];
    const auto covers = std::span(m_CoversAbove).subspan(shape.firstCoverAbove, shape.coversAbove);
    const auto polygons = std::span(m_Polygons).subspan(shape.firstPolygon, shape.polygonCount);
    const bool isCut = std::ranges::any_of(polygons, [&](const Polygon& polygon) { return IsCut(polygon, covers); });
    if (!isCut) {
        double pixels = 0;
        for (const Polygon& polygon : polygons) {
            pixels += AddPiece(batch.vertices, batch.indices,
                               std::span(m_Vertices).subspan(polygon.firstVertex, polygon.count));
        }
        return pixels;
    }

    // What stays where it was, under covers that stay where they were, is cut as it was last frame.
    const std::uint64_t key = KeyOfCut(shape, covers);
    auto found = m_Cuts.find(key);
    if (found == m_Cuts.end()) {
        if (auto last = m_LastCuts.find(key); last != m_LastCuts.end()) {
            found = m_Cuts.insert(m_LastCuts.extract(last)).position;
        } else {
            found = m_Cuts.try_emplace(key).first;
            CutShape(shape, covers, found->second);
        }
    }
    const Cut& cut = found->second;
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), cut.vertices.begin(), cut.vertices.end());
    for (const int corner : cut.indices) batch.indices.push_back(first + corner);
    return cut.area;
}

std::uint64_t DrawList::KeyOfCut(const Shape& shape, std::span<const Rect> covers) const {
    Fingerprinter key;
    key.Add(static_cast<std::uint64_t>(shape.polygonCount));
    for (const Polygon& polygon : std::span(m_Polygons).subspan(shape.firstPolygon, shape.polygonCount)) {
        key.Add(std::span(m_Vertices).subspan(polygon.firstVertex, polygon.count));
    }
    key.Add(covers);
    return key.Value();
}

void DrawList::CutShape(const Shape& shape, std::span<const Rect> covers, Cut& cut) {
    cut = {};
    // The largest first, as they spare the most.
    m_SortedCovers.assign(covers.begin(), covers.end());
    std::ranges::stable_sort(m_SortedCovers, std::ranges::greater{}, [](const Rect& cover) { return AreaOf(cover); });
    covers = m_SortedCovers;
    for (const Polygon& polygon : std::span(m_Polygons).subspan(shape.firstPolygon, shape.polygonCount)) {
        const auto corners = std::span(m_Vertices).subspan(polygon.firstVertex, polygon.count);
        if (!IsCut(polygon, covers)) {
            cut.area += AddPiece(cut.vertices, cut.indices, corners);
            continue;
        }
        m_PieceCorners.assign(corners.begin(), corners.end());
        m_Pieces.assign(1, {0, corners.size(), polygon.bounds});
        CutAround(covers);
        for (const Piece& piece : m_Pieces) {
            if (piece.isCut) continue;
            cut.area +=
                AddPiece(cut.vertices, cut.indices, std::span(m_PieceCorners).subspan(piece.start, piece.count));
        }
    }
}

/// Cuts the pieces into those parts that lie outside each cover, keeping a pixel's width under its edge so that no
/// pixel that the cover may not draw is lost. A piece that is cut is marked so and its parts are added at the end, so
/// that a cover costs nothing for the pieces that it doesn't touch.
void DrawList::CutAround(std::span<const Rect> covers) {
    std::size_t shown = m_Pieces.size();
    for (const Rect& cover : covers) {
        const Rect cut{cover.min + 1.0f, cover.max - 1.0f};
        const std::size_t pieces = m_Pieces.size(), corners = m_PieceCorners.size();
        std::size_t added = 0;
        m_CutPieces.clear();
        const auto keep = [&](const std::vector<Vertex>& part) {
            if (part.size() < 3) return;
            m_Pieces.push_back({m_PieceCorners.size(), part.size(), BoundsOf(part)});
            m_PieceCorners.insert(m_PieceCorners.end(), part.begin(), part.end());
            ++added;
        };
        for (std::size_t i = 0; i < pieces; ++i) {
            if (m_Pieces[i].isCut || !IsWorthCutting(m_Pieces[i].bounds, cover)) continue;
            const auto piece = std::span(m_PieceCorners).subspan(m_Pieces[i].start, m_Pieces[i].count);
            m_Inside.assign(piece.begin(), piece.end());
            m_Pieces[i].isCut = true;
            m_CutPieces.push_back(i);
            CutAt(m_Inside, 0, cut.min.x, -1, m_Outside);
            keep(m_Outside);
            CutAt(m_Inside, 0, cut.min.x, 1, m_Across);
            CutAt(m_Across, 0, cut.max.x, 1, m_Outside);
            keep(m_Outside);
            CutAt(m_Across, 0, cut.max.x, -1, m_Inside);
            CutAt(m_Inside, 1, cut.min.y, -1, m_Outside);
            keep(m_Outside);
            CutAt(m_Inside, 1, cut.max.y, 1, m_Outside);
            keep(m_Outside);
        }
        // A cover that would leave too many pieces is passed over, and the smaller ones after it still tried.
        if (shown - m_CutPieces.size() + added > kMostPieces) {
            m_Pieces.resize(pieces);
            m_PieceCorners.resize(corners);
            for (const std::size_t i : m_CutPieces) m_Pieces[i].isCut = false;
            continue;
        }
        shown = shown - m_CutPieces.size() + added;
    }
}

glm::ivec2 DrawList::CellAt(Vec2 position) const {
    const Vec2 grid(kColumns, kRows);
    return glm::clamp((position - m_Viewport.min) / m_Viewport.Size() * grid, Vec2(0), grid - 1.0f);
}

std::size_t DrawList::BatchFrom(std::size_t first, TextureId texture, bool isOpaque) {
    for (std::size_t i = first; i < m_BatchCount; ++i) {
        if (m_Batches[i].texture == texture && m_Batches[i].isOpaque == isOpaque) return i;
    }
    if (m_BatchCount == m_Batches.size()) m_Batches.emplace_back();
    Batch& batch = m_Batches[m_BatchCount];
    batch.texture = texture;
    batch.isOpaque = isOpaque;
    batch.vertices.clear();
    batch.indices.clear();
    return m_BatchCount++;
}

}  // namespace engine
