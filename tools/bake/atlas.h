#pragma once

#include "outline.h"
#include "painter.h"

namespace bake {

/// Where a picture lies in an atlas, in pixels from the top left of its page.
struct Place {
    std::size_t page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

/// A group's pictures packed at one scale. `places` and `coverage` are in the order of the pictures.
struct Atlas {
    std::vector<Bitmap> pages;
    std::vector<Place> places;
    std::vector<Coverage> coverage;
};

Atlas PackAtlas(const std::vector<Picture>& pictures, float scale);

/// Writes the group's pages into `artFolder`/`group` and returns its lines of the index.
std::string WriteGroup(const std::string& group, const std::vector<Picture>& pictures,
                       const std::filesystem::path& artFolder);

/// Joins the groups' lines into one index. Throws when a name is used twice.
std::string JoinIndexes(const std::vector<std::string>& parts);

}  // namespace bake
