#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// What the baking wrote about every picture and atlas page (see docs/assets.md). It holds no pixels.
class SpriteIndex {
public:
    /// The two sizes at which everything is baked.
    enum Detail { kHalf, kFull };

    struct Page {
        std::string file;
        int width = 0, height = 0;

        /// A page is its rows of pixels, four bytes each, and nothing else.
        std::uintmax_t Bytes() const {
            return std::uintmax_t{4} * static_cast<unsigned>(width) * static_cast<unsigned>(height);
        }
    };
    /// Texture coordinates of the picture's bottom left and top right corners.
    struct Place {
        int page = 0;
        Vec2 from{}, to{};
    };
    struct Picture {
        std::string name;
        Vec2 size{}, pivot{};
        Insets border;
        std::array<Place, 2> places;
        /// A convex polygon around every pixel that shows, (0, 0) the bottom left and (1, 1) the top right; empty for
        /// the whole rectangle.
        std::vector<Vec2> outline;
        /// No pixel is see-through: in the whole picture, and between its nine-slice borders; or no pixel shows
        /// between the borders, which a stretched picture then leaves out.
        bool isOpaque = false, isCentreOpaque = false, isCentreClear = false;
        /// A rectangle in the same measure that hides whatever is under it, when the picture is drawn opaque and
        /// whole. Of no size when there is none.
        Rect core;
    };

    /// Reads the index and sees that every page it names is whole; a missing or damaged one is a FatalError. Pages are
    /// only drawn from when a screen first shows them, so a short one would otherwise end the game in the middle.
    SpriteIndex();
    static const SpriteIndex& Current();
    /// Starts reading the index on a thread of its own, for the next run to take when it first asks for it. Reads the
    /// assets' folder, so it must be called before another thread builds the game.
    static void ReadAhead();

    /// -1 when there is no such picture.
    int Find(std::string_view name) const;

    std::vector<Page> pages;
    std::vector<Picture> pictures;

private:
    /// Uses nothing of the run, so that ReadAhead's thread may call it.
    explicit SpriteIndex(const std::string& folder);
    static void CheckPage(const std::string& path, const Page& page);
    void ReadPicture(std::istream& in);
    void ReadShape(std::istream& in);
    Place ReadPlace(std::istream& in) const;

    std::map<std::string, int, std::less<>> m_PictureByName, m_PageByFile;
};

}  // namespace engine
