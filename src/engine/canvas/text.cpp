/*
 * Lays out rich text and draws it in coats of glyphs from a shared atlas. Draw gets a TextLayout
 * for the node's size and goes over its letters once per coat: shadow, outline, then face, with
 * the strikes last. PreferredSize lays the text out separately for size fitters, and both results
 * are cached until their input changes. PrepareLetters asks the atlas in advance for the glyphs
 * that Draw will look up, so the two must work out size and growth in the same way.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kStrikeThickness = 0.11f;

/// A layout that is made again only when what it was made from changes.
class CachedLayout {
public:
    // The reference is good until the next call with other input, which replaces the layout in
    // place.
    const TextLayout& For(const std::string& text, const TextStyle& style, Vec2 box) {
        if (box != m_Box || text != m_Text || style != m_Style) {
            m_Layout = TextLayout(text, style, box);
            m_Text = text;
            m_Style = style;
            m_Box = box;
        }
        return m_Layout;
    }

private:
    std::string m_Text;
    TextStyle m_Style;
    Vec2 m_Box{};
    TextLayout m_Layout;
};

/// One of the three coats of a text: shadow, outline or face.
struct Coat {
    Vec2 origin{};
    // In the units of the text, not relative to the letter size; GrowthOf converts it.
    float growth = 0;
    Color color;
    bool takesTagColors = false;
};

void DrawGlyph(Painter& painter, const GlyphAtlas::Glyph& glyph, const StyledCharacter& character, Vec2 pen,
               Color color) {
    // Leans the letter about its baseline: a point 10 above it moves 2 to the right, one below it
    // moves left.
    const float slant = character.isItalic ? kItalicSlant : 0;
    const auto corner = [&](Vec2 point) {
        const Vec2 offset = (glyph.area.min + glyph.area.Size() * point) * character.size;
        return Painter::Corner{{pen + offset + Vec2(offset.y * slant, 0), 0},
                               glyph.from + (glyph.to - glyph.from) * point};
    };
    const Painter::Corner corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    painter.TexturedPolygon(kGlyphTexture, corners, color);
}

Color ColorOf(const StyledCharacter& character, const Coat& coat) {
    if (!character.color) return coat.color;
    // A tag's hue reaches only the face, but its alpha fades all coats alike: 0.5 in the tag and
    // 0.8 in the coat give 0.4.
    return (coat.takesTagColors ? *character.color : coat.color).WithAlpha(character.color->a * coat.color.a);
}

float GrowthOf(const StyledCharacter& character, float coatGrowth) {
    // The atlas takes growth as a share of the letter size. An outline of 2 is 0.05 at size 40 and
    // 0.1 at size 20, so it looks equally wide around both. Bold is added to all coats, which
    // keeps the outline outside a bold face.
    return coatGrowth / character.size + (character.isBold ? kBoldGrowth : 0);
}

void DrawCoat(Painter& painter, const TextLayout& layout, const Coat& coat) {
    GlyphAtlas& atlas = GlyphAtlas::Current();
    const float pixelsPerUnit = painter.PixelsPerUnit();
    for (const auto& [character, position, advance] : layout.letters) {
        const float growth = GrowthOf(character, coat.growth);
        // A letter without a glyph is passed over; the others keep their places, as these come
        // from the layout.
        if (const auto* glyph = atlas.Find(character.code, character.size * pixelsPerUnit, growth)) {
            DrawGlyph(painter, *glyph, character, coat.origin + position, ColorOf(character, coat));
        }
    }
}

void DrawStrikes(Painter& painter, const TextLayout& layout, const Coat& coat) {
    for (const auto& [character, position, advance] : layout.letters) {
        if (!character.isStruck) continue;
        // The lower edge of the bar, chosen so that its middle is at half the height of a capital.
        // With a cap height of 0.7 it runs from 0.295 to 0.405 of the letter size.
        const float height = (Typeface::Current().CapHeight() - kStrikeThickness) / 2 * character.size;
        const Vec2 from = coat.origin + position + Vec2(0, height);
        painter.Picture({}, {from, from + Vec2(advance, kStrikeThickness * character.size)}, ColorOf(character, coat));
    }
}

/// The camera that draws the node: its root canvas's, or else the first that sees it.
const Camera* CameraOf(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const Canvas* canvas = above->visuals.canvas) return &canvas->RootCamera();
    }
    for (const Camera* camera : Camera::All()) {
        if (camera->Sees(node)) return camera;
    }
    return nullptr;
}

}  // namespace

struct Text::Cache {
    // Kept apart because they are made for different boxes and styles; in a single cache,
    // measuring and drawing could keep throwing out each other's layout.
    CachedLayout drawn, preferred;
};

Text::Text(std::string text, TextStyle style, Color tint) : text(std::move(text)), style(style) {
    color = tint;
}

Text::~Text() = default;

Text::Cache& Text::GetCache() const {
    if (!m_Cache) m_Cache = std::make_unique<Cache>();
    return *m_Cache;
}

Vec2 Text::PreferredSize() const {
    TextStyle unshrunk = style;
    // A text that shrinks to its box would make the wanted size depend on the size being asked
    // for.
    unshrunk.shrinkToFit = false;
    // A wrapped text is measured at the node's present width, so its height is right only after
    // that width has been set.
    return GetCache().preferred.For(text, unshrunk, {style.wrap ? node().Size().x : 0, 0}).bounds.Size();
}

std::string Text::PlainText() const {
    return ToUtf8(ParseRichText(text, style.size, style.richText));
}

void Text::Draw(Painter& painter) {
    if (text.empty() || style.size <= 0) return;
    const TextLayout& layout = GetCache().drawn.For(text, style, node().Size());
    const Vec2 origin = node().LocalRect().min;
    // Widened by one letter size on each side, for outlines, shadows and slants that reach past
    // the layout's bounds.
    if (!painter.IsVisible({origin + layout.bounds.min - style.size, origin + layout.bounds.max + style.size})) return;

    // The coats overlap and would show through each other, so in a fade the lower ones go first.
    const float alpha = Clamp01(color.a * painter.Alpha());
    // An opaque text under a painter alpha of 0.5 gets 0.25 here, while the face keeps its own
    // colour. Without a fade the factor is 1 and the lower coats are unchanged.
    const Color fade = Color::White().WithAlpha(color.a * alpha * alpha);
    // When the text has been shrunk to fit, its outline and shadow offset shrink along with it.
    const float outline = style.outlineWidth * layout.scale;
    if (style.shadowOffset != Vec2(0)) {
        // The shadow grows by the outline's width too, so it matches the outlined shape.
        DrawCoat(painter, layout, {origin + style.shadowOffset * layout.scale, outline, style.shadowColor * fade});
    }
    if (outline > 0) DrawCoat(painter, layout, {origin, outline, style.outlineColor * fade});
    const Coat face{origin, 0, color, true};
    DrawCoat(painter, layout, face);
    DrawStrikes(painter, layout, face);
}

void Text::PrepareLetters(std::span<const std::string> texts, float leastScale, float mostScale) const {
    const Camera* camera = CameraOf(node());
    const float scale = node().LocalScale().x;
    // The scale is divided by below, so a node scaled to nothing can't be prepared for.
    if (!camera || scale <= 0 || style.size <= 0) return;
    // The letters are looked up as Draw looks them up, at the node's size in the window now, and scaled from there.
    DrawList list;
    list.Begin({Screen::ToWindow({0, Screen::Height()}), Screen::ToWindow({Screen::Width(), 0})}, Screen::WindowSize());
    Painter painter(list, *camera);
    painter.Begin(node(), 1, nullptr);
    // Takes the node's present scale out again before applying the wanted ones. At 3 pixels per
    // unit and a scale of 1.5, the scales 1 and 2 give 2 and 4, so a letter of size 30 is prepared
    // for 60 to 120 pixels.
    const float least = painter.PixelsPerUnit() * leastScale / scale,
                most = painter.PixelsPerUnit() * mostScale / scale;
    GlyphAtlas& atlas = GlyphAtlas::Current();
    for (const std::string& shown : texts) {
        // Made on the spot and not through the cache, which would lose the layout that is being
        // drawn.
        const TextLayout layout(shown, style, node().Size());
        const float outline = style.outlineWidth * layout.scale;
        // A shadow is drawn with the outline's growth, so it needs the same glyphs as an outline.
        const bool hasOutline = outline > 0 || style.shadowOffset != Vec2(0);
        for (const auto& [character, position, advance] : layout.letters) {
            const float from = character.size * least, to = character.size * most;
            if (hasOutline) atlas.Prepare(character.code, from, to, GrowthOf(character, outline));
            atlas.Prepare(character.code, from, to, GrowthOf(character, 0));
        }
    }
}

}  // namespace engine
