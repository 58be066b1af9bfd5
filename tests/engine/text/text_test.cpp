#include "engine/scene/scene.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "engine_test.h"

namespace engine {
namespace {

using TextTest = EngineTest;

/// The letters as laid out, with a bar where a new line starts.
std::string Lines(const TextLayout& layout) {
    std::string text;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // Letters on one line share the same y, so a change of y marks a break. An empty line has
        // no letters and leaves no bar of its own; lineCount shows it instead.
        if (i > 0 && layout.letters[i].position.y != layout.letters[i - 1].position.y) text += '|';
        text += ToUtf8({layout.letters[i].character});
    }
    return text;
}

float WidthOf(const char* text) {
    // An empty box sets no limit, so this is the natural width at the default style.
    return TextLayout(text, {}, {}).bounds.Size().x;
}

TEST_F(TextTest, LinesBreakAtSpacesAndInsideAWordOnlyWhenItCannotFit) {
    const TextStyle wrapped{.wrap = true, .shrinkToFit = false};
    // Wide enough for six letters and a space, so a word of eight must be split after its sixth.
    const Vec2 box(WidthOf("mmm mmm"), 0);
    EXPECT_EQ(Lines({"mmm mmm mm", wrapped, box}), "mmm mmm|mm");
    EXPECT_EQ(Lines({"m\nmm mmmmm", wrapped, box}), "m|mm|mmmmm");
    EXPECT_EQ(Lines({"mmmmmmmm", wrapped, box}), "mmmmmm|mm");
    // Narrower than a single letter: each line still takes one, or the layout would never get to
    // the end.
    EXPECT_EQ(Lines({"ab", wrapped, {1, 0}}), "a|b");
    EXPECT_EQ(TextLayout("a\n\nb", wrapped, box).lineCount, 3);
}

TEST_F(TextTest, ShrinkingFillsTheBoxAndKeepsWordsWhole) {
    const float width = WidthOf("Congratulations");
    EXPECT_EQ(TextLayout("Congratulations", {}, {width, 0}).scale, 1);
    EXPECT_NEAR(TextLayout("Congratulations", {}, {width / 2, 0}).scale, 0.5f, 0.01f);
    // At 0.8 of its width the long word has to shrink, and the break falls at the space instead of
    // inside it.
    EXPECT_EQ(Lines({"Congratulations all", {.wrap = true}, {width * 0.8f, 0}}), "Congratulations|all");

    const TextLayout paragraph("Sort three of a kind onto one shelf to clear them", {.wrap = true}, {300, 90});
    EXPECT_GT(paragraph.lineCount, 1);
    EXPECT_LE(paragraph.bounds.Size().x, 300.1f);
    EXPECT_LE(paragraph.bounds.Size().y, 90 * 1.1f);
}

TEST_F(TextTest, CapitalsAreCentredAndAPreferredSizeNeedsNoShrinking) {
    Text& text = Scene::Create("label").Add<Text>("Level 27", TextStyle{.size = 100, .outlineWidth = 8});
    const Vec2 box = text.PreferredSize();
    const TextLayout layout(text.text, text.style, box);
    EXPECT_EQ(layout.scale, 1);
    // Letters are placed by their baseline. Half the size of 100 is 50, so this adds half a
    // capital's height and must land on the middle of the box.
    EXPECT_NEAR(layout.letters.front().position.y + Typeface::Current().CapHeight() * 50, box.y / 2, 0.01f);
    text.text += "0";
    EXPECT_GT(text.PreferredSize().x, box.x);
}

TEST_F(TextTest, TagsNestAndWhatIsNoTagStays) {
    const auto styled = ParseRichText("<color=#f00>a<size=50%><b><i><s>b</s></i></b></size>c</color>d", 40, true);
    // The size of 50% is taken from the 40 passed in, giving 20, and each closing tag brings back
    // what held before it: "c" is 40 again and "d" has no colour.
    ASSERT_EQ(ToUtf8(styled), "abcd");
    EXPECT_EQ(styled[1].size, 20);
    EXPECT_TRUE(styled[1].isBold && styled[1].isItalic && styled[1].isStruck);
    EXPECT_EQ(styled[2].color, Color::Rgb(0xff0000));
    EXPECT_TRUE(styled[2].size == 40 && !styled[2].isBold && !styled[3].color);

    // An unknown tag, a value that cannot be read and a tag left open all stay in the text letter
    // for letter.
    for (const char* plain : {"1 < 2 > 0", "<u>é€😀", "<size=nan>", "<color=>", "<>", "<b"}) {
        EXPECT_EQ(ToUtf8(ParseRichText(plain, 40, true)), plain);
    }
    EXPECT_EQ(ToUtf8(ParseRichText("<b>", 40, false)), "<b>");
}

TEST_F(TextTest, MissingAndBrokenCharactersGetAStandIn) {
    // Marked letters fall back to their base letter, the arrow to ">", an unknown character to
    // "?". The variation selector vanishes, and the two bytes of a cut-off character give a single
    // "?".
    EXPECT_EQ(Lines({"é\u1ec7\u1ec6\u4e16\ufe0f\u2192\xe2\x82", {}, {}}), "éeE?>?");
}

// An outline is the letter grown by a disc: full within a pixel of the radius, clear a pixel beyond it, and between
// the two as far in as the disc reaches from the nearest edge.
TEST_F(TextTest, AGrownLetterIsFullWithinItsRadiusAndClearBeyondIt) {
    constexpr int kSide = 5;
    GlyphBitmap block{kSide, kSide, 0, 0, std::vector<std::uint8_t>(kSide * kSide, 255)};
    for (const float radius : {1.5f, 4.0f, 12.25f, 30.0f}) {
        const GlyphBitmap grown = block.Grown(radius);
        const int margin = (grown.width - kSide) / 2;
        ASSERT_EQ(grown.height, grown.width);
        for (int y = 0; y < grown.height; ++y) {
            for (int x = 0; x < grown.width; ++x) {
                // From the nearest pixel of the block.
                const int dx = std::max({margin - x, x - (margin + kSide - 1), 0});
                const int dy = std::max({margin - y, y - (margin + kSide - 1), 0});
                const double distance = std::sqrt(dx * dx + dy * dy);
                // For a radius of 1.5, a pixel 1 away is full, one 2 away gets 255 - 127 = 128,
                // and one 3 away is clear.
                const int expected = std::clamp(static_cast<int>((radius - distance) * 255) + 255, 0, 255);
                ASSERT_EQ(grown.ink[y * grown.width + x], expected) << radius << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace engine
