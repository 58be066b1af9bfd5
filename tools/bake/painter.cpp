/*
 * Paints every picture of a group on up to four threads and returns them as one list sorted by
 * name. PaintGroup reads the recipes, and each worker's own Painter takes the next unclaimed one
 * until none is left. A picture starts either as a packaged image fitted into a frame or as an SVG
 * template expanded and rasterised in the painter's scratch folder; halo and glow are then derived
 * from the finished bitmap. The workers share the recipe list, which they only read, and an atomic
 * counter, so no lock is needed.
 */
#include "painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <thread>

#include "system.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int GlowMargin = 24;
constexpr int MaxNesting = 4;

/// Replaces each `open`word`close` in the text by what `replace` makes of the word.
std::string ReplaceAll(std::string text, std::string_view open, char close,
                       const std::function<std::string(const std::string&)>& replace) {
    for (std::size_t start = 0; (start = text.find(open, start)) != std::string::npos;) {
        const std::size_t word = start + open.size();
        const std::size_t end = text.find(close, word);
        if (end == std::string::npos) throw std::runtime_error(fmt::format("{} is not closed", open));
        const std::string replacement = replace(text.substr(word, end - word));
        text.replace(start, end + 1 - start, replacement);
        // Goes on behind the replacement, so this call does not search text it has just put in.
        // Include instructions inside an included file therefore stay unexpanded.
        start += replacement.size();
    }
    return text;
}

/// Turns recipes into pictures, noting the files it reads. One painter serves one thread.
class Painter {
public:
    explicit Painter(const fs::path& packages) : things_(packages / "@lobehub/fluent-emoji-3d/assets") {}

    void Paint(const Recipe& recipe) {
        Picture picture{recipe, recipe.thing.empty() ? Drawing(recipe.svg, recipe.params, 0) : FittedThing(recipe)};
        // Halo and glow must be made before the last line moves the picture away. The glow is a
        // halo with the picture drawn back over it, shifted by the margin.
        if (!recipe.halo.empty()) result.pictures.push_back(HaloOf(picture, recipe.halo));
        if (!recipe.glow.empty()) {
            result.pictures.push_back(HaloOf(picture, recipe.glow));
            DrawOver(result.pictures.back().bitmap, picture.bitmap, GlowMargin, GlowMargin);
        }
        result.pictures.push_back(std::move(picture));
    }

    PaintedGroup result;

private:
    // Tries the plain code point first, then the file name that carries the emoji variation
    // selector. These package files are not noted in the sources.
    Bitmap Thing(const std::string& codePoint) const {
        for (const char* ending : {".webp", "-fe0f.webp"}) {
            if (const fs::path file = things_ / (codePoint + ending); fs::exists(file)) return LoadBitmap(file);
        }
        throw std::runtime_error("the picture package has no " + codePoint);
    }

    Bitmap FittedThing(const Recipe& recipe) const {
        // The outermost pixels stay clear, so that the edge is smooth when the picture is turned.
        constexpr int Inset = 2;
        const Bitmap thing = recipe.fit == Fit::Whole ? Thing(recipe.thing) : Trimmed(Thing(recipe.thing));
        Bitmap frame(recipe.size[0], recipe.size[1]);
        // The tighter side decides. A 256x128 thing in a 192x192 frame has 188 pixels of room each
        // way, so the scale is 188 / 256 and it becomes 188x94. That leaves 98 spare rows: 49
        // before it when centred, 96 for Fit::Stand.
        const double scale =
            std::min(double(frame.width - 2 * Inset) / thing.width, double(frame.height - 2 * Inset) / thing.height);
        const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
        const Bitmap fitted = Resized(thing, scaled(thing.width), scaled(thing.height));
        const int spare = frame.height - fitted.height;
        DrawOver(frame, fitted, (frame.width - fitted.width) / 2, recipe.fit == Fit::Stand ? spare - Inset : spare / 2);
        return frame;
    }

