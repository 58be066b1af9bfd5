#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/projection.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_index.h"
#include "engine/scene/node.h"

namespace engine {

/// What a Drawable draws with. It takes shapes in the node's own space and puts them, as one camera sees them, into
/// the frame's DrawList. An empty Sprite stands for a plain colour.
class Painter {
public:
    /// A corner of a polygon, and the point of the picture that it shows: (0, 0) is the picture's bottom left.
    struct Corner {
        Vec3 position{};
        Vec2 point{};
    };

    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    Painter(DrawList& list, const Camera& camera);

    /// Draws `part` of the picture over `area`.
    void Picture(Sprite sprite, const Rect& area, Color color, const Rect& part = kWhole);
    /// Stretches the picture between its borders, which are drawn `borderScale` units to the design pixel and shrink
    /// to fit. Only what lies within `shown` is drawn.
    void Sliced(Sprite sprite, const Rect& area, Color color, float borderScale, const Rect& shown);
    /// The polygon must be convex.
    void Polygon(Sprite sprite, std::span<const Corner> corners, Color color);
    /// The same with texture coordinates for points.
    void TexturedPolygon(TextureId texture, std::span<const Corner> corners, Color color);

    /// Convex pieces, in the same measure as an outline, that between them hold every pixel of the picture that shows
    /// and overlap nowhere. A whole picture is then drawn as them where that shades fewer pixels than its outline
    /// does, for pictures whose clear parts lie inside their outline, such as rays.
    using Pieces = std::vector<std::vector<Vec2>>;
    static void SetPieces(std::string_view picture, Pieces pieces);
    /// A part of a picture, in the same measure as an outline, in which every pixel is `color`, with a margin for the
    /// blur of its edges. A whole picture is then drawn with that part in plain colour, which shades far faster than
    /// sampling it, and the rest around it, for pictures such as a tint with a pattern only along its edges.
    struct FlatPart {
        Rect part;
        glm::u8vec4 color{};
    };
    static void SetFlatPart(std::string_view picture, FlatPart part);
    static const FlatPart* FlatPartOf(std::string_view picture);

    /// Mirrors whatever this drawable draws from now on.
    void MirrorX() { m_Pose.x = -m_Pose.x; }

    /// How many window pixels a unit of the node's space takes, along its longer axis.
    float PixelsPerUnit() const;
    bool IsVisible(const Rect& area) const;
    /// What the groups above the node leave of every colour's alpha.
    float Alpha() const { return m_Alpha; }

    /// Sets the node to draw for, with the alpha of its groups and its clipping rectangle in the world, if any.
    void Begin(const Node& node, float alpha, const Rect* worldClip);
    float DistanceTo(Vec3 world) const { return m_Projection.Distance(world); }

private:
    /// Window pixels, and the distance in front of the camera.
    Vec3 ToWindow(Vec3 world) const;
    /// The same for a point of the node's space.
    Vec3 Seen(Vec3 point) const { return m_Projection.IsFlat() ? m_Seen.Point(point) : ToWindow(m_Pose.Point(point)); }
    /// False when nothing was drawn, or not at full alpha.
    bool Add(const SpriteIndex::Place& place, std::span<const Corner> corners, Color color, bool isInkOpaque);
    bool IsPlain(const SpriteIndex::Place& place) const;
    void AddCore(const Rect& area, const Rect& core);
    float WindowArea(const Rect& area) const;
    bool IsWorthOutlining(const Rect& area, std::span<const Vec2> outline) const;
    /// True when the picture has a flat part, drawn so.
    bool DrawFlat(const SpriteIndex::Picture& picture, const SpriteIndex::Place& place, const Rect& area, Color color);
    /// True when the picture has pieces and they were worth drawing.
    bool DrawPieces(const SpriteIndex::Picture& picture, const SpriteIndex::Place& place, const Rect& area,
                    Color color);
    const SpriteIndex::Picture* PictureOf(Sprite sprite) const;
    void PictureIn(Sprite sprite, const Rect& area, Color color, const Rect& part, bool isCentre);

    DrawList& m_List;
    const SpriteIndex& m_Index;
    Projection m_Projection;
    SpriteIndex::Detail m_Detail;
    SpriteIndex::Place m_Plain;
    /// Where the white picture lies on its page: whatever is drawn from within it is plain colour.
    SpriteIndex::Place m_White;
    Pose m_Pose;
    /// In a flat view, where the node's origin lands in the window and how far a step along each of its axes goes
    /// there, worked out once for all the points it draws.
    Pose m_Seen;
    float m_Alpha = 1;
    Rect m_Clip;
    std::vector<Vertex> m_Vertices;
};

}  // namespace engine
