#include "engine/text/typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/base/assets.h"
#include "engine/base/failure.h"
#include "engine/base/math.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

/// The font library measures in whole pixels, so it is asked at a size where that loses nothing.
constexpr int kMeasuringSize = 1000;

struct Likeness {
    std::u32string_view missing;
    char32_t shown;
};
constexpr Likeness kLikenesses[] = {
    {U"\r\u00ad\u200b\u200c\u200d\u200e\u200f\ufe0e\ufe0f\ufeff", 0},
    {U"\t\u2002\u2003\u2009\u202f\u3000", ' '},
    {U"\u2010\u2011\u2012\u2212", '-'},
    {U"\u2190\u25c0", '<'},
    {U"\u2192\u25b6", '>'},
    {U"\u2605\u2606\u2b50", '*'},
    {U"\u2715\u2716", 'x'},
    {U"āăąạảấầẩẫậắằẳẵặ", 'a'},
    {U"ćĉċč", 'c'},
    {U"ďđ", 'd'},
    {U"ēĕėęěẹẻẽếềểễệ", 'e'},
    {U"ĝğġģ", 'g'},
    {U"ĩīĭįỉị", 'i'},
    {U"ĺļľł", 'l'},
    {U"ńņň", 'n'},
    {U"ōŏőơọỏốồổỗộớờởỡợ", 'o'},
    {U"ŕŗř", 'r'},
    {U"śŝşšș", 's'},
    {U"ţťț", 't'},
    {U"ũūŭůűųưụủứừửữự", 'u'},
    {U"źżž", 'z'},
};

struct Metrics {
    int left = 0, top = 0, advance = 0;
};

}  // namespace

/// One font file, opened twice: changing the size empties the library's caches, and measuring relies on them.
class Typeface::File {
public:
    explicit File(std::string_view asset) : m_Bytes(Assets::Read(asset)) {
        if (TTF_Init() == 0) {
            m_Measuring = Open();
            m_Drawing = Open();
        }
        if (!m_Measuring || !m_Drawing) throw FatalError(fmt::format("{}: {}", Assets::Path(asset), TTF_GetError()));
    }
    ~File() {
        TTF_CloseFont(m_Measuring);
        TTF_CloseFont(m_Drawing);
        TTF_Quit();
    }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(m_Measuring, code) != 0; }
    Metrics Measure(char32_t code) const { return MetricsOf(m_Measuring, code); }
    int Width(const std::string& latin1) const {
        int width = 0;
        TTF_SizeText(m_Measuring, latin1.c_str(), &width, nullptr);
        return width;
    }

    GlyphBitmap Render(char32_t code, int pixelSize) {
        if (pixelSize != m_DrawingSize) TTF_SetFontSize(m_Drawing, m_DrawingSize = pixelSize);
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            TTF_RenderGlyph32_Shaded(m_Drawing, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!surface) return {};
        // The surface is one line of text, made larger where the letter reaches out of that.
        const Metrics metrics = MetricsOf(m_Drawing, code);
        return Trimmed(*surface, std::min(metrics.left, 0), std::max(metrics.top, TTF_FontAscent(m_Drawing)));
    }

private:
    TTF_Font* Open() const {
        TTF_Font* font =
            TTF_OpenFontRW(SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size())), 1, kMeasuringSize);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    static Metrics MetricsOf(TTF_Font* font, char32_t code) {
        Metrics metrics;
        TTF_GlyphMetrics32(font, code, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
        return metrics;
    }

    static GlyphBitmap Trimmed(const SDL_Surface& surface, int left, int top) {
        const auto row = [&](int y) { return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch; };
        glm::ivec2 from(surface.w, surface.h), to(0);
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (row(y)[x] == 0) continue;
                from = glm::min(from, {x, y});
                to = glm::max(to, {x + 1, y + 1});
            }
        }
        if (to.x == 0) return {};
        GlyphBitmap bitmap{to.x - from.x, to.y - from.y, left + from.x, top - from.y};
        for (int y = from.y; y < to.y; ++y) bitmap.ink.insert(bitmap.ink.end(), row(y) + from.x, row(y) + to.x);
        return bitmap;
    }

    std::string m_Bytes;
    TTF_Font* m_Measuring = nullptr;
    TTF_Font* m_Drawing = nullptr;
    int m_DrawingSize = kMeasuringSize;
};

