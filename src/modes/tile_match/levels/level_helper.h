#pragma once

#include <algorithm>
#include <vector>

#include "core/engine.h"
#include "modes/tile_match/levels/level_config.h"

namespace Qelv {

/// Decoding of tile-match levels.
struct LevelHelper {
    /// The layer's cells, row by row from the bottom: 1 a tile, 0 empty. Throws on a `c2` that isn't numbers each
    /// followed by 't' or 'e', or on a negative run.
    static std::vector<int> ConvertLayerData(const LayerData& layerData);
    /// The runs alone, empty run first.
    static std::vector<int> RunsOfLayer(const LayerData& layerData);
    /// `tt[0]` copies of 0, then `tt[1]` copies of 1, and so on.
    static std::vector<int> GetAllItemsId(const LevelData& levelData);
    /// `length` copies of each face from 0 to `length` - 1.
    static std::vector<int> GetAllItemsId(int length);

    /// A random tile of the top layer (at least layer 1), one without ice when there is one; null when no tile stands
    /// there. Works on anything with `layer` and `isLockModeTile`.
    template <class Tile>
    static Tile* GetRandomTileInLastLayer(const std::vector<Tile*>& tiles) {
        int top = 1;
        for (const Tile* tile : tiles) top = std::max(top, tile->layer);
        std::vector<Tile*> onTop, withoutIce;
        for (Tile* tile : tiles) {
            if (tile->layer != top) continue;
            onTop.push_back(tile);
            if (!tile->isLockModeTile) withoutIce.push_back(tile);
        }
        const auto& candidates = withoutIce.empty() ? onTop : withoutIce;
        if (candidates.empty()) return nullptr;
        return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    }
};

}  // namespace Qelv
