#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/typeface.h"

namespace engine {
namespace {

/// In text sizes.
constexpr float kLineHeight = 1.15f;
constexpr float kSmallestScale = 0.1f;
/// A box made from a text's preferred size must hold it in spite of rounding.
constexpr float kTolerance = 0.05f;

struct Measured {
    StyledCharacter character;
    /// The kerning is against the letter before.
    float advance = 0, kerning = 0;
};

struct Line {
    std::size_t from = 0, to = 0;
    float width = 0, size = 0;
    bool splitsWord = false;
};

/// A measured text that can be broken into lines for any width. All lengths are unshrunk.
class Paragraph {
public:
    Paragraph(std::string_view text, const TextStyle& style) : m_Style(style) {
        Typeface& face = Typeface::Current();
        char32_t previous = 0;
        for (StyledCharacter character : ParseRichText(text, style.size, style.richText)) {
            const char32_t code = character.code == '\n' ? '\n' : face.Substitute(character.code);
            if (code == 0) continue;
            character.code = code;
            const float advance = face.Advance(code) + (character.isBold ? 2 * kBoldGrowth : 0);
            letters.push_back({character, advance * character.size, face.Kerning(previous, code) * character.size});
            previous = code;
        }
    }

    void Break(float width) {
        const float room = m_Style.wrap && width > 0 ? width - 2 * m_Style.outlineWidth + kTolerance : INFINITY;
        lines.clear();
        if (letters.empty()) return;
        for (std::size_t next = 0; next <= letters.size();) lines.push_back(TakeLine(next, room));
    }

    Vec2 Size() const {
        Vec2 size{};
        for (const Line& line : lines) {
            size.x = std::max(size.x, line.width + 2 * m_Style.outlineWidth);
            size.y += line.size * kLineHeight * (&line == &lines.front() ? 1 : m_Style.lineSpacing);
        }
        return size;
    }

    /// Breaks the lines for the box, and tells whether they fit it with their words whole.
    bool Fits(Vec2 box, bool maySplitWords) {
        Break(box.x);
        if (lines.empty()) return true;
        // The air above the first line and below the last may stick out.
        const Vec2 size = Size() - Vec2(0, lines.front().size * (kLineHeight - 1)) - kTolerance;
        return (box.x <= 0 || size.x <= box.x) && (box.y <= 0 || size.y <= box.y) &&
               (maySplitWords || std::ranges::none_of(lines, &Line::splitsWord));
    }

    std::vector<Measured> letters;
    std::vector<Line> lines;

private:
    /// The line that starts at `next`, which is moved on to the start of the following one.
    Line TakeLine(std::size_t& next, float room) const {
        const std::size_t from = next;
        std::size_t wordStart = from, end = from;
        for (float pen = 0; end < letters.size() && CodeAt(end) != '\n'; ++end) {
            pen += letters[end].advance + (end > from ? letters[end].kerning : 0);
            if (CodeAt(end) == ' ') {
                wordStart = end + 1;
            } else if (pen > room && end > from) {
                next = wordStart > from ? wordStart : end;
                std::size_t to = next;
                while (to > from && CodeAt(to - 1) == ' ') --to;
                return MakeLine(from, to, wordStart == from);
            }
        }
        next = end + 1;
        return MakeLine(from, end, false);
    }

    Line MakeLine(std::size_t from, std::size_t to, bool splitsWord) const {
        Line line{from, to, 0, from == to ? m_Style.size : 0, splitsWord};
        for (std::size_t i = from; i < to; ++i) {
            line.width += letters[i].advance + (i > from ? letters[i].kerning : 0);
            line.size = std::max(line.size, letters[i].character.size);
        }
        return line;
    }

    char32_t CodeAt(std::size_t index) const { return letters[index].character.code; }

    const TextStyle& m_Style;
};

float LargestScale(Paragraph& paragraph, Vec2 box) {
    if (paragraph.Fits(box, false)) return 1;
    // A long word is kept whole by shrinking, but not at the price of being unreadable.
    constexpr float kSmallestForWholeWords = 0.6f;
    const bool maySplitWords = !paragraph.Fits(box / kSmallestForWholeWords, false);
    if (maySplitWords && paragraph.Fits(box, true)) return 1;
    float fitting = kSmallestScale, tooLarge = 1;
    while (tooLarge - fitting > 0.005f) {
        const float middle = (fitting + tooLarge) / 2;
        (paragraph.Fits(box / middle, maySplitWords) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty()) return;
    Paragraph paragraph(text, style);
    if (style.shrinkToFit) scale = LargestScale(paragraph, box);
    paragraph.Break(box.x / scale);
    lineCount = static_cast<int>(paragraph.lines.size());

    const Vec2 size = paragraph.Size() * scale;
    bounds.min = (box - size) * style.align;
    bounds.max = bounds.min + size;

    const float margin = style.outlineWidth * scale, capHeight = Typeface::Current().CapHeight();
    float bottom = bounds.max.y;
    for (const Line& line : paragraph.lines) {
        const float lineSize = line.size * scale;
        bottom -= lineSize * kLineHeight * (&line == &paragraph.lines.front() ? 1 : style.lineSpacing);
        Vec2 pen(margin + (box.x - 2 * margin - line.width * scale) * style.align.x,
                 bottom + lineSize * (kLineHeight - capHeight) / 2);
        for (std::size_t i = line.from; i < line.to; ++i) {
            const Measured& measured = paragraph.letters[i];
            if (i > line.from) pen.x += measured.kerning * scale;
            letters.push_back({measured.character, pen, measured.advance * scale});
            letters.back().character.size *= scale;
            pen.x += measured.advance * scale;
        }
    }
}

}  // namespace engine
