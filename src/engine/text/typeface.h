#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// How much ink each pixel of a letter has, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    /// From the pen's place on the baseline to the bitmap's top left corner, y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> ink;

    /// The same with clear pixels all round.
    GlyphBitmap Padded(int margin) const;
    /// The letter grown by `radius` pixels in every direction, with round corners and a smooth edge.
    GlyphBitmap Grown(float radius) const;
};

/// The game's one typeface. Lengths are fractions of the text size and free of hinting, so a text has the same shape
/// at every scale. It needs no window.
class Typeface {
public:
    Typeface();
    ~Typeface();
    static Typeface& Current();

    /// The character itself when the typeface has it, else the nearest likeness or a question mark; 0 for one that
    /// takes no room.
    char32_t Substitute(char32_t code) const;
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return m_CapHeight; }
    GlyphBitmap Render(char32_t code, int pixelSize);

private:
    class File;

    /// Null when no file has the character.
    File* FileWith(char32_t code) const;

    std::vector<std::unique_ptr<File>> m_Files;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<std::uint64_t, float> m_Kernings;
    float m_CapHeight = 0;
};

}  // namespace engine
