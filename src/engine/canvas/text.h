#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/drawable.h"

namespace engine {

/// How a text looks, apart from its colour. Lengths are in its node's own units.
struct TextStyle {
    float size = 48;
    /// A point of the rectangle, as for anchors.
    Vec2 align = anchor::Centre;
    bool wrap = false;
    /// Makes the letters smaller until the text fits its rectangle. A side of length 0 sets no limit.
    bool shrinkToFit = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// No shadow while this is zero.
    Vec2 shadowOffset{};
    Color shadowColor = Color::Black();
    /// Reads the tags color, size, b, i and s.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in its node's rectangle. It works in the world too, on a node scaled down from pixels to units.
class Text : public Drawable {
public:
    explicit Text(std::string text = {}, TextStyle style = {}, Color tint = {});
    ~Text() override;

    std::string text;
    TextStyle style;

    /// The size it takes unshrunk: wrapped to the rectangle's width when it wraps. Needs no window.
    Vec2 PreferredSize() const;
    /// The text without its tags.
    std::string PlainText() const;
    void Draw(Painter& painter) override;
    /// Renders ahead the letters of each of `texts` as this text would draw them with its node scaled from
    /// `leastScale` to `mostScale`, in the window as it is: a label that first shows in the middle of play, growing
    /// or shrinking as it comes in, would otherwise render its letters in the frames that show it.
    void PrepareLetters(std::span<const std::string> texts, float leastScale, float mostScale) const;

private:
    struct Cache;

    /// Made on first use: most texts are on screens that never open.
    Cache& GetCache() const;

    mutable std::unique_ptr<Cache> m_Cache;
};

}  // namespace engine
