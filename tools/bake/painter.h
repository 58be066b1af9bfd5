#pragma once

#include <set>

#include "bitmap.h"
#include "picture_list.h"

namespace bake {

/// A finished picture. Its bitmap has one pixel for each design pixel.
struct Picture {
    Recipe recipe;
    Bitmap bitmap;
};

/// The pictures of one group, and every file of ours that went into them.
struct PaintedGroup {
    std::vector<Picture> pictures;
    std::set<std::filesystem::path> sources;
};

/// Paints everything in the group folder's list. `packages` is the node_modules folder.
PaintedGroup PaintGroup(const std::filesystem::path& folder, const std::filesystem::path& packages);

}  // namespace bake
