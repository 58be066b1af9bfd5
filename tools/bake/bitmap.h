#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A picture in memory, top row first, with straight alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

Bitmap LoadBitmap(const std::filesystem::path& file);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

Bitmap Resized(const Bitmap& source, int width, int height);
/// Without the clear margin around it.
Bitmap Trimmed(const Bitmap& source);
/// A bright outline that fades into a warm glow, `margin` larger than the source on every side.
Bitmap Halo(const Bitmap& source, int margin);

/// Blends `source` over `target` with its top left corner at x, y.
void DrawOver(Bitmap& target, const Bitmap& source, int x, int y);
/// Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe.
void BleedColour(Bitmap& bitmap);

}  // namespace bake
