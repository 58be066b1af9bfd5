#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr int kPixelSizes[] = {12, 17, 24, 34, 48, 66, 92, 128, 176, 240};
constexpr int kLargestSide = 4096;
constexpr int kGrowthStepsPerPixel = 4;
constexpr int kMostGrowthSteps = 64 * kGrowthStepsPerPixel;

int PixelSizeFor(float shownSize) {
    // Small letters are drawn from larger ones; in large ones half a pixel of softness doesn't show.
    const float wanted = std::min(shownSize * 1.35f, shownSize + 14);
    const auto found = std::ranges::find_if(kPixelSizes, [&](int size) { return static_cast<float>(size) >= wanted; });
    return found == std::end(kPixelSizes) ? found[-1] : *found;
}

int GrowthSteps(float growth, int pixelSize) {
    return std::clamp(RoundToInt(double{growth} * pixelSize * kGrowthStepsPerPixel), 0, kMostGrowthSteps);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return RunLocal<GlyphAtlas>();
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t code, float shownSize, float growth) {
    const std::optional<Glyph>& glyph = FindAt(code, PixelSizeFor(shownSize), growth);
    return glyph ? &*glyph : nullptr;
}

void GlyphAtlas::Prepare(char32_t code, float leastShownSize, float mostShownSize, float growth) {
    const int least = PixelSizeFor(leastShownSize), most = PixelSizeFor(mostShownSize);
    for (const int pixelSize : kPixelSizes) {
        if (pixelSize < least || pixelSize > most) continue;
        const bool wasFull = m_IsFull;
        FindAt(code, pixelSize, growth);
        // Emptying the page for a letter that nothing shows yet would only cost the next frame every other letter, so
        // it is left for the frame that shows it.
        if (m_IsFull && !wasFull) {
            m_IsFull = false;
            m_Glyphs.erase(KeyOf(code, pixelSize, growth));
            return;
        }
    }
}

std::uint64_t GlyphAtlas::KeyOf(char32_t code, int pixelSize, float growth) {
    return std::uint64_t{code} << 32 | pixelSize << 16 | GrowthSteps(growth, pixelSize);
}

std::optional<GlyphAtlas::Glyph>& GlyphAtlas::FindAt(char32_t code, int pixelSize, float growth) {
    const auto [entry, isNew] = m_Glyphs.try_emplace(KeyOf(code, pixelSize, growth));
    if (isNew) {
        const int steps = GrowthSteps(growth, pixelSize);
        const GlyphBitmap letter = Typeface::Current().Render(code, pixelSize);
        const float radius = static_cast<float>(steps) / kGrowthStepsPerPixel;
        if (!letter.ink.empty()) entry->second = Store(steps > 0 ? letter.Grown(radius) : letter, pixelSize);
    }
    return entry->second;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Store(const GlyphBitmap& letter, int pixelSize) {
    const GlyphBitmap bitmap = letter.Padded(1);
    Shelf* shelf = ShelfFor(bitmap.width, bitmap.height);
    if (!shelf) {
        m_IsFull = true;
        return std::nullopt;
    }
    const int x = std::exchange(shelf->used, shelf->used + bitmap.width), y = shelf->top;
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.ink[row * bitmap.width], bitmap.width, &m_Ink[(y + row) * m_Side + x]);
    }
    m_ChangedFrom = m_ChangedTo == 0 ? y : std::min(m_ChangedFrom, y);
    m_ChangedTo = std::max(m_ChangedTo, y + shelf->height);

    // Drawing ends in the middle of the clear border, so that filtering never reaches a neighbour.
    const Vec2 inset(0.5f), size = Vec2(bitmap.width, bitmap.height) - 1.0f;
    const Vec2 bottomLeft = Vec2(bitmap.left, bitmap.top - bitmap.height) + inset, topLeft = Vec2(x, y) + inset;
    return Glyph{{bottomLeft / Vec2(pixelSize), (bottomLeft + size) / Vec2(pixelSize)},
                 (topLeft + Vec2(0, size.y)) / Vec2(m_Side),
                 (topLeft + Vec2(size.x, 0)) / Vec2(m_Side)};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + 7) / 8 * 8;
    for (Shelf& shelf : m_Shelves) {
        const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 5 / 4;
        if (suits && shelf.used + width <= m_Side) return &shelf;
    }
    const int top = static_cast<int>(m_Ink.size()) / m_Side;
    if (top + shelfHeight > m_Side || width > m_Side) return nullptr;
    // The whole page is set aside at once: growing it a shelf at a time copies all the letters already in it, a
    // hitch in the frame that first shows a letter of a new size.
    if (m_Ink.capacity() == 0) m_Ink.reserve(static_cast<std::size_t>(m_Side) * m_Side);
    m_Ink.resize(static_cast<std::size_t>(top + shelfHeight) * m_Side);
    return &m_Shelves.emplace_back(Shelf{top, shelfHeight});
}

bool GlyphAtlas::MakeRoom() {
    const bool isTooSmall = std::exchange(m_WasJustEmptied, false);
    if (!m_IsFull || (isTooSmall && m_Side == kLargestSide)) return false;
    const int side = isTooSmall ? m_Side * 2 : m_Side;
    *this = {};
    m_Side = side;
    return m_WasJustEmptied = true;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    return {std::exchange(m_ChangedFrom, 0), std::exchange(m_ChangedTo, 0)};
}

}  // namespace engine
