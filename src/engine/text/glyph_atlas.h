#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct GlyphBitmap;

/// One square of ink that holds every letter and outline lately drawn, so that all text can share a draw call.
/// Letters are rendered when first asked for, at a few fixed sizes somewhat above the size shown: they stay sharp
/// between pixels, and a text that grows or shrinks needs few of them.
class GlyphAtlas {
public:
    struct Glyph {
        /// About the pen's place, in fractions of the text size.
        Rect area;
        /// Texture coordinates of the area's bottom left and top right.
        Vec2 from{}, to{};
    };

    static GlyphAtlas& Current();

    /// The letter for a text `shownSize` window pixels large, grown by a fraction of the text size. Null when it
    /// has no ink or there is no room left.
    const Glyph* Find(char32_t code, float shownSize, float growth);
    /// Renders ahead every letter that Find gives for a text from `leastShownSize` to `mostShownSize` window pixels
    /// large, so that the frame that first shows it at a size in between has nothing to render. A letter that finds no
    /// room is left for Find.
    void Prepare(char32_t code, float leastShownSize, float mostShownSize, float growth);
    /// Empties the atlas if a letter found no room, and enlarges it if emptying is not enough. True when that was
    /// done and the frame is to be painted again.
    bool MakeRoom();

    int Side() const { return m_Side; }
    std::span<const std::uint8_t> Ink() const { return m_Ink; }
    /// The rows (first, and one past the last) that changed since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };

    static std::uint64_t KeyOf(char32_t code, int pixelSize, float growth);
    std::optional<Glyph>& FindAt(char32_t code, int pixelSize, float growth);
    std::optional<Glyph> Store(const GlyphBitmap& bitmap, int pixelSize);
    Shelf* ShelfFor(int width, int height);

    int m_Side = 1024;
    /// Only the rows in use.
    std::vector<std::uint8_t> m_Ink;
    std::vector<Shelf> m_Shelves;
    std::unordered_map<std::uint64_t, std::optional<Glyph>> m_Glyphs;
    int m_ChangedFrom = 0, m_ChangedTo = 0;
    bool m_IsFull = false;
    bool m_WasJustEmptied = false;
};

}  // namespace engine