Typeface::Typeface() {
    for (const char* asset : {"fonts/main.woff", "fonts/extended.woff"}) {
        m_Files.push_back(std::make_unique<File>(asset));
    }
    m_CapHeight = static_cast<float>(m_Files.front()->Measure('H').top) / kMeasuringSize;
}

Typeface::~Typeface() = default;

Typeface& Typeface::Current() {
    return RunLocal<Typeface>();
}

Typeface::File* Typeface::FileWith(char32_t code) const {
    const auto found = std::ranges::find_if(m_Files, [&](const auto& file) { return file->Has(code); });
    return found == m_Files.end() ? nullptr : found->get();
}

char32_t Typeface::Substitute(char32_t code) const {
    if (code >= ' ' && (code <= '~' || FileWith(code))) return code;
    for (const Likeness& likeness : kLikenesses) {
        if (likeness.missing.find(code) != std::u32string_view::npos) return likeness.shown;
    }
    // An accented capital comes just before its small letter.
    for (const Likeness& likeness : kLikenesses) {
        const bool isLetter = likeness.shown >= 'a' && code < 0x2000;
        if (isLetter && likeness.missing.find(code + 1) != std::u32string_view::npos) return likeness.shown - 'a' + 'A';
    }
    return code < ' ' ? 0 : '?';
}

float Typeface::Advance(char32_t code) {
    const auto [entry, isNew] = m_Advances.try_emplace(code);
    if (const File* file = isNew ? FileWith(code) : nullptr) {
        entry->second = static_cast<float>(file->Measure(code).advance) / kMeasuringSize;
    }
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // Pairs that start with f would be measured as ligatures, which aren't drawn.
    const auto isKerned = [](char32_t code) { return code > ' ' && code <= '~'; };
    if (!isKerned(left) || !isKerned(right) || left == 'f') return 0;
    const auto [entry, isNew] = m_Kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The library kerns only whole texts. Between two letters that kern with nothing, overhangs don't count.
        const File& file = *m_Files.front();
        const int pair = file.Width({'H', static_cast<char>(left), static_cast<char>(right), 'H'}) - file.Width("HH");
        entry->second = static_cast<float>(pair) / kMeasuringSize - Advance(left) - Advance(right);
    }
    return entry->second;
}

GlyphBitmap Typeface::Render(char32_t code, int pixelSize) {
    File* file = FileWith(code);
    return file ? file->Render(code, pixelSize) : GlyphBitmap();
}

GlyphBitmap GlyphBitmap::Padded(int margin) const {
    GlyphBitmap padded{width + 2 * margin, height + 2 * margin, left - margin, top + margin};
    padded.ink.resize(static_cast<std::size_t>(padded.width) * padded.height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&ink[y * width], width, &padded.ink[(y + margin) * padded.width + margin]);
    }
    return padded;
}

GlyphBitmap GlyphBitmap::Grown(float radius) const {
    // A disc is stamped on every pixel of the letter's edge. The less ink that pixel has, the further back the true
    // edge lies within it, and the smaller its disc.
    const int reach = CeilToInt(radius) + 1, side = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            disc.push_back(static_cast<int>((radius - std::sqrt(x * x + y * y)) * 255));
    }
    // Where the disc is down to -255 no edge pixel's ink lifts it above nothing, so each row is stamped only between
    // its first and last place above that: a round stamp, not a square one.
    std::vector<std::pair<int, int>> spans(side, {0, 0});
    for (int y = 0; y < side; ++y) {
        const int* row = &disc[y * side];
        int from = 0, to = side;
        while (from < to && row[from] <= -255) ++from;
        while (to > from && row[to - 1] <= -255) --to;
        spans[y] = {from, to};
    }
    const GlyphBitmap source = Padded(reach);
    GlyphBitmap grown = source;
    const int stride = source.width;
    for (int at = 0; at < std::ssize(source.ink); ++at) {
        const std::uint8_t* pixel = &source.ink[at];
        if (*pixel == 0 || (*pixel & pixel[-1] & pixel[1] & pixel[-stride] & pixel[stride]) == 255) continue;
        const int ink = *pixel;
        for (int y = 0; y < side; ++y) {
            std::uint8_t* target = &grown.ink[at + (y - reach) * stride - reach];
            const int* discRow = &disc[y * side];
            for (int x = spans[y].first; x < spans[y].second; ++x) {
                target[x] = static_cast<std::uint8_t>(std::clamp<int>(discRow[x] + ink, target[x], 255));
            }
        }
    }
    return grown;
}

}  // namespace engine
