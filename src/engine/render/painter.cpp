/*
 * Turns pictures and polygons given in a node's own space into coloured, clipped polygons in
 * window pixels on a DrawList. Begin must come first, since it sets the pose, alpha and clip that
 * the drawing calls share. Picture and Sliced lead to PictureIn, which chooses between a flat
 * part, pieces, an outline and a rectangle; these, like the free polygons, end in Add, which
 * projects the corners. Where Add reports full opacity, AddCore may tell the list what lies hidden
 * underneath. Flat parts and pieces are kept by picture name in tables that all painters share.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/canvas/canvas.h"

namespace engine {
namespace {

// In perspective, a polygon with any corner nearer than this is dropped whole, not cut at the
// limit.
constexpr float kNearestDistance = 0.01f;

/// The half-size pages serve until they would be visibly enlarged.
SpriteIndex::Detail DetailFor(Vec2 viewportSize) {
    const Vec2 scale = viewportSize / kDesignSize;
    // The tighter axis decides: a viewport at 0.9 of the design width but 0.5 of its height gets
    // the half-size pages.
    return std::min(scale.x, scale.y) > 0.55f ? SpriteIndex::kFull : SpriteIndex::kHalf;
}

/// One of a nine-slice's three columns or rows: where it lies, and which part of the picture it shows.
struct Band {
    float from = 0, to = 0, partFrom = 0, partTo = 0;

    Band Within(float min, float max) const {
        const float start = std::max(from, min), end = std::min(to, max);
        // Nothing left gives a band of zeros, which Sliced recognises by from == to. Leaving here
        // also keeps partAt from dividing by zero.
        if (end <= start) return {};
        // A band from 10 to 30 that shows 0.2 to 0.6, cut to start at 20, shows the picture from
        // 0.4 on.
        const auto partAt = [&](float at) { return Lerp(partFrom, partTo, (at - from) / (to - from)); };
        return {start, end, partAt(start), partAt(end)};
    }
};

std::array<Band, 3> Bands(float from, float to, float lowBorder, float highBorder, float pictureSize, float scale) {
    // Borders of 10 on a picture of 40, at scale 2 in an area from 0 to 100, give bands split at
    // 20 and 80 that show the picture split at 0.25 and 0.75. The max keeps the middle band from
    // turning inside out when the borders fill the area.
    const float low = from + lowBorder * scale, high = std::max(low, to - highBorder * scale);
    const float lowPart = lowBorder / pictureSize, highPart = 1 - highBorder / pictureSize;
    return {{{from, low, 0, lowPart}, {low, high, lowPart, highPart}, {high, to, highPart, 1}}};
}

double TwiceAreaOf(std::span<const Vec2> corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The sum's sign depends on which way round the corners run; dropping it lets callers list
    // them either way. The unit square gives 2.
    return std::abs(twice);
}

/// A picture's pieces, with the share of its rectangle that they cover and the triangles that they take.
struct PiecesOfPicture {
    Painter::Pieces pieces;
    float share = 1;
    int triangles = 0;
};

std::map<std::string, PiecesOfPicture, std::less<>>& AllPieces() {
    static std::map<std::string, PiecesOfPicture, std::less<>> pieces;
    return pieces;
}

std::map<std::string, Painter::FlatPart, std::less<>>& AllFlatParts() {
    static std::map<std::string, Painter::FlatPart, std::less<>> parts;
    return parts;
}

}  // namespace

void Painter::SetFlatPart(std::string_view picture, FlatPart part) {
    AllFlatParts().insert_or_assign(std::string(picture), part);
}

const Painter::FlatPart* Painter::FlatPartOf(std::string_view picture) {
    const auto found = AllFlatParts().find(picture);
    // Map entries don't move, so the pointer outlives later insertions, but setting the same
    // picture again changes what it points to.
    return found == AllFlatParts().end() ? nullptr : &found->second;
}

void Painter::SetPieces(std::string_view picture, Pieces pieces) {
    // An empty list takes the picture's pieces away, so it is drawn by its outline or rectangle
    // again.
    if (pieces.empty()) {
        if (const auto found = AllPieces().find(picture); found != AllPieces().end()) AllPieces().erase(found);
        return;
    }
    PiecesOfPicture entry;
    double twiceArea = 0;
    for (const auto& piece : pieces) {
        twiceArea += TwiceAreaOf(piece);
        // A piece is counted as a fan, so five corners make three triangles.
        entry.triangles += static_cast<int>(piece.size()) - 2;
    }
    // Corners are shares of the picture, so their area is already a share of its rectangle: two
    // pieces of a quarter each give 0.5. Overlapping pieces would be counted twice.
    entry.share = static_cast<float>(twiceArea / 2);
    entry.pieces = std::move(pieces);
    AllPieces().insert_or_assign(std::string(picture), std::move(entry));
}

Painter::Painter(DrawList& list, const Camera& camera)
    : m_List(list), m_Index(SpriteIndex::Current()), m_Projection(camera), m_Detail(DetailFor(list.Viewport().Size())) {
    m_White = m_Index.pictures.at(Sprite("white").Index()).places[m_Detail];
    m_Plain = m_White;
    // Shrunk to the middle of the white picture, so that every corner samples the same white spot
    // whatever shape is drawn with it.
    m_Plain.from = m_Plain.to = (m_Plain.from + m_Plain.to) / 2.0f;
}

void Painter::Begin(const Node& node, float alpha, const Rect* worldClip) {
    m_Pose = node.WorldPose();
    // In a flat projection a step along an axis looks the same everywhere, so the pose can be
    // brought into window pixels once for the whole node.
    if (m_Projection.IsFlat()) {
        const Vec2 span = m_List.Viewport().Size();
        const auto stepOf = [&](Vec3 axis) {
            const Vec3 step = m_Projection.StepInFlatViewport(axis);
            // The y step is negated because window y counts down, as in ToWindow. In a viewport of
            // 800 by 600, a step of (0.1, 0.1) becomes (80, -60).
            return Vec3(step.x * span.x, -step.y * span.y, step.z);
        };
        m_Seen = {stepOf(m_Pose.x), stepOf(m_Pose.y), stepOf(m_Pose.z), ToWindow(m_Pose.origin)};
    }
    m_Alpha = alpha;
    m_Clip = m_List.Viewport();
    if (!worldClip) return;
    const Vec2 a = ToWindow({worldClip->min, m_Pose.origin.z}), b = ToWindow({worldClip->max, m_Pose.origin.z});
    // ToWindow flips y, so neither projected corner is the lower one on both axes; min and max
    // sort them. The result can only narrow the viewport.
    m_Clip = {glm::max(m_Clip.min, glm::min(a, b)), glm::min(m_Clip.max, glm::max(a, b))};
}

void Painter::Picture(Sprite sprite, const Rect& area, Color color, const Rect& part) {
    PictureIn(sprite, area, color, part, false);
}

/// The window pixels that a rectangle of the node's space covers, turned or not.
float Painter::WindowArea(const Rect& area) const {
    const Vec2 corner(Seen(Vec3(area.min, 0)));
    const Vec2 across = Vec2(Seen({area.max.x, area.min.y, 0})) - corner;
    const Vec2 up = Vec2(Seen({area.min.x, area.max.y, 0})) - corner;
    // The cross product of two edges is the area of the parallelogram they span, turned or not:
    // (30, 0) and (0, -20) give 600. In perspective it is an estimate.
    return std::abs(across.x * up.y - across.y * up.x);
}

/// Whether the clear corners that the outline leaves out cost more to shade than the triangles it adds.
bool Painter::IsWorthOutlining(const Rect& area, std::span<const Vec2> outline) const {
    float twiceShare = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twiceShare += a.x * b.y - b.x * a.y;
    }
    const float spared = WindowArea(area) * (1 - std::abs(twiceShare) / 2);
    // An outline of 0.9 of a 200 by 100 rectangle spares 2000 pixels, and with six corners it
    // costs two triangles more than the rectangle. The signed size lets a three-cornered outline
    // count as one fewer.
    return spared >= static_cast<float>(std::ssize(outline) - 4) * DrawList::kPixelsPerTriangle;
}

/// A whole picture is drawn as its outline, which leaves out the clear corners that a rectangle would shade.
void Painter::PictureIn(Sprite sprite, const Rect& area, Color color, const Rect& part, bool isCentre) {
    const SpriteIndex::Picture* picture = PictureOf(sprite);
    const SpriteIndex::Place& place = picture ? picture->places[m_Detail] : m_Plain;
    // Without a sprite the shape is plain colour, hence opaque. A sliced centre may be opaque
    // although the picture's edges aren't.
    const bool isInkOpaque = !picture || picture->isOpaque || (isCentre && picture->isCentreOpaque);
    const bool isWhole = part.min == kWhole.min && part.max == kWhole.max;
    // Flat parts, pieces and outlines are all described in shares of the whole picture, so a
    // cut-out part skips them and is drawn as a rectangle.
    if (picture && isWhole && DrawList::Savings::AreOn() && DrawFlat(*picture, place, area, color)) return;
    if (picture && isWhole && DrawList::Savings::AreOn() && DrawPieces(*picture, place, area, color)) return;
    if (picture && isWhole && !picture->outline.empty() && DrawList::Savings::AreOn() &&
        IsWorthOutlining(area, picture->outline)) {
        // Room for eight corners; at() throws on a longer outline before anything is written past
        // the end.
        std::array<Corner, 8> corners;
        for (std::size_t i = 0; i < picture->outline.size(); ++i) {
            const Vec2 point = picture->outline[i];
            corners.at(i) = {{area.min + area.Size() * point, 0}, point};
        }
        // Add returns true only for a polygon that was drawn at full alpha; under a fainter tint
        // the core hides nothing.
        if (Add(place, std::span(corners).first(picture->outline.size()), color, isInkOpaque)) {
            AddCore(area, picture->core);
        }
        return;
    }
    const Corner corners[] = {{{area.min, 0}, part.min},
                              {{area.max.x, area.min.y, 0}, {part.max.x, part.min.y}},
                              {{area.max, 0}, part.max},
                              {{area.min.x, area.max.y, 0}, {part.min.x, part.max.y}}};
    if (Add(place, corners, color, isInkOpaque) && picture && isWhole) AddCore(area, picture->core);
}

/// The flat part in plain colour, and the rest of the picture in up to four bands around it: below and above it across
/// the whole width, and beside it. They share their edges, so no pixel is drawn twice.
bool Painter::DrawFlat(const SpriteIndex::Picture& picture, const SpriteIndex::Place& place, const Rect& area,
                       Color color) {
    const FlatPart* flat = FlatPartOf(picture.name);
    if (!flat) return false;
    const Rect& part = flat->part;
    const auto draw = [&](const SpriteIndex::Place& from, const Rect& band, Color tint) {
        // A flat part that touches the picture's edge leaves no band on that side.
        if (band.Size().x <= 0 || band.Size().y <= 0) return;
        const Vec2 low(band.min.x, band.max.y), high(band.max.x, band.min.y);
        const auto at = [&](Vec2 point) { return Corner{{area.min + area.Size() * point, 0}, point}; };
        const Corner corners[] = {at(band.min), at(high), at(band.max), at(low)};
        Add(from, corners, tint, false);
    };
    // A part from 0.2 to 0.8 both ways leaves bands of 1 by 0.2 below and above and of 0.2 by 0.6
    // beside it.
    draw(place, {{0, 0}, {1, part.min.y}}, color);
    draw(place, {{0, part.max.y}, {1, 1}}, color);
    draw(place, {{0, part.min.y}, {part.min.x, part.max.y}}, color);
    draw(place, {{part.max.x, part.min.y}, {1, part.max.y}}, color);
    // The stored bytes become channels from 0 to 1, so that the tint multiplies them as it would
    // the picture's own ink.
    const Vec4 ink = Vec4(flat->color) / 255.0f;
    draw(m_Plain, part, color * Color{ink.r, ink.g, ink.b, ink.a});
    return true;
}

/// Pieces pay where the pixels that they spare, against the outline or the rectangle, outweigh their triangles.
bool Painter::DrawPieces(const SpriteIndex::Picture& picture, const SpriteIndex::Place& place, const Rect& area,
                         Color color) {
    const auto found = AllPieces().find(picture.name);
    if (found == AllPieces().end()) return false;
    const PiecesOfPicture& pieces = found->second;
    const float outlineShare = picture.outline.empty() ? 1 : static_cast<float>(TwiceAreaOf(picture.outline) / 2);
    const int outlineTriangles = picture.outline.empty() ? 2 : static_cast<int>(picture.outline.size()) - 2;
    const float spared = WindowArea(area) * (outlineShare - pieces.share);
    // On 10000 pixels, pieces covering 0.6 against an outline of 0.9 spare 3000. Ten triangles
    // against the four of a hexagon must then cost no more than that; otherwise false sends
    // PictureIn on to its next choice.
    if (spared < static_cast<float>(pieces.triangles - outlineTriangles) * DrawList::kPixelsPerTriangle) return false;
    std::vector<Corner> corners;
    for (const auto& piece : pieces.pieces) {
        corners.clear();
        for (const Vec2 point : piece) corners.push_back({{area.min + area.Size() * point, 0}, point});
        Add(place, corners, color, false);
    }
    return true;
}

/// The core hides what is under it only where it stays an upright rectangle on the screen.
void Painter::AddCore(const Rect& area, const Rect& core) {
    constexpr float kSlack = 0.01f;
    if (core.Size().x <= 0 || core.Size().y <= 0 || !DrawList::Savings::AreOn()) return;
    const Vec2 from = area.min + area.Size() * core.min, to = area.min + area.Size() * core.max;
    std::array<Vec2, 4> seen;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the side and bit 1 the height, so corners 0 and 3 are opposite, while 1
        // and 2 are each next to 0.
        const Vec3 corner(i & 1 ? to.x : from.x, i & 2 ? to.y : from.y, 0);
        const Vec3 window = Seen(corner);
        if (!m_Projection.IsFlat() && window.z < kNearestDistance) return;
        seen[i] = Vec2(window);
    }
    // The first case is a picture that is unturned or mirrored, the second one turned by a
    // quarter.
    const bool isUpright = (std::abs(seen[0].y - seen[1].y) < kSlack && std::abs(seen[0].x - seen[2].x) < kSlack) ||
                           (std::abs(seen[0].x - seen[1].x) < kSlack && std::abs(seen[0].y - seen[2].y) < kSlack);
    if (!isUpright) return;
    // Drawn in by the slack that the test allowed, so the cover doesn't claim pixels beyond a
    // slightly tilted edge.
    Rect bounds{glm::min(seen[0], seen[3]) + kSlack, glm::max(seen[0], seen[3]) - kSlack};
    bounds = {glm::max(bounds.min, m_Clip.min), glm::min(bounds.max, m_Clip.max)};
    m_List.AddCover(bounds);
}

void Painter::Sliced(Sprite sprite, const Rect& area, Color color, float borderScale, const Rect& shown) {
    const Insets border = sprite.Border();
    const Vec2 size = sprite ? sprite.Size() : Vec2(1);
    const Vec2 borders(border.left + border.right, border.bottom + border.top);
    for (int axis = 0; axis < 2; ++axis) {
        // Borders that don't fit are shrunk: 20 and 20 in a width of 30 give a scale of 0.75, 15
        // each and no centre. One scale serves both axes, so the corners keep their proportions.
        if (borders[axis] > 0) borderScale = std::min(borderScale, area.Size()[axis] / borders[axis]);
    }
    const auto rows = Bands(area.min.y, area.max.y, border.bottom, border.top, size.y, borderScale);
    const SpriteIndex::Picture* picture = PictureOf(sprite);
    const bool isCentreLeftOut = picture && picture->isCentreClear && DrawList::Savings::AreOn();
    const auto columns = Bands(area.min.x, area.max.x, border.left, border.right, size.x, borderScale);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // The bands are laid out for the whole area and then cut, so showing less of it hides
        // pieces without squeezing them.
        const Band row = rows[y].Within(shown.min.y, shown.max.y);
        if (row.from == row.to) continue;
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const Band column = columns[x].Within(shown.min.x, shown.max.x);
            if (column.from == column.to || (x == 1 && y == 1 && isCentreLeftOut)) continue;
            // Without borders and with everything shown, the centre spans the picture from 0 to 1,
            // and PictureIn treats it as a whole picture.
            PictureIn(sprite, {{column.from, row.from}, {column.to, row.to}}, color,
                      {{column.partFrom, row.partFrom}, {column.partTo, row.partTo}}, x == 1 && y == 1);
        }
    }
}

void Painter::Polygon(Sprite sprite, std::span<const Corner> corners, Color color) {
    const SpriteIndex::Picture* picture = PictureOf(sprite);
    Add(picture ? picture->places[m_Detail] : m_Plain, corners, color, !picture || picture->isOpaque);
}

void Painter::TexturedPolygon(TextureId texture, std::span<const Corner> corners, Color color) {
    // Nothing is known of this texture's ink, so it is passed as not opaque even at full alpha.
    Add({texture, {0, 0}, {1, 1}}, corners, color, false);
}

const SpriteIndex::Picture* Painter::PictureOf(Sprite sprite) const {
    return sprite ? &m_Index.pictures.at(sprite.Index()) : nullptr;
}

bool Painter::Add(const SpriteIndex::Place& place, std::span<const Corner> corners, Color color, bool isInkOpaque) {
    const Vec4 channels(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a * m_Alpha));
    // Adding a half rounds to the nearest byte: 0.5 becomes 128. An alpha below about 0.002
    // becomes 0, and the polygon is skipped.
    const glm::u8vec4 bytes(channels * 255.0f + 0.5f);
    if (bytes.a == 0) return false;
    m_Vertices.clear();
    for (const Corner& corner : corners) {
        const Vec3 seen = Seen(corner.position);
        if (!m_Projection.IsFlat() && seen.z < kNearestDistance) return false;
        m_Vertices.push_back({Vec2(seen), bytes, place.from + (place.to - place.from) * corner.point});
    }
    m_List.AddPolygon(IsPlain(place) ? kPlainTexture : place.page, m_Vertices, m_Clip, isInkOpaque && bytes.a == 255);
    // Speaks for the tint alone; whether the ink is opaque too is left to the caller, which is why
    // cores are kept separately.
    return bytes.a == 255;
}

/// Every pixel of the white picture is white, so a tint of any part of it is that colour alone.
bool Painter::IsPlain(const SpriteIndex::Place& place) const {
    if (!DrawList::Savings::AreOn()) return false;
    // A place may run backwards along an axis, so both are put in order before they are compared.
    const Vec2 low = glm::min(m_White.from, m_White.to), high = glm::max(m_White.from, m_White.to);
    const Vec2 from = glm::min(place.from, place.to), to = glm::max(place.from, place.to);
    return place.page == m_White.page && glm::all(glm::greaterThanEqual(from, low)) &&
           glm::all(glm::lessThanEqual(to, high));
}

float Painter::PixelsPerUnit() const {
    // Measured over many units, since one design pixel is too small a step in the world for a float.
    constexpr float kSpan = 64;
    const Vec2 origin = ToWindow(m_Pose.origin);
    const auto length = [&](Vec3 axis) { return glm::distance(Vec2(ToWindow(m_Pose.origin + axis * kSpan)), origin); };
    // An axis of length 2 at 3 pixels per world unit measures 384 pixels over the span, which
    // gives 6. The larger axis wins, so a stretched node gets its finer scale.
    return std::max(length(m_Pose.x), length(m_Pose.y)) / kSpan;
}

bool Painter::IsVisible(const Rect& area) const {
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 seen = Seen({corner, 0});
        bounds = {glm::min(bounds.min, seen), glm::max(bounds.max, seen)};
    }
    // Compares the upright box around the corners, so a turned rectangle can count as visible when
    // only the box's empty corner reaches the clip.
    return bounds.Overlaps(m_Clip);
}

Vec3 Painter::ToWindow(Vec3 world) const {
    const Vec3 seen = m_Projection.ToViewport(world);
    const Rect& viewport = m_List.Viewport();
    // The y ends are swapped because viewport shares count up from the bottom: 0.25 in a viewport
    // from 0 to 600 lands at 450. The z is passed on unchanged.
    return {Lerp(viewport.min.x, viewport.max.x, seen.x), Lerp(viewport.max.y, viewport.min.y, seen.y), seen.z};
}

}  // namespace engine
