/*
 * Loads, saves, resizes and blends pictures held as RGBA bytes. Functions that change the size
 * return a new Bitmap, while DrawOver and BleedColour work in place. Trimmed copies through
 * DrawOver and so depends on how it treats clear and outlying pixels. File errors are thrown as
 * std::runtime_error.
 */
#include "bitmap.h"

#include <SDL_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Alpha up to this still counts as clear when trimming, so a barely visible haze doesn't hold the
// margin open.
constexpr int FaintAlpha = 12;

// The cast drops the fraction, so adding a half rounds to the nearest: 79.6 becomes 80. Clamping
// comes before the cast, as converting a float that doesn't fit is undefined.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

/// How far the point is from the nearest solid pixel, or `reach` when none is that near.
float DistanceToSolid(const Bitmap& bitmap, int x, int y, int reach) {
    // Works on squared distances and takes the root once at the end. The point may lie outside the
    // bitmap, as it does in the margin of Halo, because only the searched range is clipped.
    int nearest = reach * reach;
    for (int row = std::max(0, y - reach); row <= std::min(bitmap.height - 1, y + reach) && nearest > 0; ++row) {
        for (int column = std::max(0, x - reach); column <= std::min(bitmap.width - 1, x + reach); ++column) {
            if (bitmap.At(column, row).a >= 128) {
                nearest = std::min(nearest, (column - x) * (column - x) + (row - y) * (row - y));
            }
        }
    }
    return std::sqrt(static_cast<float>(nearest));
}

// Averages the 5 by 5 pixels around the point, weighted by alpha: a red of 200 at alpha 255 and
// one of 100 at alpha 85 give 59500 / 340 = 175. Clear neighbours weigh nothing, and the result
// keeps alpha 0, so it stays invisible.
Pixel NeighbourColour(const Bitmap& bitmap, int x, int y) {
    constexpr int Reach = 2;
    int r = 0, g = 0, b = 0, weight = 0;
    for (int row = y - Reach; row <= y + Reach; ++row) {
        for (int column = x - Reach; column <= x + Reach; ++column) {
            if (!bitmap.Contains(column, row)) continue;
            const Pixel& other = bitmap.At(column, row);
            r += other.r * other.a;
            g += other.g * other.a;
            b += other.b * other.a;
            weight += other.a;
        }
    }
    if (weight == 0) return {};
    const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    return {mean(r), mean(g), mean(b), 0};
}

}  // namespace

Bitmap LoadBitmap(const std::filesystem::path& file) {
    // The decoders set themselves up on first use, which two threads must not do at once.
    static std::once_flag ready;
    std::call_once(ready, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP); });

    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // RGBA32 means the byte order r, g, b, a on any machine, which is the layout of Pixel. A
    // failed load passes on as null, so the one check below covers both steps.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw std::runtime_error("cannot read " + file.string() + ": " + SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Copied row by row, since SDL may pad its rows beyond the width.
        std::memcpy(&bitmap.At(0, y).r, static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (!stbi_write_png(file.c_str(), bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Bitmap Resized(const Bitmap& source, int width, int height) {
    if (width == source.width && height == source.height) return source;
    // An exact halving is averaged, which keeps the stretchable middle of a nine-slice flat.
    const bool isHalving = width * 2 == source.width && height * 2 == source.height;
    Bitmap result(width, height);
    // Alpha is channel 3 and not premultiplied, so stb weights colours by it and hidden colours
    // don't leak into the edges. Both bitmaps need at least one pixel.
    stbir_resize_uint8_generic(
        &source.pixels.front().r, source.width, source.height, 0, &result.pixels.front().r, width, height, 0, 4, 3, 0,
        STBIR_EDGE_CLAMP, isHalving ? STBIR_FILTER_BOX : STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

Bitmap Trimmed(const Bitmap& source) {
    // Starts as an inside-out box that the first visible pixel turns the right way; if none does,
    // the source is returned whole.
    int left = source.width, right = -1, top = source.height, bottom = -1;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.At(x, y).a <= FaintAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return source;
    Bitmap result(right - left + 1, bottom - top + 1);
    // The negative offset pushes the margin out of the target, where DrawOver skips it. Over clear
    // pixels the blend leaves colours as they are, so this is a plain copy.
    DrawOver(result, source, -left, -top);
    return result;
}

Bitmap Halo(const Bitmap& source, int margin) {
    constexpr float OutlineWidth = 6;
    Bitmap halo(source.width + 2 * margin, source.height + 2 * margin);
    for (int y = 0; y < halo.height; ++y) {
        for (int x = 0; x < halo.width; ++x) {
            const float distance = DistanceToSolid(source, x - margin, y - margin, margin);
            // Full up to a distance of 5.25 and gone from 6.75, a soft edge of 1.5 pixels around
            // OutlineWidth.
            const float outline = std::clamp((OutlineWidth - distance) / 1.5f + 0.5f, 0.0f, 1.0f);
            // The distance is never above `margin`, so the base isn't negative and the glow
            // reaches 0 at the rim. `margin` must be above 0, as it's the divisor.
            const float glow = std::pow(1 - distance / static_cast<float>(margin), 1.6f);
            halo.At(x, y) = {255, ToByte(std::lerp(222.0f, 255.0f, outline)), ToByte(std::lerp(80.0f, 245.0f, outline)),
                             ToByte(255 * std::max(outline, glow))};
        }
    }
    return halo;
}

void DrawOver(Bitmap& target, const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        for (int column = 0; column < source.width; ++column) {
            const Pixel& over = source.At(column, row);
            // Skipping clear pixels also keeps `alpha` above 0 for the division below.
            if (over.a == 0 || !target.Contains(x + column, y + row)) continue;
            Pixel& under = target.At(x + column, y + row);
            // Alpha 128 over an opaque pixel gives 128 + 255 * 0.498 = 255, and the colours are
            // mixed at 128 / 255, about half.
            const float alpha = over.a + under.a * (1 - over.a / 255.0f);
            const auto mix = [&](float below, float above) { return ToByte(std::lerp(below, above, over.a / alpha)); };
            under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), ToByte(alpha)};
        }
    }
}

// Filled pixels keep alpha 0 and so weigh nothing for the ones after them. That makes it possible
// to work in place, and colour spreads no further than two pixels.
void BleedColour(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) bitmap.At(x, y) = NeighbourColour(bitmap, x, y);
        }
    }
}

}  // namespace bake
