/*
 * Scales a group's pictures, packs them into page bitmaps and writes those as compressed files,
 * together with text lines that say where each picture lies. WriteGroup runs PackAtlas once per
 * scale and merges the results, and JoinIndexes later strings the lines of several groups
 * together. A picture is known by its position in the input: that number is its rectangle's id and
 * its index in the bitmaps, places, coverage and picture lines, so these must stay parallel.
 * Unusable names, oversized pictures and failed compression end in a std::runtime_error.
 */
#include "atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "system.h"

namespace bake {
namespace {

// Texels added on every side of a packed picture, so one of 100 by 40 takes up 104 by 44.
// Filtering at its edge then reads its own repeated colour and not a neighbour's.
constexpr int Padding = 2;
// A picture whose padded side is above this gets a page of its own, up to MaxOwnPageSide.
constexpr int MaxPageSide = 2048;
constexpr int MaxOwnPageSide = 4096;
// Every picture line lists its places in this order, one file and four numbers per scale, so a
// reader of the index depends on it.
constexpr int ScalePercents[] = {50, 100};
/// Texels kept around what shows, as linear filtering reaches one texel out and the edge may fall half-way.
constexpr float OutlineMargin = 1.5f;
/// Pages are written once and read at every start: a slow, tight setting costs only the build.
constexpr int CompressionLevel = 12;

using Rects = std::vector<stbrp_rect>;

struct Extent {
    int width = 0, height = 0;
    int Area() const { return width * height; }
};

// Counts from 0, 0 and so needs rectangles that already have their positions. No rectangles give 0
// by 0.
Extent ExtentOf(const Rects& rects) {
    Extent extent;
    for (const stbrp_rect& rect : rects) {
        extent = {std::max(extent.width, rect.x + rect.w), std::max(extent.height, rect.y + rect.h)};
    }
    return extent;
}

// Sets a position and was_packed on each rectangle, and returns true only when all of them fitted.
// With as many nodes as the page is wide, stb_rect_pack needn't round widths up.
bool Pack(Rects& rects, int width) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, MaxPageSide, nodes.data(), width);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

/// Takes as many rectangles as one page holds out of `waiting`, arranged on the smallest page found for them.
Rects TakePage(Rects& waiting) {
    // The result is ignored, as it's fine if some don't fit: they stay in `waiting` for the next
    // page. PackAtlas lets in no side above MaxPageSide, so at least one is taken and its loop
    // comes to an end.
    Pack(waiting, MaxPageSide);
    Rects best;
    std::ranges::copy_if(waiting, std::back_inserter(best), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    // Tries the same rectangles on narrower pages and lets the height follow. An arrangement of
    // 400 by 300 (120000) replaces one of 1500 by 100 (150000), but a width that leaves any
    // rectangle out is passed over.
    for (int width = 128; width < MaxPageSide; width += 32) {
        Rects attempt = best;
        if (Pack(attempt, width) && ExtentOf(attempt).Area() < ExtentOf(best).Area()) best = attempt;
    }
    return best;
}

// The recipe's detail multiplies the scale: a length of 100 at scale 0.5 and detail 1.5 becomes
// 75. Neither side falls below 2. The colours are bled after resizing, as the resized pixels are
// the ones that go on the page.
Bitmap Scaled(const Picture& picture, float scale) {
    const auto scaled = [&](int length) {
        return std::max(2, static_cast<int>(std::lround(static_cast<float>(length) * scale * picture.recipe.detail)));
    };
    Bitmap bitmap = Resized(picture.bitmap, scaled(picture.bitmap.width), scaled(picture.bitmap.height));
    BleedColour(bitmap);
    return bitmap;
}

/// Fills the rectangle with the bitmap, repeating its edge into the padding.
void CopyExtruded(Bitmap& page, const Bitmap& bitmap, const stbrp_rect& rect) {
    for (int y = 0; y < rect.h; ++y) {
        for (int x = 0; x < rect.w; ++x) {
            // For a bitmap 10 wide the rectangle is 14 wide: x of 0 and 1 repeat column 0, 2 to 11
            // copy columns 0 to 9, and 12 and 13 repeat column 9.
            page.At(rect.x + x, rect.y + y) =
                bitmap.At(std::clamp(x - Padding, 0, bitmap.width - 1), std::clamp(y - Padding, 0, bitmap.height - 1));
        }
    }
}

// The recipe gives its borders in pixels of the unscaled picture, so they are brought to the
// scaled size first: a border of 20 on a picture 200 wide becomes 10 when it is scaled to 100. The
// factor of the width serves all four sides.
Coverage CoverageAt(const Picture& picture, const Bitmap& scaled) {
    const float factor = static_cast<float>(scaled.width) / static_cast<float>(std::max(picture.bitmap.width, 1));
    const auto& [left, top, right, bottom] = picture.recipe.border;
    return Coverage::Of(scaled, {left * factor, top * factor, right * factor, bottom * factor}, OutlineMargin);
}

std::string Compressed(const Bitmap& page) {
    const std::size_t size = page.pixels.size() * sizeof(Pixel);
    // Starts at the worst-case size and is cut to what was written. The data is bare pixels
    // without their dimensions, which is why WriteGroup puts the page's width and height in the
    // index.
    std::string packed(ZSTD_compressBound(size), '\0');
    const std::size_t written = ZSTD_compress(packed.data(), packed.size(), page.pixels.data(), size, CompressionLevel);
    // One return value carries either the length or an error code, so it must be checked before
    // it's used as a length.
    if (ZSTD_isError(written))
        throw std::runtime_error(std::string("cannot compress a page: ") + ZSTD_getErrorName(written));
    packed.resize(written);
    return packed;
}

// The corner count goes before the corners, so a reader knows where the four numbers of the core
// begin. The flags are written as 0 or 1.
std::string ShapeLine(const std::string& name, const Coverage& coverage) {
    std::string line = fmt::format("shape {} {:d} {:d} {:d} {}", name, coverage.isOpaque, coverage.isCentreOpaque,
                                   coverage.isCentreClear, coverage.Outline().size());
    for (const auto& [x, y] : coverage.Outline()) line += fmt::format(" {:.4f} {:.4f}", x, y);
    // Rounded inwards, so that the core never grows past what is opaque.
    const auto [left, bottom, right, top] = coverage.core;
    // `towards` is the direction of the middle: a left edge of 0.12345 goes up to 0.1235, and a
    // right edge of 0.98765 goes down to 0.9876.
    const auto inwards = [](float value, float towards) {
        return (towards > 0 ? std::ceil(value * 1e4f) : std::floor(value * 1e4f)) / 1e4f;
    };
    line += fmt::format(" {:.4f} {:.4f} {:.4f} {:.4f}", inwards(left, 1), inwards(bottom, 1), inwards(right, -1),
                        inwards(top, -1));
    return line + '\n';
}

void AddPage(Atlas& atlas, const Rects& rects, const std::vector<Bitmap>& bitmaps) {
    const Extent extent = ExtentOf(rects);
    Bitmap page(extent.width, extent.height);
    for (const stbrp_rect& rect : rects) {
        const Bitmap& bitmap = bitmaps[rect.id];
        CopyExtruded(page, bitmap, rect);
        // The page's index is the number of pages so far, so this must run before the push below.
        // The place leaves out the padding.
        atlas.places[rect.id] = {atlas.pages.size(), rect.x + Padding, rect.y + Padding, bitmap.width, bitmap.height};
    }
    atlas.pages.push_back(std::move(page));
}

std::string IndexLine(const std::string& group, const Picture& picture) {
    const Recipe& recipe = picture.recipe;
    // The index is split at white space, so a name with a space would shift all fields after it.
    if (recipe.name.empty() || recipe.name.find_first_of(" \t\n{}") != std::string::npos) {
        throw std::runtime_error(fmt::format("\"{}\" is not a usable name", recipe.name));
    }
    return fmt::format("picture {} {} {} {} {} {}", recipe.name, group, picture.bitmap.width, picture.bitmap.height,
                       fmt::join(recipe.pivot, " "), fmt::join(recipe.border, " "));
}

}  // namespace

Atlas PackAtlas(const std::vector<Picture>& pictures, float scale) {
    // Sized up front because AddPage fills the places by id, in whatever order the pages come
    // about.
    Atlas atlas{.places = std::vector<Place>(pictures.size())};
    std::vector<Bitmap> bitmaps;
    Rects waiting;
    for (const Picture& picture : pictures) {
        const int id = static_cast<int>(bitmaps.size());
        const Bitmap& bitmap = bitmaps.emplace_back(Scaled(picture, scale));
        atlas.coverage.push_back(CoverageAt(picture, bitmap));
        const stbrp_rect rect{.id = id, .w = bitmap.width + 2 * Padding, .h = bitmap.height + 2 * Padding};
        const int side = std::max(rect.w, rect.h);
        if (side > MaxOwnPageSide) throw std::runtime_error(picture.recipe.name + " is too large for a page");
        if (picture.recipe.ownPage || side > MaxPageSide) {
            // Not packed at all: the rectangle stays at 0, 0 and the page is exactly its size.
            // These pages are added during the loop and so come before the shared ones.
            AddPage(atlas, {rect}, bitmaps);
        } else {
            waiting.push_back(rect);
        }
    }
    while (!waiting.empty()) AddPage(atlas, TakePage(waiting), bitmaps);
    return atlas;
}

std::string WriteGroup(const std::string& group, const std::vector<Picture>& pictures,
                       const std::filesystem::path& artFolder) {
    // Emptied first, so that pages of an earlier run don't linger when this one makes fewer.
    std::filesystem::remove_all(artFolder / group);
    std::filesystem::create_directories(artFolder / group);

    std::string index;
    std::vector<std::string> lines;
    std::vector<Coverage> coverage;
    for (const Picture& picture : pictures) lines.push_back(IndexLine(group, picture));
    for (const int percent : ScalePercents) {
        const Atlas atlas = PackAtlas(pictures, static_cast<float>(percent) / 100);
        const auto fileOf = [&](std::size_t page) { return fmt::format("{}/{}-{}.zst", group, percent, page); };
        for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
            const Bitmap& page = atlas.pages[i];
            WriteFile(artFolder / fileOf(i), Compressed(page));
            index += fmt::format("page {} {} {}\n", fileOf(i), page.width, page.height);
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Place& place = atlas.places[i];
            // Each scale appends to the same line, which is why the lines are finished only after
            // the loop over the scales.
            lines[i] += fmt::format(" {} {} {} {} {}", fileOf(place.page), place.x, place.y, place.width, place.height);
        }
        if (coverage.empty()) {
            coverage = atlas.coverage;
        } else {
            // One shape line serves all scales, so it may claim only what holds at each of them.
            for (std::size_t i = 0; i < coverage.size(); ++i) coverage[i] = coverage[i].JoinedWith(atlas.coverage[i]);
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        index += lines[i] + '\n';
        index += ShapeLine(pictures[i].recipe.name, coverage[i]);
    }
    return index;
}

std::string JoinIndexes(const std::vector<std::string>& parts) {
    const std::string index = fmt::format("{}", fmt::join(parts, ""));
    std::map<std::string, std::string> groupOf;
    std::istringstream lines(index);
    // Takes three words and then the rest of the line, whatever its kind. This pass only checks;
    // the text is returned as it was joined.
    for (std::string kind, name, group, rest; lines >> kind >> name >> group && std::getline(lines, rest);) {
        // emplace keeps the first group when the name is already there, so the message can name
        // both. A name repeated within one group throws too.
        if (kind == "picture" && !groupOf.emplace(name, group).second) {
            throw std::runtime_error(fmt::format("the picture {} is in both {} and {}", name, groupOf[name], group));
        }
    }
    return index;
}

}  // namespace bake