    // The order of the passes matters: includes come first so that shared text may use parameters
    // and links, and parameters come before links so that a link may be written as
    // `thing:${code}`. Nested drawings reuse the same two scratch names, which works because the
    // outer drawing writes its file only after the nested ones have been loaded into bitmaps.
    Bitmap Drawing(const fs::path& file, const Params& params, int nesting) {
        if (nesting > MaxNesting) throw std::runtime_error(file.string() + " embeds itself");
        result.sources.insert(file.lexically_normal());
        std::string svg = ReplaceAll(ReadFile(file), "<?include ", '>', [&](const std::string& instruction) {
            // For `<?include shared.svg?>` the word is `shared.svg?`; the question mark is cut off
            // here.
            const fs::path shared = file.parent_path() / instruction.substr(0, instruction.find('?'));
            result.sources.insert(shared.lexically_normal());
            return ReadFile(shared);
        });
        svg = ReplaceAll(svg, "${", '}', [&](const std::string& name) {
            if (!params.contains(name)) throw std::runtime_error("no value for parameter " + name);
            return params.at(name);
        });
        svg =
            ReplaceAll(svg, "href=\"thing:", '"', [&](const std::string& code) { return Link(Trimmed(Thing(code))); });
        svg = ReplaceAll(svg, "href=\"svg:", '"', [&](const std::string& other) {
            return Link(Drawing(file.parent_path() / other, params, nesting + 1));
        });
        WriteFile(scratch_ / "drawing.svg", svg);
        Run({"rsvg-convert", "--output", scratch_ / "drawing.png", scratch_ / "drawing.svg"});
        return LoadBitmap(scratch_ / "drawing.png");
    }

    /// Puts the bitmap beside the drawing, the only place that the rasteriser reads from, and gives its attribute.
    std::string Link(const Bitmap& bitmap) {
        // The count runs on over all of this painter's drawings, so a nested drawing cannot
        // overwrite a link that the outer one still needs.
        const std::string name = fmt::format("{}.png", ++linkCount_);
        SavePng(bitmap, scratch_ / name);
        return fmt::format("href=\"{}\"", name);
    }

    static Picture HaloOf(const Picture& picture, const std::string& name) {
        Picture halo{picture.recipe, Halo(picture.bitmap, GlowMargin)};
        halo.recipe.name = name;
        // A glow alone has no fine detail, and at half the size a whole group of them shares a page with its pictures.
        if (name == picture.recipe.halo) halo.recipe.detail /= 2;
        // The pivot is a proportion, so it is turned into pixels, moved by the margin and divided
        // by the new size. A pivot of 0 on a picture 192 wide becomes 24 / 240 = 0.1 in a halo 240
        // wide.
        halo.recipe.pivot = {(picture.recipe.pivot[0] * picture.bitmap.width + GlowMargin) / halo.bitmap.width,
                             (picture.recipe.pivot[1] * picture.bitmap.height + GlowMargin) / halo.bitmap.height};
        return halo;
    }

    fs::path things_;
    ScratchFolder scratch_;
    int linkCount_ = 0;
};

}  // namespace

PaintedGroup PaintGroup(const fs::path& folder, const fs::path& packages) {
    const std::vector<Recipe> recipes = ReadPictureList(folder / "pictures.json");
    std::atomic<std::size_t> next = 0;
    const auto paintShare = [&] {
        Painter painter(packages);
        for (std::size_t i; (i = next++) < recipes.size();) {
            try {
                painter.Paint(recipes[i]);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", recipes[i].name, error.what()));
            }
        }
        return std::move(painter.result);
    };

    // An unknown processor count is reported as 0, which the clamp raises to one worker. If a
    // get() below throws, destroying these futures still waits for the other workers, which use
    // locals of this function.
    std::vector<std::future<PaintedGroup>> shares(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (auto& share : shares) share = std::async(std::launch::async, paintShare);

    PaintedGroup group{.sources = {folder / "pictures.json"}};
    for (auto& share : shares) {
        PaintedGroup part = share.get();
        std::ranges::move(part.pictures, std::back_inserter(group.pictures));
        group.sources.merge(part.sources);
    }
    // Which worker paints what differs from run to run; sorting makes the order independent of
    // that.
    std::ranges::sort(group.pictures, {}, [](const Picture& picture) { return picture.recipe.name; });
    return group;
}

}  // namespace bake
